/*
 * Runs the local server in the test process and talks to it over HTTP. Send puts the server's
 * address before a path and waits for the reply, Signed adds the credentials accepted at that
 * moment, and Post parses the answer as JSON. Restart builds a new server on the same data folder,
 * so whatever still holds afterwards was kept on disk. Login codes come back through the sms
 * promise, which the SMS hook fulfils.
 */
#include "services/LocalServices.h"

#include "dev/drive/TemporaryFolder.h"
#include "engine/json/Json.h"
#include "engine/net/HttpTransfer.h"
#include "engine/resources/Resources.h"
#include "frame/EncryptTools.h"
#include "server/Endpoints.h"
#include "server/SaveEncoding.h"
#include "services/IdentityCheck.h"

#include <future>
#include <gmock/gmock.h>

namespace kestrun {
namespace {

class LocalServicesTest : public testing::Test {
protected:
    LocalServicesTest() { Restart(); }

    void Restart() {
        services.reset();
        services.emplace(
            LocalServices::Options{.dataFolder = folder.path,
                                   .contentFolder = Resources::DefaultRoot(),
                                   .sendSms = [this](auto&, const std::string& code) { sms.set_value(code); }});
    }

    HttpResponse Send(HttpRequest request) {
        request.address = services->Address() + request.address;
        HttpTransfer transfer(std::move(request));
        transfer.Finish();
        return transfer.Response();
    }

    // The order of the headers matters: the credentials test alters the ones at index 1 and 2.
    HttpRequest Signed(std::string path, std::string body) {
        const Credentials& credentials = services->AcceptedCredentials();
        return {
            path,
            {{"Content-Type", "application/json"}, {"appId", credentials.appId}, {"appSecret", credentials.appSecret}},
            body};
    }

    Json Post(std::string path, std::string body) { return Json::Parse(Send(Signed(path, body)).body); }

    std::string AskForCode() {
        // A promise takes one value only, so each request needs a new one; with the old one,
        // set_value would throw in the hook. The get() below blocks until the hook has run.
        sms = {};
        auto code = sms.get_future();
        Post(endpoints::sendCode, R"({"mobile":"13800000001"})");
        return code.get();
    }

    bool LogsIn(const std::string& code, const char* phone = "13800000001") {
        return Post(endpoints::login, Json::Object({{"mobile", phone}, {"code", code}}).Write()).At("code").Int() ==
               200;
    }

