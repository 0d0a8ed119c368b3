/*
 * Plays fights from their start to a win, loss, restart or resume and checks the rules that hold
 * between these. The tests act through the game's own windows or by calls on the fight's managers,
 * let time pass in steps, then read counters, flags, saved values and open windows. Much of this
 * state is shared and lives on from one fight to the next step, so a value to compare with is
 * noted before the action that may change it.
 */
#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "fight/UpdateMgr.h"
#include "fight/camera/CameraMgr.h"
#include "fight/camera/ScreenBoder.h"
#include "fight/hud/GameUI.h"
#include "frame/save/SaveMgr.h"
#include "items/MaterialsMgr.h"
#include "shop/pass/PassPortMgr.h"
#include "skills/runners/SkillAble.h"
#include "support/FightTest.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

class GameMgrTest : public FightTest {
protected:
    static std::int64_t Stamina() { return MaterialsMgr::GetNum(materialsKey::matLife); }
    static bool CanResume() { return SaveMgr::GetBool(ResumeKey::canResume); }
    // Going to the background is what stores a fight for resuming, so CanResume is read after
    // this. The app comes back at once, and the test can go on.
    static void GoToBackground() {
        App::Current().SetPaused(true);
        App::Current().SetPaused(false);
    }
};

TEST_F(GameMgrTest, OnlyTheVeryFirstFightIsFree) {
    const auto stamina = Stamina();
    // The flag frees one fight of its cost: it is not reset here, and the second start still costs
    // 5.
    GameInit::Instance().bDontDelLeft = true;
    StartFight();
    EXPECT_EQ(Stamina(), stamina);

    Game().EndFight();
    StepSeconds(1);
    EXPECT_EQ(Use<Scene>().Name(), GameInit::strMainScene);
    StartFight();
    EXPECT_EQ(Stamina(), stamina - 5);
    EXPECT_EQ(Game().iTargetNum, 1);
}

TEST_F(GameMgrTest, TheBattlePassGivesAnOpeningChoice) {
    // Set before the fight starts, because the choice comes with its opening.
    PassPortMgr::Instance().isBoughgt = true;
    StartEmptyFight();
    EXPECT_TRUE(UpdateMgr::bIsPause());
    StepSeconds(0.2f);
    EXPECT_TRUE(IsShowing("ChooseWeaponWindow"));
}

TEST_F(GameMgrTest, AWindowHoldsTheFightAndEachReturnShieldsTheLeaderAfresh) {
    StartEmptyFight();
    Body& ball = Node::Create("ball").Add<Body>();
    ball.velocity = {1, 0};
    player.Tap("GameUI/pause");
    const float time = Counters().fPlayTime, place = ball.Position().x;
    StepSeconds(3);
    EXPECT_EQ(Counters().fPlayTime, time);

    UIManager::CloseAllUI();
    Step();
    // At 1 unit a second one frame moves the ball a few hundredths, whereas making up the 3
    // seconds would move it 3 units.
    EXPECT_NEAR(ball.Position().x, place, 0.05f) << "no steps are made up";
    StepSeconds(1.5f);
    player.Tap("GameUI/pause");
    player.Tap("PauseWindow/continue");
    // This ends 3 seconds after the first return but 1.5 after the second, and the shield is still
    // up, so it was begun anew. At 2.1 seconds it is gone.
    StepSeconds(1.5f);
    EXPECT_TRUE(Leader().bWuDi);
    StepSeconds(0.6f);
    EXPECT_FALSE(Leader().bWuDi);
}

TEST_F(GameMgrTest, PhysicsStepsInWholeStepsAndEveryPauseIsTold) {
    StartEmptyFight();
    Body& ball = Node::Create("ball").Add<Body>();
    ball.velocity = {1, 0};
    Step(1, 0.01f);
    EXPECT_FLOAT_EQ(ball.Position().x, 0) << "a short frame makes no step";
    // 0.01 + 0.035 = 0.045 seconds are due; whole steps cover 0.04 of them and 0.005 is left over.
    Step(1, 0.035f);
    EXPECT_NEAR(ball.Position().x, 0.04f, 1e-4f) << "a long frame makes several, with what the last one left";

    std::vector<bool> told;
    Object listener;
    UpdateMgr::BindState({listener, [&told](bool paused) { told.push_back(paused); }});
    // Setting the same state twice reaches the listener twice; the later true comes after
    // RemoveBind and must not.
    UpdateMgr::SetPause(false);
    UpdateMgr::SetPause(false);
    UpdateMgr::RemoveBind(listener);
    UpdateMgr::SetPause(true);
    EXPECT_THAT(told, testing::ElementsAre(false, false));
}

