#pragma once

#include "engine/physics/Physics.h"
#include "fight/actors/BaseEntity.h"
#include "fight/actors/DamageInfo.h"
#include "frame/ObjectPoolMgr.h"
#include "skills/ExeActionInfo.h"
#include "skills/SkillCombat.h"

#include <optional>

namespace kestrun {

/// The values that a flying object starts with. Each kind says which it reads.
struct FlyArgs {
    Vec2 direction{};
    /// Where it is to land.
    Vec2 point{};
    /// A heading, in degrees.
    float angle = 0;
    int index = 0;
    Ref<ActorBase> target{};
    /// The one special bullet of a shot.
    bool enhanced = false;
    bool silent = false;
    /// Bursts into smaller ones at the end of its flight.
    bool splits = false;
};

/// The base of whatever a skill releases: bullets, areas, auras and emitters. `BulletMgr` takes one from the pool and
/// updates it until it completes; it keeps its fields from one use to the next, so a launch resets what the kind uses.
class FlyingObject : public BaseEntity {
public:
    /// Called once for each use, after the object has been placed.
    virtual void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) = 0;
    /// Goes back to the pool. A second call does nothing.
    virtual void OnFlyingComplete();
    /// Damages an actor of the other side that is neither dead nor recovering from a hit, counts the penetration and,
    /// with `ActiveEff`, runs the on-hit effects. Gives the damage dealt, if any.
    virtual std::optional<DamageInfo> OnHit(Node& hitedGo, bool ActiveEff = true);

    /// Whether it is between being taken and completing.
    bool IsAlive() const { return isAlive; }
    Vec2 Position() const { return GetNode().WorldPosition(); }
    void SetPosition(Vec2 point) { GetNode().SetWorldPosition(point); }

    int iCurPenetrateCount = 0;
    /// A penetrating skill's bullet ends at the damaging hit after this many.
    int iPenetrateCount = 0;
    Vec2 vDir;
    const SkillCombat* skillCombat = nullptr;
    ExeActionInfoPtr exeActionInfo;
    /// Seconds since the launch.
    float fExeTime = 0;

protected:
    /// What most launches begin with: keeps the context and its record, clears the trails, and zeroes `fExeTime` and
    /// `iCurPenetrateCount`.
    void BeginFlight(const ExeActionInfoPtr& info);
    ActorBase& Caster() const { return exeActionInfo->Caster(); }
    /// Turns the picture's right side that way.
    void Face(Vec2 direction) { GetNode().SetWorldRotation(direction.Angle()); }
    /// Runs `OnHit` on the shapes in the circle, as many as `buffer` holds.
    void HitArea(Vec2 centre, float radius, LayerMask layers, std::span<Ref<Shape>> buffer);

    // The steps of `OnHit`.
    DamageInfo DealDamage(ActorBase& receiver);
    void CountPenetration();
    void RunEffectSlots();
    /// Runs one on-hit effect on the caster or on the context's target, as its trigger says.
    void AttackEff(const TouchSlot& slot);

    bool knocksBack = true;
    bool countsPenetration = true;

private:
    friend class BulletMgr;

    bool isAlive = false;
    ObjectPoolMgr::Kind poolKind = 0;
};

} // namespace kestrun
