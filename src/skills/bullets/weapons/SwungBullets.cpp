/*
 * Runs a thrown hammer, a shield that goes out and back, a swing in place and an orbit. Each
 * update advances the flight time and ends the flight by that weapon's own measure, be it depth,
 * legs or seconds. The orbiting orbs share one angle through the shot's info, which keeps them in
 * formation.
 */
#include "skills/bullets/weapons/SwungBullets.h"

#include "engine/physics/Body.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Ease.h"
#include "fight/actors/ActorBase.h"
#include "frame/audio/AudioMgr.h"
#include "skills/Heading.h"

namespace kestrun {
namespace {

/// Of the hammer and the shield, in degrees a second.
constexpr float tumble = 200;
/// A hammer ends once it is further than this below its start.
constexpr float hammerDrop = 15;
/// How far past its start a shield ends, in lengths of its way out.
constexpr float shieldBackswing = 2.5f;
constexpr float maxNunchakuScale = 1.5f;
// An orbit that widens does so after these seconds, by these units a second.
constexpr float wideningDelay = 2;
constexpr float wideningSpeed = 2;

} // namespace

REGISTER_CLASS(BulletChuiZi);
REGISTER_CLASS(BulletDunPai);
REGISTER_CLASS(BulletShuangJieGun);
REGISTER_CLASS(BulletWanCiLingYu);

void BulletChuiZi::Bind(Binder& layout) {
    layout.Field(".", rb);
}

void BulletChuiZi::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Launch(info);
    AudioMgr::PlaySFX2D(AudioKey::ChuiZi, true);
    runsEffects = o.enhanced;
    rb->AddForce(o.direction * skillCombat->atkDistance);
    vStartPos = Caster().Position();
}

void BulletChuiZi::IUpdate(float dt) {
    fExeTime += dt;
    Spin(tumble);
    // Height alone ends the hammer: thrown by a caster at a height of 4, it goes on until it is
    // below -11, however far it is to the side.
    if (vStartPos.y - Position().y > hammerDrop)
        OnFlyingComplete();
}

void BulletDunPai::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Launch(info);
    AudioMgr::PlaySFX2D(AudioKey::DunPai);
    runsEffects = o.enhanced;
    vDir = o.direction;
    vFlyPos = Position();
    legTime = skillCombat->atkDistance / SkillSpeed();
    GetNode().SetScale(SkillScale());
}

void BulletDunPai::IUpdate(float dt) {
    fExeTime += dt;
    // A reach of 0 gives a leg of 0 seconds; counting that as two whole legs avoids the division
    // and ends the flight at once.
    const float legs = legTime > 0 ? fExeTime / legTime : 2;
    // In lengths of the reach, the shield eases from 0 to 1 in the first leg and from 1 to -2.5 in
    // the second. With a reach of 4 it ends 10 behind its start, and the clamp keeps a late update
    // from going further.
    const float out =
        legs < 1 ? Eased(Ease::OutBack, legs) : Lerp(1.f, -shieldBackswing, Eased(Ease::OutSine, Clamp01(legs - 1)));
    SetPosition(vFlyPos + vDir * skillCombat->atkDistance * out);
    Spin(tumble);
    if (legs >= 2)
        OnFlyingComplete();
}

void BulletShuangJieGun::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    BeginFlight(info);
    AudioMgr::PlaySFX2D(AudioKey::ShuangJieGun);
    // Multiplying keeps the sign of the scale, and with it the mirroring.
    GetNode().SetScale(GetNode().Scale() * std::min(SkillScale(), maxNunchakuScale));
}

void BulletShuangJieGun::IUpdate(float dt) {
    fExeTime += dt;
    if (fExeTime >= skillCombat->bulletGap)
        OnFlyingComplete();
}

void BulletWanCiLingYu::Bind(Binder& layout) {
    layout.Field(".", rb);
    layout.Value("bMo", bMo);
}

void BulletWanCiLingYu::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    BeginFlight(info);
    fOffsetAngle = o.angle;
    iIndex = o.index;
    fSpeed = SkillSpeed();
    fDistance = SkillScale();
    fDuration = SkillDuration();
    SetPosition(Caster().Position() + FromHeading(fOffsetAngle) * fDistance);
}

void BulletWanCiLingYu::IUpdate(float dt) {
    // One orb alone turns the shared angle; if three did so at 90 degrees a second, the ring would
    // turn at 270.
    if (iIndex == 0)
        exeActionInfo->fWCLYRunAngle += fSpeed * dt;
    fExeTime += dt;
    if (bMo && fExeTime > wideningDelay && fDistance < skillCombat->atkDistance)
        fDistance += wideningSpeed * dt;
    const float heading = exeActionInfo->fWCLYRunAngle + fOffsetAngle;
    rb->MoveTo(Caster().Position() + FromHeading(heading) * fDistance);
    GetNode().SetRotation(180 - heading);
    if (fExeTime >= fDuration)
        OnFlyingComplete();
}

} // namespace kestrun
