/*
 * Moves bullets in a straight line and ends them by distance, not by time. The launch fixes the
 * direction, the speed and the starting point, and each update takes a step and measures how far
 * away that start is. The derived bullets differ in their sound and spin, and one also picks its
 * own direction before handing over to the shared launch.
 */
#include "skills/bullets/weapons/StraightBullets.h"

#include "fight/actors/ActorBase.h"
#include "frame/audio/AudioMgr.h"
#include "skills/Heading.h"

namespace kestrun {
namespace {

// In degrees a second, anticlockwise.
constexpr float hammerSpin = 250;
constexpr float axeSpin = -1000;

} // namespace

REGISTER_CLASS(BulletKuWu);
REGISTER_CLASS(BulletDianCiQiang);
REGISTER_CLASS(BulletHuoQiuFaSheQi);
REGISTER_CLASS(BulletYeDanPenSheQi_Xian);
REGISTER_CLASS(BulletXuanTingWuRenJi_ZiDan);
REGISTER_CLASS(BulletZiBaoWuRenJi_ZiDan);
REGISTER_CLASS(BulletChuiZiMo);
REGISTER_CLASS(BulletZhanFu_Mo);
REGISTER_CLASS(BulletZhanFu);

void StraightBullet::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Launch(info);
    if (!o.silent)
        PlayLaunchSound();
    vDir = o.direction;
    fSpeed = SkillSpeed();
    vDefaultPos = Position();
    Face(vDir);
}

void StraightBullet::IUpdate(float dt) {
    SetPosition(Position() + vDir * fSpeed * dt);
    fExeTime += dt;
    // At 0 the bullet keeps the facing from its launch.
    if (spin != 0)
        Spin(spin);
    // Checked after the step, so a bullet can end up to one step beyond the reach: 0.4 at a speed
    // of 20 and a `dt` of 0.02.
    if (Distance(Position(), vDefaultPos) >= skillCombat->atkDistance)
        OnFlyingComplete();
}

void BulletKuWu::PlayLaunchSound() const {
    AudioMgr::PlaySFX2D(AudioKey::KuWu, true);
}

void BulletDianCiQiang::PlayLaunchSound() const {
    AudioMgr::PlaySFX2D(AudioKey::DianGuangQiang, true);
}

void BulletHuoQiuFaSheQi::PlayLaunchSound() const {
    AudioMgr::PlaySFX2D(AudioKey::HuoQiuFaSheQi);
}

void BulletYeDanPenSheQi_Xian::PlayLaunchSound() const {
    AudioMgr::PlaySFX2D(AudioKey::YeDanPenSheQi5, true);
}

BulletChuiZiMo::BulletChuiZiMo() : StraightBullet(hammerSpin) {}

void BulletChuiZiMo::PlayLaunchSound() const {
    AudioMgr::PlaySFX2D(AudioKey::ChuiZi);
}

ThrownAxe::ThrownAxe() : StraightBullet(axeSpin) {}

void ThrownAxe::PlayLaunchSound() const {
    AudioMgr::PlaySFX2D(AudioKey::ZhanFu, true);
}

void BulletZhanFu::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Vec2 direction = o.target ? (o.target->Position() - Position()).Normalized() : Vec2{};
    // A target right on the caster gives no direction either, and an axe that stood still would never end.
    if (direction == Vec2{})
        direction = FromHeading(static_cast<float>(Random::Range(0, 360)));
    // Passes on the direction alone, so the caller's own `direction` and `silent` have no effect
    // on this axe.
    StraightBullet::OnStartFly(info, {.direction = direction});
}

} // namespace kestrun
