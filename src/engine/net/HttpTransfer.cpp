/*
 * Carries one HTTP request through curl without blocking, unless Finish is called. The constructor
 * admits secure addresses and sets up a Connection, each Poll moves it forward, and the Poll that
 * sees the end fills the response and drops the Connection. From then on, having no Connection
 * means being done.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/Address.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr std::size_t maxBodyBytes = 32 << 20;
constexpr int firstErrorStatus = 400;
constexpr long connectSeconds = 30;
constexpr long probeSeconds = 5;

// curl calls this for each piece of the body. Returning less than `count` makes it fail the
// transfer, which is how an oversized reply is stopped.
std::size_t AppendBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > maxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

// Owns the curl handles and the data they point to. curl writes straight into `body`, which
// belongs to the HttpTransfer, so that must stay in place while this exists.
struct HttpTransfer::Connection {
    Connection(HttpRequest sent, std::string& body) : request(std::move(sent)) {
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        // Asking leave to send a large body would cost a round trip.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.body) {
            // curl doesn't copy the body, so it must point into the `request` kept here. The
            // explicit size lets it contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        }
        // A proxy would carry plain text off this machine.
        if (request.address.starts_with("http://"))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        // Limits the connecting alone; a slow reply may take longer.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        // A peer that has vanished would otherwise look like a slow one for ever.
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPIDLE, probeSeconds);
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPINTVL, probeSeconds);
        // Abandoning a transfer must not wait for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Nothing is sent until Poll first calls curl_multi_perform.
        curl_multi_add_handle(multi, easy);
    }

    ~Connection() {
        // The easy handle must leave the multi handle before either is cleaned up, and the headers
        // must outlast the easy handle that uses them.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    HttpRequest request;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
};

HttpTransfer::HttpTransfer(HttpRequest request) {
    if (IsSecureAddress(request.address))
        connection = std::make_unique<Connection>(std::move(request), response.body);
    else
        response.error = "The address is neither https nor on this machine";
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
    // A refused address has its error already, and a finished transfer keeps its response, so
    // further calls change nothing.
    if (!connection)
        return true;
    int running = 0;
    const CURLMcode progress = curl_multi_perform(connection->multi, &running);
    if (progress == CURLM_OK && running > 0)
        return false;

    int queued = 0;
    long status = 0;
    // Both the message and the status belong to the handles, so they are read before the reset
    // below.
    const CURLMsg* ending = curl_multi_info_read(connection->multi, &queued);
    curl_easy_getinfo(connection->easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Without a message, curl_multi_perform itself failed. A reply that breaks off midway can have
    // status 200 and still an error, while a 404 keeps its body beside the error.
    if (!ending)
        response.error = curl_multi_strerror(progress);
    else if (ending->data.result != CURLE_OK)
        response.error = curl_easy_strerror(ending->data.result);
    else if (status >= firstErrorStatus)
        response.error = fmt::format("HTTP status {}", status);
    connection.reset();
    return true;
}

void HttpTransfer::Finish() {
    constexpr int pollMilliseconds = 100;
    // Waits for network activity, at most 100 ms at a time. The connection exists here because
    // Poll has just returned false.
    while (!Poll())
        curl_multi_poll(connection->multi, nullptr, 0, pollMilliseconds, nullptr);
}

} // namespace kestrun
