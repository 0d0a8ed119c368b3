#include "server/windows/LogInWindow.h"

#include "dev/drive/TemporaryFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "frame/startup/LoadingMask.h"
#include "heroes/HeroDataMgr.h"
#include "server/BadReplies.h"
#include "server/ServerTest.h"
#include "services/LocalServices.h"
#include "tables/keys/materials.h"

#include <atomic>

namespace kestrun {
namespace {

auto Entry(const char* key) {
    return testing::Key(key);
}

constexpr char firstPhone[] = "13800000001";
constexpr char secondPhone[] = "13800000002";

/// The services stand alone, so that they outlive each game and serve several data folders.
class AccountTest : public ServerTest {
protected:
    AccountTest() {
        shared.apiAddress = services.Address();
        shared.staticFileAddress = ScriptedServer::refusingAddress;
        shared.credentials = services.AcceptedCredentials();
        Install(folders.path / "first");
    }
    ~AccountTest() override { run.Quit(); }

    void Install(const std::filesystem::path& dataFolder) {
        run.options.dataFolder = dataFolder;
        RestartWith(shared);
        EnterScene(GameInit::strMainScene);
    }

    void LogIn(const std::string& phone) {
        UIManager::OpenUIWindow<LogInWindow>();
        Fill("LogInWindow/phone", phone);
        player.Tap("LogInWindow/getCode");
        Settle();
        Fill("LogInWindow/code", fmt::format("{:06}", lastCode.load()));
        player.Tap("LogInWindow/login");
        Settle();
    }

    void WaitOutTheCodeButton() { Step(200, 0.31f); }

    void AwaitLoading() {
        ASSERT_TRUE(player.WaitUntil(
            [] { return ServerData::IsLoadedServerdata() && Use<Scene>().Name() != GameInit::strLoading; }));
        EXPECT_FALSE(LoadingMask::IsShown());
    }

    TemporaryFolder folders;
    std::atomic<int> lastCode;
    LocalServices services{{.contentFolder = Resources::DefaultRoot(),
                            .sendSms = [this](auto&, const std::string& code) { lastCode = std::stoi(code); }}};
    ServerSettings shared;
};

TEST_F(AccountTest, ABoundSaveComesBackInAnEmptyDataFolder) {
    const std::int64_t newcomersGems = Gems();
    const std::string firstHero = HeroDataMgr::Instance().heroInfos().at(0)->id;
    SaveMgr::SetBool("FirstPlayerGame", false);
    MaterialsMgr::AddNum(materialsKey::matCash, 777);
    LogIn(firstPhone);
    EXPECT_TRUE(Tipped("2313"));
    EXPECT_TRUE(ServerData::IsLoadedServerdata());

    Install(folders.path / "second");
    const std::string deviceId = Use<Device>().id;
    LogIn(firstPhone);
    EXPECT_EQ(Gems(), newcomersGems) << "nothing changes before the player agrees";
    player.Tap("TipsConfirmWindow/ok");
    EXPECT_THAT(Use<Prefs>().All(), testing::UnorderedElementsAre(
                                        Entry("IsLoadServerData"), Entry("account_playerId"), Entry("account_phone"),
                                        Entry("NeedShow_CertificationWindow"), Entry("OVKSTEP_KaiShiJiaZai"),
                                        Entry("FrameRate"), Entry("QualityLevel")));
    AwaitLoading();
    EXPECT_EQ(Gems(), newcomersGems + 777);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().at(0)->id, firstHero);

    Restart();
    EXPECT_EQ(Gems(), newcomersGems + 777);
    EXPECT_EQ(ServerData::Instance().CurAccount().phone, firstPhone);
    EXPECT_EQ(Use<Device>().id, deviceId);
}

TEST_F(AccountTest, SwitchingKeepsTheOldAccountAndStartsANewOneAfresh) {
    const std::int64_t newcomersGems = Gems();
    const std::size_t newcomersHeroes = HeroDataMgr::Instance().heroInfos().size();
    SaveMgr::SetBool("FirstPlayerGame", false);
    LogIn(firstPhone);
    MaterialsMgr::AddNum(materialsKey::matCash, 777);
    WaitOutTheCodeButton();
    LogIn(firstPhone);
    EXPECT_TRUE(Tipped("2311"));

    WaitOutTheCodeButton();
    LogIn(secondPhone);
    AwaitLoading();
    EXPECT_EQ(Use<Scene>().Name(), GameInit::strGameScene);
    EXPECT_EQ(Gems(), newcomersGems);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().size(), newcomersHeroes);

    Install(folders.path / "first");
    LogIn(firstPhone);
    AwaitLoading();
    EXPECT_EQ(Gems(), newcomersGems + 777);
}

TEST_F(AccountTest, AnEmptyDownloadHoldsTheLoadingScreenUntilARetrySucceeds) {
    ScriptedServer server;
    server.AnswerWith(ScriptedServer::Reply(200, "A"));
    SaveMgr::SetString(UserAccountBean::playerIdKey, "77");
    SaveMgr::SetBool("NeedShow_CertificationWindow", false);
    RestartWith(SettingsFor(server.Address()));
    EnterScene(GameInit::strLoading);
    player.Tap("NetWorkErrorWindowWindow/retry");
    Settle();
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_FALSE(ServerData::IsLoadedServerdata());

    server.AnswerWith(ScriptedServer::Reply(200, "Ae30="));
    player.Tap("NetWorkErrorWindowWindow/retry");
    AwaitLoading();
}

TEST_F(AccountTest, ACodeIsSentOnceAMinuteUnlessSendingFails) {
    ScriptedServer server;
    RestartWith(SettingsFor(server.Address()));
    const auto askForCode = [&](int status) {
        server.AnswerWith(ScriptedServer::Reply(status, ""));
        player.Tap("LogInWindow/getCode");
        Settle();
        return server.Requests().size();
    };
    UIManager::OpenUIWindow<LogInWindow>();
    Fill("LogInWindow/phone", "一二三四567890");
    EXPECT_EQ(askForCode(200), 0u);
    EXPECT_TRUE(Tipped("2309"));
    Fill("LogInWindow/phone", "1");
    EXPECT_EQ(askForCode(500), 1u);
    EXPECT_EQ(askForCode(200), 2u);
    EXPECT_EQ(askForCode(200), 2u);
    WaitOutTheCodeButton();
    EXPECT_EQ(askForCode(200), 3u);
}

} // namespace
} // namespace kestrun
