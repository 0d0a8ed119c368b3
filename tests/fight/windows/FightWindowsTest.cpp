/*
 * Plays through the windows of a fight: settling rewards, winning, reviving, choosing a weapon,
 * opening a chest and pausing. The fixture starts an empty fight and clears the VIP bonus, so the
 * payouts begin from plain figures. The tests then press buttons by path and read the result from
 * the materials held, the leader's health and skills, the fight's counters or the saved keys.
 * Buttons are pressed either through the player or by Click, which runs the callback on the spot
 * and so can press a second button while a video still plays. Videos are waited for through ADMgr.
 */
#include "dev/drive/WidgetSearch.h"
#include "engine/app/Time.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "fight/FightRewards.h"
#include "fight/hud/GameUI.h"
#include "fight/pickups/DropedItemManager.h"
#include "fight/windows/WeaponItem.h"
#include "frame/SettingMgr.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "frame/save/SaveMgr.h"
#include "items/MaterialsMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "progression/tasks/TaskType.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/vip/VipMgr.h"
#include "skills/runners/SkillAble.h"
#include "support/FightTest.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

class FightWindowsTest : public FightTest {
protected:
    FightWindowsTest() {
        StartEmptyFight();
        VipMgr::Instance().Addition() = {};
    }

    static std::int64_t Held(materialsKey key) { return MaterialsMgr::GetNum(key); }
    static bool IsShown(std::string_view target) { return !FindShown(target).empty(); }
    /// Without waiting for the window to be ready, or a frame to pass.
    static void Click(std::string_view target) { FindShown(target).at(0)->Get<Button>().clicked(); }
    // The ASSERT leaves this helper alone when it fails. The calling test is marked as failed but
    // still runs its remaining lines.
    void LetVideoEnd() {
        ASSERT_TRUE(player.WaitUntil([] { return !ADMgr::Instance().IsBusy(); }, 10));
    }
    void Watch(std::string_view button) {
        player.Tap(button);
        LetVideoEnd();
    }
    // Death is called by hand, since setting the health to zero is not relied on to trigger it.
    void Fall() {
        Leader().SetHp(0);
        Leader().OnDeath();
    }
    void LevelUp() {
        GameUI::Instance().UpdatePlayerExp(100'000);
        player.Find("ChooseWeaponWindow");
    }
    /// Opens chests until one holds three cards.
    void OpenRichChest() {
        // The takeOne button tells a chest of three cards from the others. All windows are closed
        // before each try, so that every chest is opened afresh.
        do {
            UIManager::CloseAllUI();
            UIManager::OpenUIWindow("SpecialBoxWindow");
        } while (!IsShown("SpecialBoxWindow/takeOne"));
    }
    // Adds up the levels of all skills, so a card taken counts as one whether it brings a new
    // skill or raises an old one.
    static int SkillLevels() {
        int sum = 0;
        for (const auto& [id, level] : Leader().skillAble->dicHasSkill)
            sum += level;
        return sum;
    }
};

// The level itself pays 500 gold and 19 cells.
TEST_F(FightWindowsTest, RewardsFollowTheProgressAndTheLeadersBonus) {
    // GameInit clears the drops of the previous call, so each settlement starts from exactly 500
    // picked-up coins and the calls below do not build on each other.
    const auto settle = [](bool isWin, float progress) {
        Counters().fMissionProgress = progress;
        DropedItemManager::Instance().GameInit();
        DropedItemManager::Instance().addItem("matCoin", 500);
        return SettleFightRewards(isWin);
    };
    // A loss without progress pays nothing at all, not even the coins picked up.
    EXPECT_THAT(settle(false, 0), testing::IsEmpty());
    EXPECT_EQ(settle(false, 0.4f).At("matCoin"), 320);
    Leader().addProperty("test", "p209,0,0,1,0.3");
    // On a win the progress of 0.4 no longer cuts the payout: 500 from the level and 500 picked up
    // make 1000, and the bonus of 0.3 turns that into 1300. The 19 cells below stay as they are,
    // so this bonus touches the gold alone.
    EXPECT_EQ(settle(true, 0.4f).At("matCoin"), 1300);
    EXPECT_EQ(settle(true, 0.4f).At("matJinHua"), 19);

    // The VIP bonus, unlike the leader's, raises the cells as well. Only the direction is checked,
    // not the rate.
    VipMgr::Instance().AddVipPoint(10'000'000);
    EXPECT_GT(settle(true, 0.4f).At("matCoin"), 1300);
    EXPECT_GT(settle(true, 0.4f).At("matJinHua"), 19);
}

TEST_F(FightWindowsTest, AWinPassesTheLevelAndShowsItsUnlocksOnce) {
    const auto gold = Held(materialsKey::matCoin);
    UIManager::OpenUIWindow("GameWinWindow");
    EXPECT_TRUE(IsShown("GameWinWindow/listBd"));
    // The level counts as passed as soon as the window opens, before any button is pressed.
    EXPECT_TRUE(PlayerInfoMgr::Instance().checkIsLevelPassed("L01", 1, 1));
    Watch("GameWinWindow/triple");
    // Three times the level's own 500 gold. No coins were picked up in this fight.
    EXPECT_EQ(Held(materialsKey::matCoin), gold + 1500);
    EXPECT_FALSE(GameMgr::bGameRunning());
    EXPECT_EQ(AdConfigBean("ad015").GetTimes(), 1);

    StepSeconds(0.2f);
    // Three counted views use up this video, so the triple button of the second win cannot be
    // pressed. The unlock list stays away because the level was passed before.
    AdConfigBean("ad015").SetTimes(3);
    StartEmptyFight();
    UIManager::OpenUIWindow("GameWinWindow");
    EXPECT_FALSE(IsShown("GameWinWindow/listBd"));
    EXPECT_FALSE(player.Find("GameWinWindow/triple").Get<Button>().IsInteractable());
}

TEST_F(FightWindowsTest, AHastyCollectStillReportsAndALateVideoPaysNothing) {
    const auto gold = Held(materialsKey::matCoin);
    Game().addKillMonster(EMMonsterType::normal, "s0001", 7);
    UIManager::OpenUIWindow("GameWinWindow");
    // Both buttons are pressed within one frame: the video starts, then the reward is collected
    // while it plays. The single 500 is paid, and the video's end must not add the triple.
    Click("GameWinWindow/triple");
    Click("GameWinWindow/collect");
    LetVideoEnd();
    EXPECT_EQ(Held(materialsKey::matCoin), gold + 500);
    // The seven kills must reach the achievement task although the window was left in haste.
    EXPECT_TRUE(std::ranges::any_of(TaskMgr::Instance().GetTaskDatas(TaskType::achieve), [](const auto& task) {
        return task->taskTypeId == TaskIdStaticStr::KillMonster && task->taskBean->triggerNum == 7;
    }));
}

TEST_F(FightWindowsTest, TheCountdownWaitsForAVideo) {
    Fall();
    StepSeconds(8);
    Click("RealiveWindow/watch");
    Step();
    // The app is told that it has resumed while the video is still running. The revive must come
    // through all the same.
    App::Current().SetSuspended(false);
    LetVideoEnd();
    EXPECT_FALSE(UIManager::IsHasUIShowing());
    EXPECT_EQ(Leader().Hp(), Leader().MaxHP());
    // The key ends in the date of the test clock, so revives by video are counted per day.
    EXPECT_EQ(SaveMgr::GetInt("RealiveADCount_20260114"), 1);

    Fall();
    EXPECT_TRUE(IsShowing("GameFailedWindow")) << "there is one revive to a fight";
}

TEST_F(FightWindowsTest, TheCountdownWaitsForAPurchaseAndThenLosesTheFight) {
    // With these materials taken away the leader cannot pay for a revive, and payGems leads to the
    // purchase window instead.
    MaterialsMgr::DelNum(materialsKey::mtl605, 1);
    MaterialsMgr::DelNum(materialsKey::matCash, 100);
    // Five revives counted for the day hide the watch button.
    SaveMgr::SetInt("RealiveADCount_20260114", 5);
    Fall();
    EXPECT_FALSE(IsShown("RealiveWindow/watch"));
    player.Tap("RealiveWindow/payGems");
    // These 12 seconds pass behind the purchase window and must not count. Afterwards 8 seconds
    // leave the revive window open and 1.2 more close it, so the countdown ends after roughly nine
    // seconds of its own.
    StepSeconds(12);
    player.Tap("FastBuyGameCashWindow/close");
    StepSeconds(8);
    EXPECT_TRUE(IsShowing("RealiveWindow"));
    StepSeconds(1.2f);
    EXPECT_TRUE(IsShowing("GameFailedWindow"));
    EXPECT_FALSE(PlayerInfoMgr::Instance().checkIsLevelPassed("L01", 1, 1));
}

TEST_F(FightWindowsTest, RerollsAreLimitedForTheWholeFight) {
    LevelUp();
    Watch("ChooseWeaponWindow/watch");
    Watch("ChooseWeaponWindow/watch");
    EXPECT_FALSE(IsShown("ChooseWeaponWindow/watch"));
    const auto gems = Held(materialsKey::matCash);
    // Once both videos are used, a reroll costs 20 gems and leaves the video count at 2.
    player.Tap("ChooseWeaponWindow/pay");
    EXPECT_EQ(Held(materialsKey::matCash), gems - 20);
    EXPECT_EQ(Game().iWatchADCount, 2);

    player.Tap("ChooseWeaponWindow/card");
    EXPECT_EQ(SkillLevels(), 2);
    LevelUp();
    // Two videos and one payment have used up the fight's rerolls, so the next level-up does not
    // offer them again.
    EXPECT_FALSE(IsShown("ChooseWeaponWindow/changeNode"));
}

TEST_F(FightWindowsTest, AVideoThatOutlastsItsWindowNeitherRerollsNorRevives) {
    LevelUp();
    // The card is taken in the same frame, which ends the choice while the video plays. A reroll
    // that arrives then must not be counted.
    Click("ChooseWeaponWindow/watch");
    Click("ChooseWeaponWindow/card");
    LetVideoEnd();
    EXPECT_EQ(Counters().iChangeBdTimes, 0);

    Fall();
    Click("RealiveWindow/watch");
    // Closing the revive window settles the defeat, so the video's end finds nobody to revive and
    // the health stays at 0.
    Click("RealiveWindow/close");
    LetVideoEnd();
    EXPECT_EQ(Leader().Hp(), 0);
    EXPECT_TRUE(IsShowing("GameFailedWindow"));
}

TEST_F(FightWindowsTest, ASelfLevellingCardOffersTheNextLevelOrAnEvolution) {
    WeaponItem& card = Instantiate("Pieces/OfferCard").Add<WeaponItem>();
    for (const int level : {1, 2, 3, 4, 5}) {
        // The same card is set up again in each round and has to look up the leader's present
        // level: the first click gives level 1, the second level 2, and so on. The min allows for
        // the fifth click storing a number above 5 for the evolution.
        card.initNew("bd01003", 0);
        card.OnClickCB();
        EXPECT_EQ(std::min(Leader().skillAble->dicHasSkill.At("bd01003"), 5), level);
    }
}

TEST_F(FightWindowsTest, ARichChestGivesOneCardOrForAVideoAllThree) {
    Leader().AddSkill("bd02001", 1);
    Leader().AddSkill("bd02002", 1);
    OpenRichChest();
    // A tap beside the cards does not close the chest while the choice is open. After the cards
    // are taken, the same tap does.
    player.TapAt({10, 10});
    EXPECT_TRUE(IsShowing("SpecialBoxWindow"));
    Click("SpecialBoxWindow/take");
    Click("SpecialBoxWindow/takeOne");
    LetVideoEnd();
    // The leader had a total of 3, and the one card makes it 4. The video started by take adds
    // nothing, as takeOne was pressed before it ended. The second chest gives all three cards: 4 +
    // 3 = 7.
    EXPECT_EQ(SkillLevels(), 4);

    OpenRichChest();
    Watch("SpecialBoxWindow/take");
    EXPECT_EQ(SkillLevels(), 7);
    player.TapAt({10, 10});
    EXPECT_FALSE(IsShowing("SpecialBoxWindow"));
}

TEST_F(FightWindowsTest, ThePauseListsWeaponsFirstAndAppliesItsSettings) {
    Leader().AddSkill("bd02001", 1);
    Leader().AddSkill("bd01003", 5);
    player.Tap("GameUI/pause");
    EXPECT_EQ(TextOf(player.Find("PauseWindow/skill[1]")), "Twin Railgun");
    EXPECT_EQ(TextOf(player.Find("PauseWindow/skill[2]")), "Protein Shake");

    // The vibration setting starts at 1 and moves up with each tap, wrapping from 3 to 0, so four
    // taps bring it back to where it began.
    for (const int level : {2, 3, 0, 1}) {
        player.Tap("PauseWindow/setting[4]");
        EXPECT_EQ(SettingMgr::Instance().isVibrateOpen(), level);
    }
    player.Tap("PauseWindow/setting[5]");
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(SaveMgr::GetInt("QualityLevel"), 1);
    player.Tap("PauseWindow/setting[2]");
    player.Tap("PauseWindow/continue");
    EXPECT_EQ(player.Find("etcJoystick").Get<Widget>().alpha, 0);
}

} // namespace
} // namespace kestrun
