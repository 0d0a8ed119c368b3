#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

/// The frost sprayer's jet. It points along `direction`, and every `bulletGap` seconds returns to its caster and points
/// anywhere.
///
/// Nodes: `objEff`, whose particles start anew at each turn.
class BulletYeDanPenSheQi final : public ContactBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    Ref<Node> objEff;
    /// Seconds since the last turn.
    float fShooterTime = 0;
    float fDuration = 0;
};

/// The blizzard's cloud. It jumps every `bulletGap` seconds to within `atkDistance` of its caster, and hits all under
/// it every `effInterval1`.
///
/// Attributes: `radius`, at a scale of 1. Nodes: `objEff`, whose particles start anew at each jump.
class BulletYeDanPenSheQi_Mo final : public WeaponBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    Vec2 GetNewPos() const;

    Ref<Node> objEff;
    std::array<Ref<Shape>, 128> arrHitExp;
    float radius = 1;
    /// Seconds since the last jump, also if that was in an earlier use.
    float fShooterTime = 0;
    float fDuration = 0;
    /// Seconds since it last hit.
    float fHitInterval = 0;
};

} // namespace kestrun
