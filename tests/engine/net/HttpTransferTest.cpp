/*
 * Sends requests to small local servers and checks the response or error that comes back. Most
 * tests run a transfer to its end through Send; one polls it frame by frame. The last test covers
 * the rule for which addresses may be used at all.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/Address.h"
#include "support/ScriptedServer.h"
#include "support/SelfSignedServer.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::EndsWith;

// Blocks until the transfer has ended. A failure does not throw but arrives in the response's
// error, which is empty on success.
HttpResponse Send(HttpRequest request) {
    HttpTransfer transfer(std::move(request));
    transfer.Finish();
    return transfer.Response();
}

TEST(HttpTransfer, PostsTheBodyRaw) {
    ScriptedServer server;
    server.AnswerWith(ScriptedServer::Reply(200, "好"));
    // Contains &, + and a non-ASCII character, which form encoding would change, and two million
    // bytes, too many to count on one write taking them all.
    const std::string body = "a=b&充" + std::string(2'000'000, '+');
    const HttpResponse response = Send({server.Address() + "/path", {{"appId", "x"}}, body});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "好");
    EXPECT_TRUE(server.Requests().at(0).starts_with("POST /path "));
    EXPECT_TRUE(server.Requests().at(0).ends_with("\r\n\r\n" + body));
}

TEST(HttpTransfer, ASilentConnectionNeverBlocksAndCanBeAbandoned) {
    ScriptedServer server;
    // The server waits for a body that never comes.
    HttpTransfer transfer({server.Address(), {{"Content-Length", "1"}}});
    // The test ends with the transfer still open, so its destructor has to give up the connection
    // without waiting.
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_FALSE(transfer.Poll());
}

TEST(HttpTransfer, AConnectionThatDiesEndsAsAnError) {
    // A reply cut short must not pass for a whole one.
    for (const std::string& answer : {std::string("HTTP/1.1 200 Scripted\r\nContent-Length: 9\r\n\r\ncut"),
                                      std::string("HTTP/1.1 200 Scr"), std::string()}) {
        ScriptedServer server;
        server.AnswerWith(answer);
        EXPECT_NE(Send({server.Address()}).error, "") << answer;
    }
    EXPECT_NE(Send({ScriptedServer::refusingAddress}).error, "");
}

TEST(HttpTransfer, NothingIsSentToAServerThatVouchesForItself) {
    // The certificate is checked before the request goes out, so the body must not have reached
    // the server when the error is reported.
    SelfSignedServer server;
    EXPECT_THAT(Send({server.Address(), {}, "the save"}).error, testing::HasSubstr("certificate"));
    EXPECT_EQ(server.Received(), "");
}

TEST(HttpTransfer, PlainHttpStaysOnThisMachine) {
    // Plain HTTP is accepted for the whole 127 range, localhost and the IPv6 loopback; HTTPS for
    // other hosts too.
    for (const char* address : {"https://example.com/a", "http://127.0.0.2:80", "http://localhost", "http://[::1]:5"})
        EXPECT_TRUE(IsSecureAddress(address)) << address;
    for (const char* address : {"http://example.com", "http://127.0.0.1.example.com", "http://127.0.0.1@example.com",
                                "file:///etc/passwd", "https://", "https://a b", "127.0.0.1", ""})
        EXPECT_FALSE(IsSecureAddress(address)) << address;
    EXPECT_THAT(Send({"file:///etc/passwd"}).error, EndsWith("on this machine"));
}

} // namespace
} // namespace kestrun
