#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"
#include "skills/effects/EffectMgr.h"

namespace kestrun {

/// An artillery shell, which falls straight down onto `point` and leaves a blast there.
///
/// Attributes: `objDamageZone`. A child element `effectPlayInfo` describes the mark on the ground.
class BulletPaoHuoZhiYuan final : public WeaponBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    std::string objDamageZone;
    EffectMgr::EffectPlayInfo effectPlayInfo;
    Vec2 vTargetPos;
};

/// A shell's blast. It hits once, as it appears, and then only shows for a second.
///
/// Attributes: `radius`, at a scale of 1.
class BulletPaoHuoZhiYuanDamage final : public WeaponBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;

private:
    std::array<Ref<Shape>, 32> arrHitExp;
    float radius = 1;
};

} // namespace kestrun