    TemporaryFolder folder;
    std::promise<std::string> sms;
    // Declared last and so destroyed first, while the folder and the promise that the server uses
    // still exist.
    std::optional<LocalServices> services;
};

TEST_F(LocalServicesTest, CredentialsAreKeptPrivatelyAndChecked) {
    // Signed before the restart, so the 200 shows that the new server accepts the old credentials.
    const HttpRequest request = Signed(endpoints::hasSave, R"({"playerId":"x"})");
    Restart();
    EXPECT_EQ(Send(request).status, 200);
    for (const int header : {1, 2}) {
        HttpRequest forged = request;
        // Flips the lowest bit of the last character: the length stays the same and a "0", for
        // example, becomes "1".
        forged.headers[header].second.back() ^= 1;
        EXPECT_EQ(Send(forged).status, 401);
    }
    EXPECT_EQ(Send({endpoints::identityCheck, {{"Authorization", "APPCODE "}}}).status, 401);
    // 0600 lets the owner read and write the database and gives nobody else access.
    EXPECT_EQ(std::filesystem::status(folder.path / "services.db").permissions(), std::filesystem::perms(0600));
}

TEST_F(LocalServicesTest, BadInputIsAnsweredWithAnError) {
    for (const char* path :
         {endpoints::sendCode, endpoints::login, endpoints::hasSave, endpoints::uploadSave, endpoints::downloadSave,
          endpoints::redeemCode, endpoints::weChatOrder, endpoints::alipayOrder}) {
        // In turn: no body, bytes that are not UTF-8, an array, an object without fields, and
        // fields of the wrong type.
        for (const char* body : {"", "\xff\xfe", "[]", "{}", R"({"mobile":[],"playerId":{},"productId":null})"})
            EXPECT_EQ(Send(Signed(path, body)).status, 400) << path << ' ' << body;
    }
    // 9 << 20 is 9,437,184 bytes, which is refused for its size with 413 and not as unreadable
    // input with 400.
    EXPECT_EQ(Send(Signed(endpoints::uploadSave, std::string(9 << 20, 'A'))).status, 413);
    HttpRequest unbounded = Signed(endpoints::hasSave, R"({"playerId":"x"})");
    // A chunked body does not announce its length. The transfer itself has to fail here, so the
    // error is checked and not a status.
    unbounded.headers.emplace_back("Transfer-Encoding", "chunked");
    EXPECT_NE(Send(unbounded).error, "");
    // The encryption and the outer object are in order; what is refused is a record that holds an
    // array.
    EXPECT_EQ(Send(Signed(endpoints::uploadSave, CustomEncrypt('A', R"({"playerId":"x","data":"[]"})"))).status, 400);
}

TEST_F(LocalServicesTest, ALoginCodeServesOnePhoneOnceAndCannotBeGuessedAtLeisure) {
    std::string code = AskForCode();
    // Neither another phone's attempt nor one wrong guess uses the code up, but a successful login
    // does.
    EXPECT_FALSE(LogsIn(code, "13800000002"));
    EXPECT_FALSE(LogsIn("wrong"));
    EXPECT_TRUE(LogsIn(code));
    EXPECT_FALSE(LogsIn(code));

    code = AskForCode();
    // After five wrong guesses even the right code is refused.
    for (int guess = 0; guess < 5; ++guess)
        LogsIn("wrong");
    EXPECT_FALSE(LogsIn(code));
}

TEST_F(LocalServicesTest, OrdersNeedTheKeyAndGetNewNumbersAfterARestart) {
    const auto order = [](const std::string& key) {
        return *EncryptTools::AESEncrypt(R"({"outTradeNo":"g001","totalAmount":"6.5"})", key);
    };
    const std::string body = order(services->AcceptedCredentials().orderKey);
    const std::string first = Post(endpoints::alipayOrder, body).At("orderNO").Text();
    Restart();
    EXPECT_NE(Post(endpoints::weChatOrder, body).At("orderNO").Text(), first);
    EXPECT_EQ(first.find_first_of("|#"), std::string::npos);
    // Sixteen characters are a valid AES key length, so the encryption succeeds and it is the
    // server that refuses the order.
    EXPECT_EQ(Send(Signed(endpoints::alipayOrder, order("AAAAAAAAAAAAAAAA"))).status, 400);
}

TEST_F(LocalServicesTest, AGiftCodePaysOnce) {
    const auto redeem = [this](const char* code) {
        return Post(endpoints::redeemCode, Json::Object({{"productId", code}}).Write());
    };
    EXPECT_EQ(redeem("KESTRUN").At("msg").Text(), "success");
    Restart();
    // A refusal is recognised by the missing data field. The code stays spent after the restart.
    EXPECT_FALSE(redeem("KESTRUN").Find("data"));
    EXPECT_FALSE(redeem("").Find("data"));
}

TEST(IdentityCheck, AcceptsOnlyWellFormedNumbers) {
    // Characters 7 to 14 are the birthday, here a leap day that exists. The refused numbers are
    // empty, 1, 17 or 19 characters long, contain 29 February 2001, or have the X before the last
    // place.
    EXPECT_EQ(CheckIdentity("00000020000229001X", "a").At("data").At("birthday").Text(), "20000229");
    for (const char* number :
         {"", "1", "00000020000229001", "0000002000022900100", "000000200102290010", "0000002000022900X0"})
        EXPECT_NE(CheckIdentity(number, "a").At("data").At("result").Text(), "0") << number;
}

} // namespace
} // namespace kestrun
