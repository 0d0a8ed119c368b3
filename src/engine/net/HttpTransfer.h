#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrun {

struct HttpRequest {
    std::string address;
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body = {};
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Empty unless the transfer broke or the status is 400 or more. It never quotes the address.
    std::string error;
};

/// One HTTP exchange, which moves on only when it is polled and is abandoned when it is destroyed. TLS is verified,
/// plain http is refused unless it stays on this machine, and redirections are not followed. It waits for the reply as
/// long as the connection stays open.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    /// Never blocks. True once the response is final.
    bool Poll();
    /// Blocks until the response is final.
    void Finish();
    const HttpResponse& Response() const { return response; }

private:
    struct Connection;

    HttpResponse response;
    std::unique_ptr<Connection> connection;
};

} // namespace kestrun
