/*
 * Builds the quiet fight that the skill tests start from, and the tools they use in it. The
 * constructor starts a fight and silences the team, the spawn functions add monsters that keep
 * still, and Cast sends a shot straight to SkillMgr. Lost health can then be read as the effect of
 * the shots that a test releases.
 */
#include "skills/SkillFightTest.h"

#include "fight/actors/ActorKongTou.h"
#include "fight/actors/ActorPlayerFollow.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/time/DelayCB.h"
#include "levels/LevelTables.h"
#include "skills/SkillMgr.h"
#include "skills/SkillTable.h"
#include "skills/actions/SkillActionBase.h"
#include "skills/runners/SkillAbleMonster.h"

namespace kestrun {
namespace {

/// Makes its damage certain and its health last.
void Steady(ActorBase& actor, float health) {
    // ApplyBaseProperty comes last, because it is what puts the base values into effect. Without
    // recovery and critical hits, the health lost equals the damage dealt.
    actor.baseProperty.lMaxHP = health;
    actor.baseProperty.HpRecover = 0;
    actor.baseProperty.CritRate = 0;
    actor.ApplyBaseProperty();
}

ActorEnemy& SpawnStill(std::string_view monsterKey, EMMonsterType type, Vec2 position, float health) {
    const auto row = Tables::monster().GetByKey(monsterKey);
    ActorEnemy& monster = *ActorMgr::Instance()->CreateMonster({.strMapID = row.Text(monsterType::levelId),
                                                                .strMonsterID = row.Text(monsterType::monsterId),
                                                                .monsterType = type,
                                                                .iLotNum = row.Int(monsterType::lotNum)},
                                                               position);
    // Not every monster has to have a skill runner. One that has would cast on its own, between
    // the test's shots.
    if (monster.skillAbleMonster)
        monster.skillAbleMonster->SetEnabled(false);
    // Set before Steady, whose ApplyBaseProperty applies the speed as well.
    monster.baseProperty.fMoveSpeed = 0;
    Steady(monster, health);
    return monster;
}

} // namespace

SkillFightTest::SkillFightTest() {
    StartEmptyFight();
    Use<Physics>().IgnoreLayers("Enemy", "Obstacle");
    // Crates are on the monsters' layer, so they would draw fire and take up room.
    for (const auto crate : Use<Scene>().Top().AllInChildren<ActorKongTou>())
        crate->SetActive(false);
    Steady(Leader(), plentyOfHealth);
    Leader().skillAble->SetEnabled(false);
    for (const auto follower : Leader().vecActorPlayerFollows)
        follower->skillAble->SetEnabled(false);
    // The team has had time for a first shot.
    DelayCB::DestroyAllTimer();
    // A volley can still be waiting on a timer, so clearing the bullets in the air would not be
    // enough by itself.
    BulletMgr::Instance()->Clear();
    Step();
}

ActorEnemy& SkillFightTest::SpawnDummy(Vec2 offset) {
    return SpawnStill("L01001001_s0001_1", EMMonsterType::normal, Leader().Position() + offset, plentyOfHealth);
}

ActorEnemy& SkillFightTest::SpawnElite(Vec2 offset) {
    return SpawnStill("L01001001_e0002_800", EMMonsterType::jingying, Leader().Position() + offset, plentyOfHealth);
}

const SkillCombat& SkillFightTest::Record(const std::string& id, int level) {
    return SkillTable::Instance().dicAllSkillIn.At(id, level);
}

ExeActionInfoPtr SkillFightTest::Cast(ActorBase& caster, const SkillCombat& skill) {
    const auto shot = std::make_shared<ExeActionInfo>();
    shot->skillInfo = {SkillActionBase::Load(skill), caster, {}};
    // Only a monster is given a target; a shot by the leader or a follower keeps an empty one.
    if (dynamic_cast<ActorEnemy*>(&caster))
        shot->skillInfo.target = Leader();
    SkillMgr::DoAction(shot);
    return shot;
}

std::vector<Ref<Node>> SkillFightTest::Shown(std::string_view path) {
    std::vector<Ref<Node>> found;
    Use<Scene>().Top().Visit([&](Node& node) {
        if (node.name == path && node.IsActive())
            found.push_back(node);
    });
    return found;
}

// The main scene must have loaded before it is searched. An empty weak pointer counts as expired,
// so a caller without a shot can leave it out, while a caller that keeps a shared pointer to its
// shot makes the last check fail.
void SkillFightTest::ExpectNothingSurvivesTheFight(std::weak_ptr<ExeActionInfo> shot) {
    Game().EndFight();
    ASSERT_TRUE(player.WaitUntil([] { return Use<Scene>().Name() == GameInit::strMainScene; }));
    Step(2);
    EXPECT_EQ(Use<Scene>().Top().FindInChildren<FlyingObject>(), nullptr);
    EXPECT_EQ(ObjectPoolMgr::Instance().GetNode().ChildCount(), 0);
    EXPECT_TRUE(shot.expired());
}

} // namespace kestrun
