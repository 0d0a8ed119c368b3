#pragma once

#include "skills/bullets/weapons/Splash.h"
#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

class Body;

/// A bullet that sets off along `direction`, is carried by its body, and can change course.
class RicochetBullet : public ContactBullet {
public:
    /// Of the shapes that it can bounce off.
    static constexpr std::string_view wallTag = "Reflection";

    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;

protected:
    void Fly(float dt);
    void SetDir(Vec2 direction);
    void Reflect(Vec2 normal);
    /// Gives whether the shape is one to bounce off.
    bool BounceOff(const Shape& wall);

    Ref<Body> rb;
    /// Where it last changed course.
    Vec2 vFlyPos;
    float fDuration = 0;

private:
    float speed = 0;
};

/// An arrow. That of a reflecting skill bounces off walls and off the edges of the leader's screen. It also reads
/// `enhanced`.
///
/// Attributes: `iEndType` (1 ends it after the skill's duration, 2 at `atkDistance` from its last bounce).
class BulletGongJian final : public RicochetBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;
    void OnTriggerEnter(Shape& other) override;

private:
    enum EndType { ByTime = 1, ByDistance = 2 };

    bool CanBounce() const;
    void BounceOffEdges();

    int iEndType = ByTime;
    /// Seconds since the last bounce, also if that was in an earlier flight.
    float fChangeDir = 0;
};

/// A shuriken, which lasts the skill's duration. That of a retargeting skill turns after each hit towards the monster
/// nearest to its thrower, and in its first evolved form also splashes.
class BulletShouLiJian final : public RicochetBullet {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;
    void OnTriggerEnter(Shape& other) override;

private:
    /// Gives false if there is nobody to turn to.
    bool Retarget(const DamageInfo& hit);

    std::array<Ref<Shape>, 128> arrHitDeath;
};

} // namespace kestrun
