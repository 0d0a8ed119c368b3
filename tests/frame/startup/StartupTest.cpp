/*
 * Covers what a start, a refresh and a change of scene do to the player's state and the screen.
 * Most tests note amounts in the running game, then restart, refresh or move the clock and
 * compare, so they hold whatever the tables grant. The test of a broken table builds its own
 * GameRun instead of using the fixture, since the table has to be replaced before Start.
 */
#include "engine/app/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "frame/SettingMgr.h"
#include "frame/common/Common.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/Loading.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "items/MainMaterialsPanel.h"
#include "items/MaterialsMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/offers/UserOpMgr.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "support/GameTest.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/PopupUIQueue.h"

namespace kestrun {
namespace {

using StartupTest = GameTest;

TEST_F(StartupTest, GrantsTheStartingTeamAndMaterialsOnce) {
    const std::int64_t coins = MaterialsMgr::GetGameCoin();
    // A copy of the list, so that the heroes from before the restart can be compared with the
    // seats after it.
    const HeroList heroes = HeroDataMgr::Instance().heroInfos();
    EXPECT_GT(coins, 0);
    ASSERT_GT(heroes.size(), 1u);

    Restart();
    EXPECT_EQ(MaterialsMgr::GetGameCoin(), coins);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().size(), heroes.size());
    const std::vector<TeamHeroInfo> team = BattleTeamMgr::Instance().getTeamList(0);
    ASSERT_GT(team.size(), 1u);
    // The seat number doubles as a position in the roster: the starting heroes sit in the order in
    // which they were granted. An index beyond the roster makes at() throw.
    for (const TeamHeroInfo& seat : team)
        EXPECT_EQ(seat.id, heroes.at(seat.index)->id);
}

TEST_F(StartupTest, RefreshLeavesNothingOfTheOldSave) {
    const std::int64_t coins = MaterialsMgr::GetGameCoin();
    const std::size_t heroes = HeroDataMgr::Instance().heroInfos().size();
    const std::vector<std::string> pieces = BdUnlockMgr::Instance().getUnlockBds();
    MaterialsMgr::AddNum("matCoin,77;hero005,2");
    // Walks five groups of five: 0 gives (1, 1), 7 gives (2, 3) and 24 gives (5, 5).
    for (int level = 0; level < 25; ++level)
        PlayerInfoMgr::Instance().passLevel("L01", level / 5 + 1, level % 5 + 1);
    // Unless passing levels has changed the unlocked pieces, finding the old list after the
    // refresh would prove nothing.
    ASSERT_NE(BdUnlockMgr::Instance().getUnlockBds(), pieces);
    UserOpMgr::Instance().SetTimes("offer", 3);
    PopupUIQueue::Instance().AddQueue({"SettingWindow", {}});

    // The save goes first; managers refreshed before that would load the old values again.
    SaveMgr::DeleteAll();
    GameInit::Instance().RefreshMgr();
    EXPECT_EQ(MaterialsMgr::GetGameCoin(), coins);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().size(), heroes);
    EXPECT_EQ(BdUnlockMgr::Instance().getUnlockBds(), pieces);
    EXPECT_EQ(UserOpMgr::Instance().GetTimes("offer"), 0);
    EXPECT_FALSE(PlayerInfoMgr::Instance().checkIsLevelPassed("L01", 1, 1));
    // A window still queued from before the refresh would open on this update.
    PopupUIQueue::Instance().Update();
    EXPECT_FALSE(UIManager::IsHasUIShowing());
}

TEST_F(StartupTest, CountsConsecutiveLoginDays) {
    // The moves add up, so the logins fall on days 0, 0, -3, -1 and 0. Only the last comes exactly
    // one day after the login before it and raises the streak to 2; a repeat on the same day, a
    // clock set back and a skipped day all leave 1.
    const std::pair<int, int> daysLaterAndStreak[] = {{0, 1}, {0, 1}, {-3, 1}, {2, 1}, {1, 2}};
    for (const auto& [days, streak] : daysLaterAndStreak) {
        MoveClock(days * Common::Day);
        Loading::TaskEvent();
        const TaskDatas tasks = TaskMgr::Instance().GetTaskDatas(TaskType::achieve);
        const auto task = std::ranges::find(tasks, TaskIdStaticStr::ContinuityLogin, &TaskData::taskTypeId);
        ASSERT_NE(task, tasks.end());
        EXPECT_EQ((*task)->taskBean->triggerNum, streak) << days << " days later";
    }
}

TEST(DamagedInstallation, LoadingScreenNamesTheTableAndGoesNoFurther) {
    GameRun run({});
    SkipIntroductions();
    // The short row is the third line of the text, hence the ":3" expected in the message.
    Use<Resources>().Put("ConfTable/jump.txt", "any\nheader\nshort");
    run.Start();
    const Driver player;
    EXPECT_THAT(player.Find("txtError").Get<Text>().GetText(), testing::HasSubstr("ConfTable/jump.txt:3"));
    // Gives a start that went on despite the error the time to show itself in bLoaded.
    player.Wait(1);
    EXPECT_FALSE(GameInit::Instance().bLoaded);
    EXPECT_EQ(run.TakeFailures().size(), 1u);
}

TEST_F(StartupTest, LaterSceneChangesHappenBehindTheCurtain) {
    // This first change, to the main scene, goes without the curtain window; the later one to the
    // game scene shows it.
    GameInit::Instance().ChangeScene(GameInit::strMainScene);
    EXPECT_FALSE(UIManager::UIShowing("ChangeSceneWindow"));
    Step(3);
    EXPECT_EQ(Time::TargetFrameRate(), 60);

    // The handle is taken before the scene changes and must test false afterwards, even though the
    // panel has been lent to the UI manager's node.
    const auto bar = MainMaterialsPanel::Instance();
    MainMaterialsPanel::Lend(UIManager::UIManagerGo(), {MainMaterialsPanel::EMMATType::Coin});
    SettingMgr::Instance().SetQuality(0);
    GameInit::Instance().ChangeScene(GameInit::strGameScene);
    EXPECT_TRUE(UIManager::UIShowing("ChangeSceneWindow"));
    Step(5);
    EXPECT_EQ(Use<Scene>().Name(), GameInit::strGameScene);
    EXPECT_FALSE(UIManager::UIShowing("ChangeSceneWindow"));
    EXPECT_FALSE(bar);
    // After SetQuality(0) the target falls from 60 to 30 frames, while the saved QualityLevel
    // reads 1, not 0.
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(SaveMgr::GetInt("QualityLevel"), 1);
}

} // namespace
} // namespace kestrun
