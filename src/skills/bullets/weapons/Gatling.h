#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

/// The patch of ground that a gatling rakes. The gatling borrows it from the pool while it shoots.
///
/// Attributes: `radius`, of each shell's burst at a scale of 1. Nodes: two or more `spot`, where shells land.
class GatlingZone final : public Component {
public:
    void Bind(Binder& layout) override;

    float radius = 1;
    std::vector<Ref<Node>> spots;
};

/// The gatling. It rides on its caster for the skill's duration and lobs shells into a zone at `atkDistance`, which
/// starts behind the caster and circles it at the skill's speed, in degrees a second. Its own up points at the zone.
///
/// Attributes: `objFlying` (the shell), `objTargetZone`. Nodes: two or more `traCtr`, which bend the shells' flights.
class BulletJiaTeLinShooter final : public WeaponBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;
    void OnFlyingComplete() override;

private:
    void Aim();
    void FireVolley();

    std::string objFlying;
    std::string objTargetZone;
    std::vector<Ref<Node>> traCtr;
    Ref<GatlingZone> objZone;
    float fShootAngle = 0;
    /// Seconds since the last volley.
    float fInvaterTime = 0;
    float fSpeed = 0;
    float fDuration = 0;
    // The bend and the spot of the last shell, which the next one avoids.
    int beforCtrl = 0;
    int beforTarget = 0;
};

/// A gatling's shell. It curves to `point` on a path that moves with its caster, touches nothing on the way, and
/// bursts.
class BulletJiaTeLin final : public WeaponBullet {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

    /// The point at `t`, from 0 to 1, of the Bézier curve of three or four points; the origin for any other number.
    static Vec2 formula(std::span<const Vec2> points, float t);

    // The gatling sets these before the launch: the curve's control point in the world, and the burst's radius.
    Vec2 control;
    float fRadius = 0;

private:
    /// The stretches that the curve is cut into.
    static constexpr int accuracy = 5;

    /// From the caster.
    std::array<Vec2, accuracy + 1> path;
    std::size_t nextPoint = 0;
    std::array<Ref<Shape>, 128> arrHitExp;
    float fSpeed = 0;
    /// Seconds until it bursts wherever it is.
    float fFlyTime = 0;
};

/// A zone of the evolved gatling, which hits all inside at once and then every `bulletGap` seconds.
///
/// Attributes: `radius`, at a scale of 1.
class BulletJiaTeLin_Xian final : public WeaponBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;
    void OnFlyingComplete() override;

private:
    void FSX1();

    std::array<Ref<Shape>, 128> arrHitExp;
    float radius = 1;
    float fHitGap = 0;
    float fDuration = 0;
};

} // namespace kestrun
