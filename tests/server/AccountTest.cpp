/*
 * Logs players in by phone against local services and checks which save ends up in the game, on
 * the server and in the data folder. The fixture points every restarted game at the same services,
 * so accounts outlast a change of folder. A login asks for a code, the services hand it to a
 * callback, and the helper types it back into the window. The tests then follow the save through
 * binding, switching, interruption, lost connections and bad downloads. After one code has been
 * sent, a test has to wait out the button before the same game can ask for another.
 */
#include "server/windows/LogInWindow.h"

#include "dev/drive/TemporaryFolder.h"
#include "engine/app/Time.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "fight/FightInfo.h"
#include "frame/startup/LoadingMask.h"
#include "frame/time/GameTimeMgr.h"
#include "heroes/HeroDataMgr.h"
#include "items/RewardMgr.h"
#include "server/BadReplies.h"
#include "server/ServerTest.h"
#include "services/LocalServices.h"
#include "tables/keys/materials.h"
#include "tables/keys/storeCfg.h"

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
    // The settings have to be complete before Install, which starts the game with them. Calls for
    // static files are sent to an address that refuses them, so these tests depend on the API
    // services alone.
    AccountTest() {
        shared.apiAddress = services.Address();
        shared.staticFileAddress = ScriptedServer::refusingAddress;
        shared.credentials = services.AcceptedCredentials();
        Install(folders.path / "first");
    }
    // Members of this class are destroyed before those of its base, so the game is quit here,
    // while the services and folders it uses still exist.
    ~AccountTest() override { run.Quit(); }

    // The folder is set before the restart, so that the new game opens on it. An unused folder
    // gives a newcomer's game, a used one carries on with its save. Each call ends in the main
    // scene, where the settings button is.
    void Install(const std::filesystem::path& dataFolder) {
        run.options.dataFolder = dataFolder;
        RestartWith(shared);
        EnterScene(GameInit::strMainScene);
    }

    // Returns right after the last tap, with the login still under way, so that a test can step
    // through its requests or break in. LogIn is the variant that waits for the end.
    void SubmitLogin(const std::string& phone) {
        if (!UIManager::GetUI("SettingWindow"))
            player.Tap("CurrencyBar/Setting");
        player.Tap("SettingWindow/logIn");
        Fill("LogInWindow/phone", phone);
        player.Tap("LogInWindow/getCode");
        // The code has to reach lastCode before it is formatted, or the one from an earlier login
        // would be typed.
        Settle();
        // Storing the code as an int drops leading zeros, so it is padded back to six digits:
        // "004217" is kept as 4217 and typed as "004217".
        Fill("LogInWindow/code", fmt::format("{:06}", lastCode.load()));
        player.Tap("LogInWindow/login");
    }

    void LogIn(const std::string& phone) {
        SubmitLogin(phone);
        Settle();
    }

    /// What the server holds for the account, as another device would find it.
    std::int64_t GemsOnAnotherDevice(const std::string& phone) {
        const std::filesystem::path own = run.options.dataFolder;
        // The counter gives every visit a folder of its own ("visit1", "visit2"), so the gems
        // found there come from the server and not from an earlier visit.
        Install(folders.path / ("visit" + std::to_string(++visits)));
        LogIn(phone);
        player.Tap("TipsConfirmWindow/ok");
        AwaitLoading();
        const std::int64_t gems = Gems();
        // Goes back to the caller's folder by a restart, so windows that were open before the call
        // have to be opened again.
        Install(own);
        return gems;
    }

    // 200 steps of 0.31 seconds make 62 seconds, just over the minute for which the button stays
    // closed after a code was sent. Without this wait the next login would get no new code.
    void WaitOutTheCodeButton() { Step(200, 0.31f); }

    // Waits for both signs, the save being read and the loading scene being left. A failed ASSERT
    // leaves just this helper, and the calling test runs on.
    void AwaitLoading() {
        ASSERT_TRUE(player.WaitUntil(
            [] { return ServerData::IsLoadedServerdata() && Use<Scene>().Name() != GameInit::strLoading; }));
        EXPECT_FALSE(LoadingMask::IsShown());
    }

    TemporaryFolder folders;
    int visits = 0;
    // Written by the callback below and read by the test, possibly on different threads. It is
    // declared before the services so that it is destroyed after them and a late message still
    // finds it.
    std::atomic<int> lastCode;
    LocalServices services{{.contentFolder = Resources::DefaultRoot(),
                            .sendSms = [this](auto&, const std::string& code) { lastCode = std::stoi(code); }}};
    ServerSettings shared;
};

