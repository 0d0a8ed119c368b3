/*
 * Runs a small HTTP server on a thread of its own, which takes one connection at a time, reads a
 * whole request, records it and sends the current reply. The mutex guards the reply and the
 * record, which the test's thread shares with the server's.
 */
#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

namespace kestrun {
namespace {

bool IsWhole(const std::string& request) {
    const std::string lengthHeader = "Content-Length: ";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    const std::size_t header = request.find(lengthHeader);
    // Without a length header `find` gives `npos`, which is past the head, so the head alone is
    // the request. Otherwise the 4 bytes of the blank line and the stated body length must have
    // arrived too.
    return header > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(header + lengthHeader.size()));
}

std::string ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    for (ssize_t count = 0; !IsWhole(request) && (count = read(connection, buffer, sizeof buffer)) > 0;)
        request.append(buffer, count);
    return request;
}

} // namespace

std::string ScriptedServer::Reply(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

ScriptedServer::ScriptedServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("the scripted server cannot listen");
    // The port was left at 0, so the system chose one, and `getsockname` wrote it into `local`.
    address = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
    thread = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
    // Wakes the blocked `accept` with an error, which ends the loop in `Serve`. The descriptor is
    // closed only after the join, while nobody uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void ScriptedServer::AnswerWith(std::string bytes) {
    const std::scoped_lock lock(mutex);
    reply = std::move(bytes);
}

std::vector<std::string> ScriptedServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void ScriptedServer::Serve() {
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
        std::string request = ReadRequest(connection);
        const std::scoped_lock lock(mutex);
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // `Requests`.
        requests.push_back(std::move(request));
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

} // namespace kestrun
