#pragma once

#include "skills/bullets/FlyingObject.h"

namespace kestrun {

class Sprite;

/// Poison on the ground, which hurts the leader for the skill's `duration`. It starts with no values.
class MonsterPoison : public FlyingObject {
public:
    /// 1, falling to 0 in the poison's last moments. Only its look depends on it.
    float Wetness() const;

protected:
    void Spill(const ExeActionInfoPtr& info);
    /// Ends the poison when its time is up; the caller's update still runs to its end.
    void Age(float dt);
    void Sting(Vec2 centre, float radius) { HitArea(centre, radius, playerLayer, arrHitExp); }

private:
    static constexpr std::size_t maxVictims = 32;

    std::array<Ref<Shape>, maxVictims> arrHitExp;
    LayerMask playerLayer = 0;
};

/// A pool that stays where it was put and strikes every `bulletGap` seconds, the first time at once.
///
/// Attributes: `radius`, at a `harmRge` of 1. Nodes: `puddle`.
class Bullet_M_SiWangFangDu final : public MonsterPoison {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    Ref<Sprite> puddle;
    float radius = 1;
    float fCurCheckHitTime = 0;
};

/// Rides on its monster and drops puddles that shrink to nothing. It ends early with its monster. `shotAgl` holds the
/// seconds that a puddle lasts, between two puddles, and between two strikes of one.
class Bullet_M_XingZouFangDu final : public MonsterPoison {
public:
    struct PointInfo {
        Vec2 pos;
        // Seconds left of its life, and until its next strike.
        float fLifeTime = 0;
        float fHitCheckTime = 0;
    };

    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

    /// Oldest first.
    const std::vector<PointInfo>& Points() const { return points; }
    float RadiusOf(const PointInfo& point) const { return skillCombat->harmRge * (point.fLifeTime / fKeepTime); }
    /// In seconds.
    float AgeOf(const PointInfo& point) const { return fKeepTime - point.fLifeTime; }

private:
    void DropPoint();

    std::vector<PointInfo> points;
    float fKeepTime = 0;
    float fGeneraTime = 0;
    float fHitCheckTime = 0;
    float fCurGeneraTime = 0;
    int casterLife = 0;
};

} // namespace kestrun