TEST_F(AccountTest, ABoundSaveComesBackInAnEmptyDataFolder) {
    const std::int64_t newcomersGems = Gems();
    const std::string firstHero = HeroDataMgr::Instance().heroInfos().at(0)->id;
    SaveMgr::SetBool("FirstPlayerGame", false);
    // Added before the login, so that the upload which binds the account carries them.
    MaterialsMgr::AddNum(materialsKey::matCash, 777);
    LogIn(firstPhone);
    EXPECT_TRUE(Tipped("2313"));
    EXPECT_TRUE(ServerData::IsLoadedServerdata());

    Install(folders.path / "second");
    // Noted before the player agrees, to show at the end that the device keeps its id through the
    // wipe, the download and a restart.
    const std::string deviceId = Use<Device>().id;
    LogIn(firstPhone);
    EXPECT_EQ(Gems(), newcomersGems) << "nothing changes before the player agrees";
    player.Tap("TipsConfirmWindow/ok");
    // Looks at the moment between the wipe and the download: these seven keys are left, and none
    // of them holds gems or heroes.
    EXPECT_THAT(Use<Prefs>().All(), testing::UnorderedElementsAre(
                                        Entry("IsLoadServerData"), Entry("account_playerId"), Entry("account_phone"),
                                        Entry("NeedShow_CertificationWindow"), Entry("OVKSTEP_KaiShiJiaZai"),
                                        Entry("FrameRate"), Entry("QualityLevel")));
    AwaitLoading();
    EXPECT_EQ(Gems(), newcomersGems + 777);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().at(0)->id, firstHero);

    // Another start shows that the downloaded save was written to the folder and does not just
    // live in memory.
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
    // These come after the upload that bound the account, so they can return at the end only if a
    // later login uploaded them.
    MaterialsMgr::AddNum(materialsKey::matCash, 777);
    WaitOutTheCodeButton();
    // Logging in to the account already in use gives a tip of its own and starts no switch.
    LogIn(firstPhone);
    EXPECT_TRUE(Tipped("2311"));

    WaitOutTheCodeButton();
    LogIn(secondPhone);
    AwaitLoading();
    EXPECT_EQ(Use<Scene>().Name(), GameInit::strGameScene);
    EXPECT_EQ(Gems(), newcomersGems);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().size(), newcomersHeroes);

    // This is the folder already in use, so nothing is lost. The restart serves to leave the game
    // scene for the main scene, where the next login begins.
    Install(folders.path / "first");
    // The window has to be up before everything is closed, or it would come later and cover the
    // settings.
    player.Find("RestorationGameWindow");
    UIManager::CloseAllUI();
    LogIn(firstPhone);
    AwaitLoading();
    EXPECT_EQ(Gems(), newcomersGems + 777);
}

TEST_F(AccountTest, ASwitchThatIsCutShortEndsAtTheNextStart) {
    const std::int64_t newcomersGems = Gems();
    SaveMgr::SetBool("FirstPlayerGame", false);
    MaterialsMgr::AddNum(materialsKey::matCash, 777);
    LogIn(firstPhone);
    WaitOutTheCodeButton();
    SubmitLogin(secondPhone);
    // Stops at the moment when the old save is gone and the new one has not been read, the worst
    // point for the game to end.
    ASSERT_TRUE(player.WaitUntil([] { return !ServerData::IsLoadedServerdata(); }));

    Restart();
    EnterScene(GameInit::strLoading);
    AwaitLoading();
    EXPECT_EQ(ServerData::Instance().CurAccount().phone, secondPhone);
    EXPECT_EQ(Gems(), newcomersGems);
}

