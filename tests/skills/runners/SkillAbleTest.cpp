/*
 * Times the casts that skill runners make on the leader, a follower and a monster, and checks
 * which owned levels a save brings back. The fixture edits one skill row and points it at a probe
 * action that records each cast. A test changes the row first, hands it to a runner with `Give`,
 * steps the frames and compares the recorded times.
 */
#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "engine/resources/Resources.h"
#include "fight/GameMgrResume.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayerFollow.h"
#include "frame/save/SaveMgr.h"
#include "skills/SkillFightTest.h"
#include "skills/SkillInfoManager.h"
#include "skills/actions/SkillActionBase.h"
#include "skills/runners/SkillAbleFollow.h"
#include "skills/runners/SkillAbleMonster.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class ProbeAction final : public SkillActionBase {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override { onCast(exeInfo); }

    // Must be set before a runner gets the action, since calling an empty `std::function` throws.
    std::function<void(const ExeActionInfoPtr&)> onCast;
};
REGISTER_CLASS(ProbeAction);

class SkillAbleTest : public SkillFightTest {
protected:
    SkillAbleTest() {
        Use<Resources>().Put("Probe.xml", "<ProbeAction/>");
        skill.skillId = "probe";
        skill.bulletEft = "Probe";
        skill.shotGap = 2;
        skill.duration = 0.5f;
    }

    void Give(SkillAble& runner) {
        // The cast is unchecked, so `skill.bulletEft` must still name the template that holds a
        // `ProbeAction`.
        const auto action = std::static_pointer_cast<ProbeAction>(SkillActionBase::Load(skill));
        action->fCDTime = skill.shotGap;
        action->onCast = [this](const ExeActionInfoPtr& shot) {
            castTimes.push_back(static_cast<float>(Time::Elapsed() - start));
            lastShot = shot;
        };
        runner.SetEnabled(true);
        runner.AddSkill(action);
    }
    /// In seconds since the test began. Each cycle may run a frame over.
    void ExpectCastsAt(std::vector<float> times) { EXPECT_THAT(castTimes, Pointwise(FloatNear(0.11f), times)); }

    SkillCombat& skill = Edit("bd01001");
    double start = Time::Elapsed();
    std::vector<float> castTimes;
    ExeActionInfoPtr lastShot;
};

TEST_F(SkillAbleTest, ACycleSurvivesALevelUpStandsStillInAPauseAndTakesNewFiguresAtItsEnd) {
    Give(*Leader().skillAble);
    StepSeconds(1);
    skill.level = 2;
    Give(*Leader().skillAble);
    Leader().addProperty("watch", "p215,0,0,1,-0.5");
    UpdateMgr::SetPause(true);
    StepSeconds(10);
    UpdateMgr::SetPause(false);
    StepSeconds(5);
    // A cycle is 0.5 s of duration and 2 s of gap. 1 s passes before the pause, 10 s stand still
    // and 1.5 s remain, which gives 12.5. The property then halves the gap, so later cycles last
    // 0.5 + 1 = 1.5 s.
    ExpectCastsAt({0, 12.5f, 14, 15.5f});
    EXPECT_EQ(lastShot->skillInfo.exeSkill->iSkillLevel, 2);
}

TEST_F(SkillAbleTest, AOneShotSkillIsCastEachTimeThatItIsGiven) {
    skill.attackPlayer = "1";
    Give(*Leader().skillAble);
    StepSeconds(4);
    Give(*Leader().skillAble);
    // No frame runs after the second `Give`, so its cast must come within the call. A repeating
    // skill would also have cast at 2.5.
    ExpectCastsAt({0, 4});
}

