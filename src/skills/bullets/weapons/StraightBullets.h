#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

/// Flies straight along `direction` as far as the skill's reach.
class StraightBullet : public ContactBullet {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

protected:
    /// Without a spin, which is in degrees a second anticlockwise, the bullet points the way it flies.
    explicit StraightBullet(float spin = 0) : spin(spin) {}

    virtual void PlayLaunchSound() const {}

private:
    float spin;
    float fSpeed = 0;
    Vec2 vDefaultPos;
};

/// A kunai.
class BulletKuWu final : public StraightBullet {
    void PlayLaunchSound() const override;
};

/// A bolt of the coil gun.
class BulletDianCiQiang final : public StraightBullet {
    void PlayLaunchSound() const override;
};

/// A fireball.
class BulletHuoQiuFaSheQi final : public StraightBullet {
    void PlayLaunchSound() const override;
};

/// An icicle.
class BulletYeDanPenSheQi_Xian final : public StraightBullet {
    void PlayLaunchSound() const override;
};

/// The drones' shots, whose sound is the drone's.
class BulletXuanTingWuRenJi_ZiDan final : public StraightBullet {};
class BulletZiBaoWuRenJi_ZiDan final : public StraightBullet {};

/// A hammer of the ring.
class BulletChuiZiMo final : public StraightBullet {
public:
    BulletChuiZiMo();

private:
    void PlayLaunchSound() const override;
};

/// The spin and the sound of every axe.
class ThrownAxe : public StraightBullet {
protected:
    ThrownAxe();

private:
    void PlayLaunchSound() const override;
};

/// One of a pair of axes.
class BulletZhanFu_Mo final : public ThrownAxe {};

/// An axe that is thrown at `target`, without following it, or else anywhere.
class BulletZhanFu final : public ThrownAxe {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
};

} // namespace kestrun
