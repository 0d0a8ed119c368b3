#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

/// Rides on its caster and fires every `bulletGap` seconds, sweeping clockwise from `angle`.
///
/// Attributes: `objFlying`, its bullet, and `fSpeed`, in degrees a second.
class Turret : public WeaponBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    std::string objFlying;
    float fSpeed = 100;
    float fShootAngle = 0;
    /// Seconds since the last shot.
    float fInvaterTime = 0;
};

/// A turret that never stops, so its skill must be cast only once.
class DianCiQiang_Mo_Shooter final : public Turret {};

/// The icicle spinner: a turret that lasts the skill's duration.
class YeDanPenSheQi_Xian_Shooter final : public Turret {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    float fDuration = 0;
};

} // namespace kestrun
