/*
 * Runs the game's server calls against a scripted server and checks both the requests that arrive
 * and what the callbacks make of the replies. The fixture points Params at that server; a test
 * starts a call, and Answer then supplies the reply, steps the app and returns the request text.
 * The save tests also go through SaveMgr and Prefs, so the entries a test has stored so far decide
 * what an upload contains and what a restore overwrites.
 */
#include "server/ServerData.h"

#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "frame/save/SaveMgr.h"
#include "server/BadReplies.h"
#include "server/Params.h"
#include "server/SaveEncoding.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

class ServerDataTest : public AppTest {
protected:
    ServerDataTest() {
        app.Provide<Params>(SettingsFor(server.Address()));
        Use<Http>().lockstep = true;
    }

    /// Lets the request that was just started meet this reply, and gives what it sent.
    std::string Answer(const std::string& body, int status = 200) {
        // The reply is set before the steps in which the request reaches the server. A call must
        // have been started already, since back() needs at least one recorded request.
        server.AnswerWith(ScriptedServer::Reply(status, body));
        Step(2);
        return server.Requests().back();
    }

    ScriptedServer server;
    std::vector<bool> results;
    const Callback<bool> keepResult{app, [this](bool result) { results.push_back(result); }};
};

TEST_F(ServerDataTest, StatusesMapToStatesAndOnlyPostsCarryTheCredentials) {
    std::vector<std::pair<NetState, std::string>> heard;
    const NetCallback hear{app, [&](NetState state, const std::string& text) { heard.emplace_back(state, text); }};
    // One callback hears three outcomes: 200 passes the body on, 202 is a ResponseError whose text
    // is empty although a body came, and 404 is an Error whose text names the status.
    for (const int status : {200, 202, 404}) {
        ServerData::Instance().StartGetRequest(server.Address(), hear);
        EXPECT_THAT(Answer("body", status), AllOf(StartsWith("GET "), Not(HasSubstr("SECRET"))));
    }
    EXPECT_THAT(heard, ElementsAre(Pair(NetState::Success, "body"), Pair(NetState::ResponseError, ""),
                                   Pair(NetState::Error, HasSubstr("404"))));

    ServerData::Instance().StartPostRequest(server.Address(), "x", {});
    EXPECT_THAT(Answer(""), HasSubstr("Content-Type: application/json\r\nappId: ID\r\nappSecret: SECRET\r\n"));
}

TEST_F(ServerDataTest, AccountCallsSpeakTheServersFormat) {
    ServerData::Instance().PostPhoneIdCode("138", 101, {});
    EXPECT_THAT(Answer(""), AllOf(StartsWith("POST /api/sms/send "), EndsWith(R"({"scene":101,"mobile":"138"})")));

    ServerData::LoginResult login;
    ServerData::Instance().PhoneAcountLogin("138", "42",
                                            {app, [&](const ServerData::LoginResult& result) { login = result; }});
    // The code comes as text and sn as a number, yet the login counts as a success and PlayerId
    // becomes the text "77".
    EXPECT_THAT(Answer(R"({"code":"200","data":{"sn":77}})"),
                AllOf(StartsWith("POST /api/login/check "),
                      EndsWith(R"({"client":"6","appId":"ID","code":"42","scene":"mobile","mobile":"138"})")));
    EXPECT_TRUE(login.IsSuccess);
    EXPECT_EQ(login.ResultData.PlayerId, "77");

    // Both values must be percent-encoded: a bare & would begin a new query parameter, and 张
    // becomes its three UTF-8 bytes.
    Routines::Start(app, ServerData::Certification("1&x", "张 a", {}));
    EXPECT_THAT(Answer(""), AllOf(StartsWith("GET /id_card/check/puhui?idcard=1%26x&name=%E5%BC%A0%20a "),
                                  HasSubstr("Authorization: APPCODE c0de\r\n")));
}

TEST_F(ServerDataTest, AnUploadCarriesEveryEntryButTheDevicesOwn) {
    SaveMgr::SetString("account_phone", "138");
    SaveMgr::SetBool("NeedShow_CertificationWindow", false);
    // Only the two device entries are stored so far, so the record counts as empty: keepResult
    // hears false and no request goes out.
    ServerData::Instance().SaveUserAllData("77", ServerData::GetAllRecordJsonStr(), keepResult);
    SaveMgr::SetInt("n", 12);
    ServerData::Instance().UpLoadCurAccountData();
    Step(2);
    EXPECT_THAT(server.Requests(), testing::IsEmpty()) << "neither an empty record nor a visitor's is sent";

    SaveMgr::SetFloat("f", 0.1f);
    // The quote ends up escaped twice, because the record is JSON text inside a JSON string.
    SaveMgr::SetString("s", "\"");
    ServerData::Instance().SaveUserAllData("77", ServerData::GetAllRecordJsonStr(), keepResult);
    const std::string sent = Answer(R"({"code":"0"})");
    const std::string body = sent.substr(sent.find("\r\n\r\n") + 4);
    EXPECT_THAT(sent, StartsWith("POST /data-pmvtz/saveUserAllData "));
    EXPECT_TRUE(body[0] >= 'A' && body[0] <= 'Z');
    EXPECT_EQ(CustomDecrypt(body),
              R"({"playerId":"77","data":"{\"float#f\":\"0.1\",\"int#n\":\"12\",\"string#s\":\"\\\"\"}"})");
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(ServerDataTest, ARestoreAddsAndOverwritesWhatItCanRead) {
    SaveMgr::SetInt("kept", 1);
    SaveMgr::SetInt("x", 1);
    ServerData::Instance().GetUserAllData("77", keepResult);
    // The entries cover one case each: a second # ends the name, so x becomes 12; a bare number is
    // accepted for y; the bool, the key without a type and the array are dropped. "1.5" is no int,
    // so kept stays 1 and the text is set aside as damaged.1.kept.
    Answer(CustomEncrypt('?',
                         R"({"int#x#more":"12","float#y":0.5,"string#account_phone":"9","bool#z":"1","version":"1",)"
                         R"("int#kept":"1.5","string#list":[]})"));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Use<Prefs>().All(),
              (PrefValues{{"kept", 1}, {"x", 12}, {"y", 0.5f}, {"account_phone", "9"}, {"damaged.1.kept", "1.5"}}));
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("damaged.1.kept")));
}

} // namespace
} // namespace kestrun
