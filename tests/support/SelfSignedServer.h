#pragma once

#include <future>
#include <string>

namespace kestrun {

/// Takes one TLS connection on 127.0.0.1, with a certificate that is right in all but that nobody else has signed it.
class SelfSignedServer {
public:
    SelfSignedServer();

    std::string Address() const { return address; }
    /// Waits for the connection, and gives the first bytes that the client trusted it with.
    std::string Received() { return received.get(); }

private:
    std::string address;
    std::future<std::string> received;
};

} // namespace kestrun
