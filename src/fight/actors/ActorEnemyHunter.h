#pragma once

#include "fight/actors/ActorEnemy.h"

namespace kestrun {

class BloodShow;
class FindPath;

/// What elites and bosses share. No hit stops or moves them, they find a way round what holds them up, and one that
/// falls behind is put back in the leader's path.
class ActorEnemyHunter : public ActorEnemy {
public:
    void Init(const ActorInfo& actorInfo) override;
    void IUpdate(float dt) override;
    void DoDamage(DamageInfo& info) override { TakeHit(info); }
    void OnOutside() override;

    /// Whether it is following a detour.
    bool bStayObstacle = false;

protected:
    /// Whether it stands still for as long as it touches the leader.
    virtual bool WaitsAtLeader() const = 0;
    /// Drops any detour, and starts the stuck test from here.
    void ForgetPath();

private:
    void Chase(float dt);
    void FollowPath(float dt);
    /// Also moves the measurement on by this frame.
    bool IsStay(float dt);

    Ref<FindPath> aStar;
    std::vector<Vec2> vecPath;
    std::size_t iCurIndex = 0;
    float fMovePathTime = 0;
    Vec2 vStayPos;
    float fCheckStayTime = 0;
};

/// Leaves a special chest and the level's resource drops.
class ActorEnemyElite final : public ActorEnemyHunter {
public:
    void OnDeath() override;

private:
    bool WaitsAtLeader() const override { return true; }
};

/// Carries a bar of hit points, takes its time to die and drops nothing. The last one's death wins the fight.
///
/// Nodes: `mBloodShow`.
class ActorEnemyBoss final : public ActorEnemyHunter {
public:
    void Bind(Binder& layout) override;
    void Init(const ActorInfo& actorInfo) override;
    void UpdateHP() override;
    void OnDeath() override;

private:
    bool WaitsAtLeader() const override { return false; }

    Ref<BloodShow> mBloodShow;
};

} // namespace kestrun
