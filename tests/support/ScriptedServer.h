#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kestrun {

/// A socket on 127.0.0.1 that answers every HTTP request with the bytes it was given, however wrong, and then hangs up.
/// It keeps what it was sent.
class ScriptedServer {
public:
    /// Nothing listens here.
    static constexpr char refusingAddress[] = "http://127.0.0.1:1";

    /// A well-formed reply.
    static std::string Reply(int status, const std::string& body);

    ScriptedServer();
    ~ScriptedServer();

    std::string Address() const { return address; }
    void AnswerWith(std::string bytes);
    /// Head and body, oldest first.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    int listener;
    std::string address;
    mutable std::mutex mutex;
    std::string reply;
    std::vector<std::string> requests;
    std::thread thread;
};

} // namespace kestrun
