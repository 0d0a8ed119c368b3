/*
 * Checks how the leader and the followers gain and lose hit points, share attack and weapon level,
 * move, and are protected or revived. The tests set the leader's base values, act on it with hits,
 * moves or skills, let time pass and compare the results. State of the running fight, such as a
 * win or the number of revivals, decides what a hit does.
 */
#include "fight/actors/ActorPlayerFollow.h"
#include "fight/actors/ActorTest.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "skills/properties/ActorPropertyCommon.h"
#include "tables/keys/commonCfg.h"

namespace kestrun {
namespace {

using ActorPlayerTest = ActorTest;

TEST_F(ActorPlayerTest, HitPointsFollowTheirMaximum) {
    StartQuietFight();
    SetLeader(100, 0, 0);
    Leader().SetHp(40);
    // A maximum raised by 50 brings 50 hit points with it, 40 + 50 = 90; a lowered one merely caps
    // them.
    Leader().SetMaxHP(150);
    EXPECT_EQ(Leader().Hp(), 90);
    Leader().SetHp(999);
    Leader().SetMaxHP(50);
    EXPECT_EQ(Leader().Hp(), 50);
}

TEST_F(ActorPlayerTest, EveryMemberCarriesTheTeamsSumsAndKeepsStepWithTheLeadersWeapon) {
    StartEmptyFight("L01001001", {"hero001", "hero003", "hero005"});
    float attack = 0;
    float hitPoints = 0;
    for (const TeamHeroInfo& seat : BattleTeamMgr::Instance().getCurUseTeamList()) {
        const auto alone = ActorPropertyCommon::getPropertyAdd(*HeroDataMgr::Instance().getHeroInfo(seat.id));
        attack += alone.getProperty(PropertyId::Atk, false, false);
        hitPoints += alone.getProperty(PropertyId::Hp, false, false);
    }
    ActorPlayerFollow& last = *Leader().vecActorPlayerFollows.at(1);
    EXPECT_FLOAT_EQ(last.getBaseProperty(PropertyId::Atk, false, false), attack);
    EXPECT_FLOAT_EQ(Leader().getBaseProperty(PropertyId::Hp, false, false), hitPoints);
    EXPECT_EQ(Leader().Hp(), Leader().propertyResult.lHP);
    EXPECT_GT(last.fDuration, 0);

    Hit(last, 99999);
    EXPECT_EQ(last.Hp(), last.MaxHP());

    const auto levelOfLast = [&] { return last.skillAble->dicHasSkill.At(last.baseProperty.initialBd); };
    Leader().AddSkill("bd01003", 3);
    EXPECT_EQ(levelOfLast(), 1);
    Leader().AddSkill(Leader().baseProperty.initialBd, 4);
    EXPECT_EQ(levelOfLast(), 4);
    // The follower's weapon has one evolution only.
    Leader().AddSkill(Leader().baseProperty.initialBd, 6);
    EXPECT_EQ(levelOfLast(), 5);
}

TEST_F(ActorPlayerTest, MovesAtItsSpeedAndTurnsOnlySideways) {
    StartQuietFight();
    SetLeader(100, 0, 0);
    // The direction is given anew after each step, and the three steps at the end run without one,
    // so the leader comes to a stop.
    const auto steer = [&](Vec2 direction, int frames, float frameSeconds) {
        for (int i = 0; i < frames; ++i) {
            Step(1, frameSeconds);
            Leader().OnMove(direction);
        }
        Step(3);
    };
    steer({-0.4f, 0}, 120, 1 / 120.f);
    EXPECT_THAT(Leader().Position(), IsNear({-3, 0}, 0.05f));
    // The slight lean moves it 0.15 to the right, -3 + 0.15 = -2.85, but is too little to turn it
    // round.
    steer({0.05f, 1}, 30, 1 / 30.f);
    EXPECT_THAT(Leader().Position(), IsNear({-2.85f, 3}, 0.05f));
    EXPECT_EQ(Leader().GetAnimTra().Scale().x, -1);
}

TEST_F(ActorPlayerTest, IsSafeAfterAHitWhileInvulnerableAndAfterTheWin) {
    StartQuietFight();
    SetLeader(100, 0, 0);
    // Had this hit of -5 started the protection that follows a hit, the first 10 would be lost and
    // 100 left.
    Hit(Leader(), -5);
    Hit(Leader(), 10);
    Hit(Leader(), 10);
    EXPECT_EQ(Leader().Hp(), 90);
    // Outlasts that protection, so the flag alone must stop the next hit.
    StepSeconds(1);
    Leader().bWuDi = true;
    Hit(Leader(), 10);
    Leader().bWuDi = false;
    Game().bGameWin = true;
    Hit(Leader(), 999);
    EXPECT_EQ(Leader().Hp(), 90);
}

TEST_F(ActorPlayerTest, RegeneratesUntilItIsRevivedAndFailsAtTheReviveLimit) {
    StartQuietFight();
    SetLeader(100, 0, 0);
    Leader().addProperty("a", "p204,0,0,0,5");
    Hit(Leader(), 50);
    StepSeconds(2.04f);
    EXPECT_EQ(Leader().Hp(), 60);

    Hit(Leader(), 60);
    EXPECT_EQ(Leader().Hp(), 0);
    EXPECT_TRUE(IsShowing("RealiveWindow"));
    Leader().Realive();
    // An open window would hold the fight. With the flag cleared as well, the protection of the
    // revival alone stands against the monster.
    UIManager::CloseAllUI();
    Leader().bWuDi = false;
    Spawn(Leader().Position());
    const float protection = Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::invincible);
    StepSeconds(protection - 0.2f);
    EXPECT_EQ(Leader().Hp(), 100);
    StepSeconds(0.5f);
    Monsters().SweepAll();
    // 100 less one bite of 10: regeneration ended with the revival, or these 3 seconds would have
    // healed it.
    StepSeconds(3);
    EXPECT_EQ(Leader().Hp(), 90);

    Counters().iRealiveCount = Tables::commonCfg().Int(commonCfgKey::A1, commonCfgType::reviveTime);
    Hit(Leader(), 90);
    EXPECT_TRUE(IsShowing("GameFailedWindow"));
}

} // namespace
} // namespace kestrun
