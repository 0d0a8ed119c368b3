#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

class Body;

/// A hammer that is pushed along `direction` with a force of `atkDistance`, and falls back by its body's weight. It
/// also reads `enhanced`.
class BulletChuiZi final : public ContactBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    Ref<Body> rb;
    Vec2 vStartPos;
};

/// A shield that flies `atkDistance` along `direction` and then, in the same time, back and far past its start. It also
/// reads `enhanced`.
class BulletDunPai final : public ContactBullet {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    Vec2 vFlyPos;
    /// The seconds of each way.
    float legTime = 0;
};

/// A swing of `bulletGap` seconds, which stays where it began. The action mirrors it by its scale.
class BulletShuangJieGun final : public ContactBullet {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;
};

/// An orb that circles its caster, `angle` degrees ahead of the shot's shared angle, which the orb of `index` 0 turns.
/// The skill's scale is the orbit's radius and its speed is in degrees a second.
///
/// Attributes: `bMo` (the orbit widens up to `atkDistance`).
class BulletWanCiLingYu final : public ContactBullet {
public:
    BulletWanCiLingYu() { countsPenetration = false; }

    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    Ref<Body> rb;
    bool bMo = false;
    float fSpeed = 0;
    float fDistance = 0;
    float fDuration = 0;
    int iIndex = 0;
    float fOffsetAngle = 0;
};

} // namespace kestrun