TEST_F(AccountTest, NothingOfTheOldAccountReachesTheNewOne) {
    const std::int64_t newcomersGems = Gems();
    LogIn(firstPhone);
    WaitOutTheCodeButton();
    MaterialsMgr::AddNum(materialsKey::matCash, 777);
    MaterialsMgr::DelNum(materialsKey::matLife, 20);
    // Gems, stamina and the chosen level now all differ from a newcomer's, so a value carried over
    // would show.
    FightInfo::Instance().strFightLevelID = "L01004003";
    SubmitLogin(secondPhone);

    // Stamina comes back in the main page's last frames, and a late grant asks for an upload.
    ASSERT_TRUE(player.WaitUntil([] { return !ServerData::IsLoadedServerdata(); }));
    EXPECT_TRUE(UIManager::UIShowing("ChangeSceneWindow"));
    MoveClock(3600);
    // After the clock has moved an hour, one frame of more than a second gives the stamina lost
    // above its chance to come back while no save is loaded.
    Step(1, 1.1f);
    RewardMgr::ObtainRewards(storeCfgKey::g001, ItemPlayType::Default, true);
    AwaitLoading();
    EXPECT_EQ(Gems(), newcomersGems);
    EXPECT_EQ(FightInfo::LevelID(), "L01001001");

    // Starts empty, and an empty optional does not equal false, so a callback that does not come
    // fails the test too.
    std::optional<bool> hasSave;
    ServerData& server = ServerData::Instance();
    server.PostExistAccount(server.CurAccount().PlayerId, {server, [&](const ServerData::ExistResult& result) {
                                                               hasSave = result.ResultData.IsExistAccount;
                                                           }});
    Settle();
    EXPECT_EQ(hasSave, false);
}

TEST_F(AccountTest, TheTrackersRestFromTheWipeUntilTheNewSaveIsRead) {
    struct Probe : ITimeUpdateAble {
        // Sorts each tick by whether a save is loaded at that moment. A tick without one would let
        // a tracker work on wiped data.
        void OnTrack() override { ++(ServerData::IsLoadedServerdata() ? ticksWithSave : ticksWithout); }
        int ticksWithSave = 0;
        int ticksWithout = 0;
    };
    LogIn(firstPhone);
    WaitOutTheCodeButton();
    const auto probe = std::make_shared<Probe>();
    GameTimeMgr::Instance().AddTenSUpdater(probe);
    SubmitLogin(secondPhone);
    ASSERT_TRUE(player.WaitUntil([] { return Use<Scene>().Name() == GameInit::strLoading; }));
    ASSERT_FALSE(ServerData::IsLoadedServerdata());
    // The download takes a few frames, so one of them has to outlast the trackers' period.
    Time::SetScale(40);
    // At a scale of 40 this one frame lasts 0.3 × 40 = 12 seconds of game time, so a tick would
    // fall due before the download has ended.
    Step(1, 0.3f);
    Time::SetScale(1);
    AwaitLoading();
    EXPECT_EQ(probe->ticksWithout, 0);

    // Ticks from before the wipe or during loading must not count. The 40 × 0.3 = 12 seconds that
    // follow have to bring a fresh one, which proves that the trackers resume.
    probe->ticksWithSave = 0;
    Step(40, 0.3f);
    EXPECT_GT(probe->ticksWithSave, 0);
}

TEST_F(AccountTest, TheSaveButtonAGoodsCodeAndADrawEachUpload) {
    SaveMgr::SetBool("FirstPlayerGame", false);
    LogIn(firstPhone);
    MaterialsMgr::AddNum(materialsKey::matCash, 777);
    // Each of the three parts changes the gems before it compares them with another device, so an
    // upload left from the part before cannot satisfy the check.
    std::int64_t gems = Gems();
    player.Tap("SettingWindow/save");
    Settle();
    EXPECT_TRUE(Tipped("settings.saved"));
    EXPECT_FALSE(LoadingMask::IsShown());
    EXPECT_EQ(GemsOnAnotherDevice(firstPhone), gems);

    player.Tap("CurrencyBar/Setting");
    player.Tap("SettingWindow/giftCode");
    Fill("SettingWindow/inputField", "SCRAPHEAP");
    player.Tap("SettingWindow/objCodeBT");
    Settle();
    EXPECT_GT(Gems(), gems);
    gems = Gems();
    EXPECT_EQ(GemsOnAnotherDevice(firstPhone), gems);

    player.Tap("TabBar/shop");
    player.ScrollTo("supply/buy[1]");
    player.Tap("supply/buy[1]/Cost_Mat_Item");
    Settle();
    EXPECT_LT(Gems(), gems);
    gems = Gems();
    EXPECT_EQ(GemsOnAnotherDevice(firstPhone), gems);
}

