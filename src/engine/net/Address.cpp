/*
 * Decides which addresses may be opened or requested, and encodes text for use in them.
 * IsSecureAddress builds on IsWebAddress, and both take the host from curl's parser instead of
 * cutting the text themselves.
 */
#include "engine/net/Address.h"

#include "engine/base/Strings.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace kestrun {
namespace {

/// Empty if the address does not parse. The parser is the one that will send the request.
std::string HostOf(const std::string& address) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    // curl allocated the host, so it is copied into the string before curl_free runs.
    return std::unique_ptr<char, void (*)(void*)>(host, curl_free).get();
}

bool IsLoopback(const std::string& host) {
    in_addr numeric{};
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1)
        return ntohl(numeric.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

} // namespace

bool IsWebAddress(const std::string& address) {
    // The scheme must be in lower case. It is checked here because curl also parses others, such
    // as ftp.
    return (address.starts_with("http://") || address.starts_with("https://")) && !HostOf(address).empty();
}

bool IsSecureAddress(const std::string& address) {
    return IsWebAddress(address) && (address.starts_with("https://") || IsLoopback(HostOf(address)));
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // Works byte by byte, so a space becomes %20 and "é" becomes %C3%A9.
        if (Contains(unreserved, {&byte, 1}))
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace kestrun