TEST_F(GameMgrTest, AWinRunsOnceAndCannotBeLost) {
    StartEmptyFight();
    Game().ResumeGame();
    Node& boss = Node::Create("boss");
    boss.SetPosition({3, 4});
    Game().GameWin(boss);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    GoToBackground();
    EXPECT_FALSE(CanResume());

    player.Tap("GameUI/pause");
    // Giving up, a second win elsewhere and a heap of experience all come while the win is
    // running. None of them may leave another window open or draw the camera away from the boss.
    player.Tap("PauseWindow/giveUp");
    player.Tap("CommonTipsWindow/btnConfirm");
    EXPECT_FALSE(IsShowing("GameFailedWindow"));
    player.Tap("PauseWindow/continue");
    Game().GameWin(Leader().GetNode());
    GameUI::Instance().UpdatePlayerExp(100'000);

    EXPECT_TRUE(player.WaitUntil([] { return IsShowing("GameWinWindow"); }, 8));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CameraMgr::Instance().GetNode().WorldPosition(), (Vec2{3, 4}));
    StepSeconds(3);
    EXPECT_TRUE(Leader().bWuDi);
    EXPECT_EQ(UIManager::OpenWindows().size(), 1u);
}

TEST_F(GameMgrTest, ALostFightCannotBeWonAfterwards) {
    StartEmptyFight();
    UIManager::OpenUIWindow("GameFailedWindow");
    Game().GameWin(Leader().GetNode());
    // As long as the other tests give the win window to appear.
    StepSeconds(8);
    EXPECT_FALSE(IsShowing("GameWinWindow"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameMgrTest, ALeaderWhoFallsWithTheLastBossStillWins) {
    StartEmptyFight();
    Leader().OnDeath();
    Game().GameWin(Leader().GetNode());
    // Closing this window must not turn the win into a loss, although the death came first.
    player.Tap("RealiveWindow/close");
    EXPECT_FALSE(IsShowing("GameFailedWindow"));
    EXPECT_TRUE(player.WaitUntil([] { return IsShowing("GameWinWindow"); }, 8));
}

TEST_F(GameMgrTest, ARestartBeginsTheLevelAfresh) {
    StartEmptyFight();
    Game().AddKillCount();
    Game().ReStart();
    ASSERT_TRUE(player.WaitUntil([] { return GameMgr::bGameRunning() && Counters().fPlayTime > 1; }));
    EXPECT_EQ(Counters().iKillCount, 0);
}

TEST_F(GameMgrTest, AnInterruptedFightComesBackAsItWasLeft) {
    StartEmptyFight("L01001002");
    Leader().AddSkill("bd02004", 3);
    Leader().AddSkill("bd01003", 2);
    const float hitPoints = Leader().MaxHP() - 50;
    Leader().SetHp(hitPoints);
    Counters() = {.fPlayTime = 61, .fMissionProgress = 0.5f, .iKillCount = 77, .iPlayerLevel = 6, .iRealiveCount = 1};
    ActorMgr::Instance()->mgrResume.iCurLotNum = 3;
    // Copies, since Restart comes before they are compared.
    const auto skills = Leader().skillAble->dicHasSkill;
    const auto stamina = Stamina();

    Restart();
    ASSERT_TRUE(CanResume());
    UIManager::OpenUIWindow("RestorationGameWindow");
    player.Tap("RestorationGameWindow/continue");
    ASSERT_TRUE(player.WaitUntil(GameMgr::bGameRunning));
    EXPECT_EQ(FightInfo::LevelID(), "L01001002");
    EXPECT_EQ(Leader().skillAble->dicHasSkill, skills);
    EXPECT_NEAR(Leader().Hp(), hitPoints, 5);
    EXPECT_EQ(Counters().iKillCount, 77);
    EXPECT_EQ(Counters().iPlayerLevel, 6);
    EXPECT_EQ(Counters().iRealiveCount, 1);
    EXPECT_EQ(ActorMgr::Instance()->mgrResume.iCurLotNum, 3);
    // Resuming is free, and it uses up the stored fight until the next trip to the background.
    EXPECT_EQ(Stamina(), stamina);
    EXPECT_FALSE(CanResume());

    GoToBackground();
    EXPECT_TRUE(CanResume());
    Leader().SetHp(0);
    GoToBackground();
    EXPECT_FALSE(CanResume()) << "a fallen leader leaves nothing to resume";
}

TEST_F(GameMgrTest, TheLightShrinksWithTheProgress) {
    StartEmptyFight("L01007001");
    Node& light = *Leader().GetNode().FindDescendant("traMask");
    EXPECT_TRUE(light.IsActive());
    Counters().fMissionProgress = 0.5f;
    GameUI::Instance().UpdateLevelPro();
    EXPECT_FLOAT_EQ(light.Scale().x, 1.25f);
}

TEST_F(GameMgrTest, TheScreenEdgesFollowAZoomOnceItEnds) {
    StartEmptyFight();
    const ScreenBoder& edges = ScreenBoder::Instance();
    CameraMgr::Instance().SetLens(-2, 0.5f);
    StepSeconds(0.9f);
    // The edges keep the half height of 10 until the zoom is over. Then it is 10 - 2 = 8, and the
    // half width is 8 * 720 / 1280 = 4.5.
    EXPECT_FLOAT_EQ(edges.fHDistance, 10);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(edges.fScreenBBoder, -8);
    EXPECT_FLOAT_EQ(edges.fWDistance, 4.5f);
}

} // namespace
} // namespace kestrun
