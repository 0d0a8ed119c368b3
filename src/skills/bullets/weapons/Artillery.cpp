/*
 * Drops a shell onto a marked point and sets off a blast there. The shell itself deals no damage:
 * on landing it spawns the bullet named by `objDamageZone` and passes on its own context. The
 * blast strikes once at its launch and then waits out a timer.
 */
#include "skills/bullets/weapons/Artillery.h"

#include "engine/scene/Binder.h"
#include "frame/audio/AudioMgr.h"
#include "frame/time/DelayCB.h"
#include "skills/bullets/BulletMgr.h"

namespace kestrun {
namespace {

// In units and seconds.
constexpr float fallSpeed = 25;
constexpr float landingReach = 0.1f;
constexpr float markTime = 0.5f;
constexpr float blastTime = 1;

} // namespace

REGISTER_CLASS(BulletPaoHuoZhiYuan);
REGISTER_CLASS(BulletPaoHuoZhiYuanDamage);

void BulletPaoHuoZhiYuan::Bind(Binder& layout) {
    layout.Value("objDamageZone", objDamageZone);
    effectPlayInfo.Bind(layout, "effectPlayInfo");
    // Set after Bind, so the mark lasts `markTime` whatever the layout says.
    effectPlayInfo.fDuration = markTime;
}

void BulletPaoHuoZhiYuan::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    BeginFlight(info);
    AudioMgr::PlaySFX2D(AudioKey::PaoHuoZhiYuan);
    vTargetPos = o.point;
    if (effectPlayInfo)
        EffectMgr::PlayEffect(effectPlayInfo, {}, {}, vTargetPos);
}

void BulletPaoHuoZhiYuan::IUpdate(float dt) {
    fExeTime += dt;
    const Vec2 position = Position() - Vec2{0, fallSpeed * dt};
    SetPosition(position);
    // At 25 units a second, a frame of 1/60 second drops the shell about 0.42 units, enough to
    // step right over the 0.1 reach. The second test catches a shell that is already below its
    // target.
    if (Distance(position, vTargetPos) < landingReach || position.y < vTargetPos.y) {
        OnFlyingComplete();
        BulletMgr::Instance()->GenarateBullet(objDamageZone, position).OnStartFly(exeActionInfo, {});
    }
}

void BulletPaoHuoZhiYuanDamage::Bind(Binder& layout) {
    layout.Value("radius", radius);
}

void BulletPaoHuoZhiYuanDamage::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    BeginFlight(info);
    const float scale = SkillScale();
    GetNode().SetScale(scale);
    HitEnemies(Position(), radius * scale, arrHitExp);
    // The damage is already done, and this delay just keeps the blast on screen.
    DelayCB::DelayCallBack(blastTime, {this, &BulletPaoHuoZhiYuanDamage::OnFlyingComplete});
}

} // namespace kestrun