TEST_F(AccountTest, ALostConnectionNeitherBindsNorSwitches) {
    // Each request of a login takes a frame: the login, the existence check, the upload, and for a switch a recheck.
    const auto failAfter = [&](int requests, std::string_view tip) {
        const std::string playerId = SaveMgr::GetString(UserAccountBean::playerIdKey);
        SubmitLogin(secondPhone);
        // Lets all requests before the chosen one through: for 1 no frame passes and the login
        // itself fails, for 2 the login succeeds and the existence check fails.
        Step(requests - 1);
        Use<Http>().offline = true;
        Settle();
        Use<Http>().offline = false;
        EXPECT_TRUE(Tipped(tip)) << "after " << requests;
        EXPECT_FALSE(LoadingMask::IsShown());
        EXPECT_EQ(SaveMgr::GetString(UserAccountBean::playerIdKey), playerId);
        // The items are still stored, so the failure came without a wipe.
        EXPECT_TRUE(SaveMgr::HasKey("items"));
        player.Tap("LogInWindow/close");
        WaitOutTheCodeButton();
    };
    failAfter(1, "2315");
    failAfter(2, "2314");
    // From here on an account is bound, so the second phone asks for a switch instead of a
    // binding, and a failed existence check gives another tip.
    LogIn(firstPhone);
    WaitOutTheCodeButton();
    failAfter(2, "2315");
    failAfter(3, "2315");
}

TEST_F(AccountTest, AnEmptyDownloadHoldsTheLoadingScreenUntilARetrySucceeds) {
    ScriptedServer server;
    server.AnswerWith(ScriptedServer::Reply(200, "A"));
    // With a player id in the folder, the next start takes the game for a bound one and downloads
    // its save.
    SaveMgr::SetString(UserAccountBean::playerIdKey, "77");
    SaveMgr::SetBool("NeedShow_CertificationWindow", false);
    RestartWith(SettingsFor(server.Address()));
    EnterScene(GameInit::strLoading);
    player.Tap("NetWorkErrorWindowWindow/retry");
    Settle();
    // The first download and one retry. The game sends no further requests by itself.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_FALSE(ServerData::IsLoadedServerdata());

    server.AnswerWith(ScriptedServer::Reply(200, "Ae30="));
    player.Tap("NetWorkErrorWindowWindow/retry");
    AwaitLoading();
}

TEST_F(AccountTest, AnUnreadableDownloadLetsThePlayerOnAsAVisitorAndIsNotOverwritten) {
    ScriptedServer server;
    server.AnswerWith(ScriptedServer::Reply(200, "Anot a save"));
    SaveMgr::SetString(UserAccountBean::playerIdKey, "77");
    SaveMgr::SetBool("FirstPlayerGame", false);
    RestartWith(SettingsFor(server.Address()));
    EnterScene(GameInit::strLoading);
    player.Tap("NetWorkErrorWindowWindow/leave");
    player.Find("MainPage");
    Settle();
    // An upload made after the failed reading would replace the server's save with a visitor's, so
    // no request may name that call.
    for (const auto& request : server.Requests())
        EXPECT_THAT(request, testing::Not(testing::HasSubstr("saveUserAllData")));

    Restart();
    EXPECT_FALSE(ServerData::Instance().IsLogIn());
}

TEST_F(AccountTest, ACodeIsSentOnceAMinuteUnlessSendingFails) {
    ScriptedServer server;
    RestartWith(SettingsFor(server.Address()));
    // Returns how many requests the server has had so far, not how many this tap made. An
    // unchanged number therefore means that the tap sent nothing.
    const auto askForCode = [&](int status) {
        server.AnswerWith(ScriptedServer::Reply(status, ""));
        player.Tap("LogInWindow/getCode");
        Settle();
        return server.Requests().size();
    };
    UIManager::OpenUIWindow<LogInWindow>();
    // Holds characters that are not plain digits, so the window refuses it by itself. The lone "1"
    // below does go out.
    Fill("LogInWindow/phone", "一二三四567890");
    EXPECT_EQ(askForCode(200), 0u);
    EXPECT_TRUE(Tipped("2309"));
    Fill("LogInWindow/phone", "1");
    EXPECT_EQ(askForCode(500), 1u);
    // The 500 before left the button open, so this tap sends at once. Its success closes the
    // button, and the next tap leaves the count at 2.
    EXPECT_EQ(askForCode(200), 2u);
    EXPECT_EQ(askForCode(200), 2u);
    WaitOutTheCodeButton();
    EXPECT_EQ(askForCode(200), 3u);
}

} // namespace
} // namespace kestrun
