/*
 * Sets up fights whose outcome can be worked out by hand. StartQuietFight comes first, since the
 * other helpers act on the running fight. SetLeader and Spawn then put round numbers in place of
 * the usual values, and Hit and Shove deal damage straight through DoDamage.
 */
#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/DamageMgr.h"
#include "levels/LevelTables.h"
#include "skills/runners/SkillAble.h"
#include "support/FightTest.h"

namespace kestrun {

// Checks x and y separately, so the tolerance spans a square rather than a circle.
inline testing::Matcher<Vec2> IsNear(Vec2 point, float tolerance = 0.01f) {
    return testing::FieldsAre(testing::FloatNear(point.x, tolerance), testing::FloatNear(point.y, tolerance));
}

/// A fight in which a lone leader holds its fire, on ground without obstacles.
class ActorTest : public FightTest {
protected:
    static constexpr int eliteLot = 800;
    static constexpr int bossLot = 900;

    void StartQuietFight(std::string levelId = "L01001001") {
        StartEmptyFight(std::move(levelId), {"hero001"});
        Leader().skillAble->SetEnabled(false);
        // Switches off just the shapes that exist at this moment; what a test adds later stays
        // solid. The leader keeps its own, or nothing could touch it.
        for (const Ref<Shape>& shape : Use<Scene>().Top().AllInChildren<Shape>()) {
            if (!shape->HasTag(ActorPlayer::tag) && shape->IsActive())
                shape->SetEnabled(false);
        }
        // The first shot is already on its way.
        StepSeconds(2);
    }

    static ActorMgr& Monsters() { return *ActorMgr::Instance(); }
    /// The level's first monster of this batch.
    static ActorInfo RecordOf(int lot) {
        for (const auto& row : Tables::monster().RowsOfLevel(FightInfo::LevelID())) {
            if (row.Int(monsterType::lotNum) == lot) {
                // The boss batch is tested first, because 900 would also pass the test for elites.
                const auto kind = lot == bossLot    ? EMMonsterType::boss
                                  : lot >= eliteLot ? EMMonsterType::jingying
                                                    : EMMonsterType::normal;
                // A drop percentage of 100 takes chance out of the drops.
                return {.strMapID = FightInfo::LevelID(),
                        .strMonsterID = row.Text(monsterType::monsterId),
                        .iDropPercent = 100,
                        .monsterType = kind,
                        .iLotNum = lot};
            }
        }
        throw std::out_of_range("the level has no such batch");
    }
    /// A monster without skills, with round numbers: 100 hit points, an attack of 10 and 3 units a second.
    static ActorEnemy& Spawn(Vec2 position, const ActorInfo& info = RecordOf(1)) {
        // The place must be free for a normal monster: where another stands it is refused, and
        // there is nothing to dereference.
        ActorEnemy& monster = *Monsters().CreateMonster(info, position);
        if (monster.skillAbleMonster)
            monster.GetNode().Get<SkillAble>().SetEnabled(false);
        monster.baseProperty.lMaxHP = 100;
        monster.baseProperty.lAtk = 10;
        monster.baseProperty.fMoveSpeed = 300;
        // Comes last, as it works from the base values set above.
        monster.ApplyBaseProperty();
        return monster;
    }
    /// Leaves the leader no perk, and no other base value than these.
    static void SetLeader(float hp, float atk, float def) {
        // The whole record is replaced, so the weapon has to be carried over from the old one.
        Leader().baseProperty = {
            .lMaxHP = hp, .lDef = def, .lAtk = atk, .fMoveSpeed = 300, .initialBd = Leader().baseProperty.initialBd};
        Leader().propertyAddCommon.clearPropertyAddByBdId(PropertyAddType::UnClearBdId);
        Leader().ApplyBaseProperty();
    }
    static void Hit(ActorBase& actor, float damage) {
        // Without a sender or a repel, the hit costs points but does not push.
        DamageInfo hit{.receiver = actor, .fDamage = damage, .damageType = EMDamageType::Self, .bRepel = false};
        actor.DoDamage(hit);
    }
    /// The leader's hit for 1 point, with a repel of 100.
    static void Shove(ActorBase& monster) {
        Leader().propertyResult.fRepel = 100;
        DamageInfo hit{.sender = Leader(),
                       .receiver = monster,
                       .tranHit = Leader().GetNode(),
                       .fDamage = 1,
                       .damageType = EMDamageType::Self};
        monster.DoDamage(hit);
    }
    template <class T>
    static int CountActive() {
        // Objects that are still in the scene but inactive are left out.
        return static_cast<int>(std::ranges::count_if(Use<Scene>().Top().AllInChildren<T>(),
                                                      [](Ref<T> found) { return found->IsActive(); }));
    }
};

} // namespace kestrun
