/*
 * Checks when the game announces a new version or a notice, and what the windows then show, open
 * and pay. A scripted server publishes one JSON file, which a test changes field by field before
 * it runs a check. The check puts its window into the popup queue, and the fixture turns that
 * queue itself to see whether one opens. Shown notices and paid awards are remembered, so the
 * order of checks within a test matters.
 */
#include "frame/startup/MainMgr.h"

#include "dev/drive/WidgetSearch.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "heroes/HeroDataMgr.h"
#include "server/BadReplies.h"
#include "server/ServerTest.h"
#include "ui/popups/PopupUIQueue.h"

namespace kestrun {
namespace {

class NoticeTest : public ServerTest {
protected:
    NoticeTest() {
        RestartWith(SettingsFor(server.Address()));
        Use<Device>().version = "1.2.3";
    }

    /// Publishes the file, runs a check and lets the main page's queue turn. Gives whether a window is then open.
    bool Shows(const std::function<void()>& check) {
        // The file is written out anew for every check, so a field changed with Set takes effect
        // at the next one.
        server.AnswerWith(ScriptedServer::Reply(200, file.Write()));
        UIManager::CloseAllUI();
        check();
        // Turns the queue before each look, as a window waiting in it is not open yet.
        return player.WaitUntil([] { return PopupUIQueue::Instance().Update(), UIManager::IsHasUIShowing(); }, 1);
    }
    bool ShowsVersion(bool focus = false) {
        return Shows([focus] { MainMgr::CheckNewVersion(focus); });
    }

    ScriptedServer server;
    // Describes version 1.2.4, written without dots, for a game that begins as 1.2.3. The key of
    // the download page is made of the whole channel text and "_url".
    Json file = Json::Parse(R"({"version":"124","channel":"other,brevix","tipCount":2,"inteval":30,"content":"a/r/nb",
        "award":"matCash-5;","focus":false,"other,brevix_url":"https://example.com/get"})");
};

TEST_F(NoticeTest, ANewVersionIsAnnouncedWithinItsLimitsUnlessAskedFor) {
    // tipCount allows two announcements and inteval asks for 30 minutes, or 1800 seconds, between
    // them. At 1790 it is too early, at 1800 the second one comes, and at 3600 the count is used
    // up. An express request still shows the window, and a day later the count starts again.
    EXPECT_TRUE(ShowsVersion());
    MoveClock(1790);
    EXPECT_FALSE(ShowsVersion());
    MoveClock(10);
    EXPECT_TRUE(ShowsVersion());
    MoveClock(1800);
    EXPECT_FALSE(ShowsVersion());
    EXPECT_TRUE(ShowsVersion(true));
    MoveClock(86400);
    EXPECT_TRUE(ShowsVersion());

    file.Set("channel", "other");
    // A file for other channels stays hidden even when the player asks.
    EXPECT_FALSE(ShowsVersion(true));
}

TEST_F(NoticeTest, ACompulsoryUpdateIsLeftOnlyByItsButtonWhichOpensOnlyWebPages) {
    file.Set("focus", "True");
    // The web page has to come first: the two others must not be opened, so the address opened
    // last remains that of the first round.
    for (const char* page : {"https://example.com/get", "file:///etc/passwd", "--help"}) {
        file.Set("other,brevix_url", page);
        ASSERT_TRUE(ShowsVersion(true));
        // A tap beside the window must not close it. The update button tapped afterwards would be
        // gone otherwise.
        player.TapAt({10, 10});
        EXPECT_TRUE(FindShown("NewVersionNotifyWindow/close").empty());
        player.Tap("NewVersionNotifyWindow/update");
        EXPECT_EQ(Use<Device>().LastOpenedAddress(), "https://example.com/get");
    }
}

TEST_F(NoticeTest, OnlyJsonTrueOrTheTextTrueWithACapitalMakeAnUpdateCompulsory) {
    const std::pair<Json, bool> cases[] = {{true, true}, {"True", true}, {"true", false}, {false, false}, {1, false}};
    for (const auto& [focus, compulsory] : cases) {
        file.Set("focus", focus);
        // Asks expressly, because the limit of two announcements would stop the later cases.
        ASSERT_TRUE(ShowsVersion(true));
        EXPECT_EQ(FindShown("NewVersionNotifyWindow/close").empty(), compulsory) << focus.Write();
    }
}

TEST_F(NoticeTest, AVersionsAwardIsPaidOnceAfterTheUpdate) {
    const std::int64_t gems = Gems();
    ShowsVersion();
    Use<Device>().version = "1.2.4";
    // No time has passed since the announcement, yet the window opens: with the new version
    // running it offers the award, and the interval does not hold it back.
    ASSERT_TRUE(ShowsVersion());
    player.Tap("NewVersionNotifyWindow/award");
    EXPECT_EQ(Gems(), gems + 5);

    // Once the award is paid, an express request brings a tip, and a check made by the game itself
    // brings no window.
    EXPECT_FALSE(ShowsVersion(true));
    EXPECT_TRUE(Tipped("notice.upToDate"));
    EXPECT_FALSE(ShowsVersion());
}

TEST_F(NoticeTest, ANoticeShowsOnceAndPaysOnlyItsSoundEntries) {
    const std::int64_t gems = Gems();
    const HeroList heroes = HeroDataMgr::Instance().heroInfos();
    // Entries are split at semicolons, each a name and an amount. An unknown name, an amount that
    // is no number, a negative one, a missing one and an empty entry are mixed in, and the gems
    // rise by the 5 of the last entry alone.
    file.Set("award", "nothing-1;matCash-x;matCash--9;matCash;hero001-1;;matCash-5");
    ASSERT_TRUE(Shows(MainMgr::CheckNotify));
    EXPECT_EQ(FindShown("NotifyWindow/awardCell").size(), 2u);
    player.Tap("NotifyWindow/award");
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos(), heroes);
    EXPECT_FALSE(Shows(MainMgr::CheckNotify));
}

TEST_F(NoticeTest, ATextShowsAsWrittenUnlessItNamesOneOfTheGames) {
    // "/r/n" stands for a line break. A text beginning with @ is looked up among the game's own,
    // and one that is not found there keeps its @ and shows unchanged.
    const std::pair<std::string, std::string> cases[] = {{"a/r/nb", "a\r\nb"},
                                                         {"@everyone: hello", "@everyone: hello"},
                                                         {"@notice.welcome", LanguageMgr::GetNamed("notice.welcome")}};
    for (const auto& [content, shown] : cases) {
        file.Set("content", content);
        ASSERT_TRUE(ShowsVersion(true));
        EXPECT_EQ(player.Find("txtContent").Get<Text>().GetText(), shown);
    }
}

} // namespace
} // namespace kestrun