TEST_F(SkillAbleTest, OwnedPiecesReplaceTheirLowerLevelsAndComeBackFromTheSave) {
    const SkillInfoManager& owned = SkillInfoManager::Instance();
    const std::string weapon = Leader().baseProperty.initialBd;
    SkillAble& runner = *Leader().skillAble;
    const auto bonus = [] { return Leader().getPropertyAddById(PropertyId::BulletNum, false, false); };
    runner.AddSkill("bd02003", 1);
    EXPECT_FALSE(owned.isSupBdMaxLevel("bd02003"));
    runner.AddSkill("bd02003", 2);
    EXPECT_TRUE(owned.isSupBdMaxLevel("bd02003"));
    EXPECT_EQ(bonus(), 2);
    runner.AddSkill(weapon, 4);
    // Level 9 is not taken: the weapon stays at 4, as the saved text shows.
    runner.AddSkill(weapon, 9);
    runner.AddSkill("nothing", 1);
    EXPECT_FALSE(owned.isBdMaxLevel(weapon));
    EXPECT_EQ(owned.getSkillLv("nothing"), 0);

    runner.SaveRestoration();
    EXPECT_EQ(SaveMgr::GetString(ResumeKey::skills), R"({"keys":[")" + weapon + R"(","bd02003"],"values":[4,2]})");
    // These changes come after the save, so that the checks below can tell restored levels from
    // current ones.
    runner.AddSkill("bd02003", 1);
    runner.AddSkill(weapon, 5);
    EXPECT_TRUE(owned.isBdMaxLevel(weapon));
    runner.LoadRestoration();
    EXPECT_EQ(bonus(), 2);
    EXPECT_EQ(owned.getSkillLv(weapon), 4);
    EXPECT_THAT(Leader().vecActorPlayerFollows.at(0)->skillAble->dicHasSkill.Values(), ElementsAre(4));
}

TEST_F(SkillAbleTest, AFollowerCastsOnlyInsideItsWindows) {
    ActorPlayerFollow& follower = *Leader().vecActorPlayerFollows.at(0);
    auto& runner = follower.GetNode().Get<SkillAbleFollow>();
    follower.fDuration = 3;
    follower.fCD = 5;
    std::vector<bool> states;
    runner.funSKillRunState = {runner, [&](bool isOpen, int, float) { states.push_back(isOpen); }};
    Give(runner);
    runner.StartSkill();
    StepSeconds(9);
    // The window is open from 0 to 3, shut until 8 and then open again. The 2.5 s cycle would cast
    // at 5, but that falls in the shut time.
    ExpectCastsAt({0, 2.5f, 8});
    EXPECT_THAT(states, ElementsAre(true, false, true));
    EXPECT_TRUE(lastShot->bFollow);
    EXPECT_EQ(lastShot->fCD, 5);
}

TEST_F(SkillAbleTest, AMonsterCastsSoonerWhenStuckAndNotWhileFrozen) {
    skill.stayTime = 0.5f;
    skill.perCD = 0.5f;
    ActorEnemy& monster = SpawnDummy({-8, 0});
    Give(monster.GetNode().Add<SkillAbleMonster>());
    for (int step = 0; step < 10; ++step) {
        monster.rb->SetPosition(monster.Position() + Vec2{0, 0.5f});
        StepSeconds(0.22f);
    }
    StepSeconds(1.3f);
    SkillPoolFun::ExeEff("102", monster, "1", "0", "3", 0);
    StepSeconds(4);
    // The gap is 2 s while the monster moves. Once it stands still, `perCD` halves it to 1 s,
    // hence about 3.05. The next cast was due near 4.05, but the effect applied at 3.5 holds it up
    // for 3 s.
    ExpectCastsAt({0, 2, 3.05f, 7.05f});
    EXPECT_EQ(lastShot->skillInfo.target.Get(), &Leader());
}

TEST_F(SkillAbleTest, ADeathSkillGoesOffOnlyAtDeath) {
    skill.attackPlayer = "2";
    ActorEnemy& monster = SpawnDummy({-8, 0});
    monster.skillAbleMonster = monster.GetNode().Add<SkillAbleMonster>();
    Give(*monster.skillAbleMonster);
    StepSeconds(3);
    EXPECT_FALSE(monster.skillAbleMonster->IsRunning());
    monster.OnDeath();
    StepSeconds(3);
    ExpectCastsAt({3});
}

} // namespace
} // namespace kestrun
