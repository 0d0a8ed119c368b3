#pragma once

#include "engine/physics/ContactListener.h"
#include "fight/actors/ActorBase.h"

#include <span>

namespace kestrun {

class SkillAbleMonster;
struct LevelMonsterInfo;

struct MonsterProperty {
    /// The chance of a gem.
    int iDropPercent = 0;
    /// The batch that it came with.
    int iLot = 0;
};

/// A plain monster. It chases the leader or goes straight on, hurts by its touch, is stunned and knocked back by a hit,
/// and may leave a gem. `ActorMgr` makes and ticks it.
class ActorEnemy : public ActorBase, public ContactListener {
public:
    static constexpr std::string_view physicsLayer = "Enemy";

    // These come first, beside what `ActorBase` keeps for the tick.
    EMMoveType moveType = EMMoveType::followPalyer;
    /// While it touches the leader.
    bool bStopMove = false;

private:
    Vec2 vFollowerOffset;

public:
    /// Throws if the level has no row for the monster and its batch.
    void Init(const ActorInfo& actorInfo) override;
    void IUpdate(float dt) override;
    void DoDamage(DamageInfo& info) override;
    void OnDeath() override;
    void OnOutside() override;

    void OnTriggerEnter(Shape& other) override { OnHit(other); }
    void OnTriggerStay(Shape& other) override { OnHit(other); }
    void OnTriggerExit(Shape& other) override;
    /// The bytes that a tick reads besides the first line and `propertyResult`, for a walk that fetches ahead.
    std::span<const std::byte> TickState() const;

    std::string strMonsterID;
    MonsterProperty monsterProperty;
    /// Only a monster with skills has one, for this life.
    Ref<SkillAbleMonster> skillAbleMonster;

protected:
    SkillAble* Runner() const override;
    /// Shows the hit and takes it off the hit points. Gives whether the monster felt it and lives on, stunned.
    bool TakeHit(DamageInfo& info);
    /// Walks again once the stun is over.
    void Recover();
    /// Drops what is left of a knock-back.
    void Settle();
    /// Turns towards the point and makes this frame's step.
    void StepTowards(Vec2 point, float dt);
    void CastDeathSkills();

private:
    void ReadNumbers(const LevelMonsterInfo& row);
    void LearnSkills(const LevelMonsterInfo& row);
    void DropSkills();
    void Step(float dt);
    void KnockBack(const DamageInfo& info);
    void OnHit(Shape& other);

    std::string strDropExpType;
    float fHitTime = 0;
    bool hurtsByTouch = true;
};

/// A monster of a passing swarm. No wave is owed a replacement when it leaves.
class ActorEnemyBianFu final : public ActorEnemy {
public:
    void OnOutside() override { ActorBase::OnOutside(); }
};

} // namespace kestrun
