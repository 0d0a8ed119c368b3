#pragma once

#include "skills/bullets/weapons/Companion.h"
#include "skills/effects/EffectMgr.h"

namespace kestrun {

/// The hover drone. It fires bursts of as many volleys as the skill has bullets, `bulletGap` seconds apart.
///
/// Attributes: `objPuTong`, `objXian` and `objMo`, the bullet of each form. Nodes: `objPuTongJi`, `objXianJI` and
/// `objMoJI`, its looks, each with a `muzzle`.
class BulletXuanTingWuRenJi final : public Companion {
public:
    void Bind(Binder& layout) override;

private:
    void InitEff() override { UpdateCD(); }
    void Work(float dt) override;
    void Wake() override { fShooter = cd; }
    /// Also makes a burst due.
    void UpdateCD();
    Routine Shooter();
    /// `volley` counts from 1.
    void FireVolley(int volley);

    std::array<std::string, formCount> bullets;
    std::array<Ref<Node>, formCount> muzzles;
    // Seconds since a burst began, and from one beginning to the next.
    float fShooter = 0;
    float cd = 0;
    /// Volleys to a burst.
    int bc = 0;
    bool bShotting = false;
};

/// The buzz bomber. It drifts along `direction` for the skill's duration and fires every `bulletGap` seconds in a
/// turning line; in its last form it also explodes again and again. It also reads `silent`.
///
/// Attributes: `objBullet`. Nodes: `traFirePos`, and `hull`, all that is seen of it. A child element
/// `effectPlayInfo` describes the explosion.
class BulletZiBaoWuRenJi final : public WeaponBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    void PlaceHull();
    void Boom();

    std::string objBullet;
    Ref<Node> traFirePos;
    Ref<Node> hull;
    EffectMgr::EffectPlayInfo effectPlayInfo;
    std::array<Ref<Shape>, 128> arrHitExp;
    float fBulletAngle = 0;
    // Seconds since the last explosion, and since the last shot.
    float fBoom = 0;
    float fShooter = 0;
    float fDuration = 0;
    bool bAudio = false;
};

} // namespace kestrun
