/*
 * Runs two sprays that change place on a timer until the skill's duration is over. The jet leaves
 * its hits to contact, while the cloud searches a circle for enemies on a second timer of its own.
 * In both, a change of place also replays the sound and the particles.
 */
#include "skills/bullets/weapons/Sprays.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Binder.h"
#include "fight/actors/ActorBase.h"
#include "frame/audio/AudioMgr.h"
#include "skills/Heading.h"
#include "skills/Targeting.h"

namespace kestrun {

REGISTER_CLASS(BulletYeDanPenSheQi);
REGISTER_CLASS(BulletYeDanPenSheQi_Mo);

void BulletYeDanPenSheQi::Bind(Binder& layout) {
    layout.Field("objEff", objEff);
}

void BulletYeDanPenSheQi::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    BeginFlight(info);
    AudioMgr::PlaySFX2D(AudioKey::YeDanPenSheQi1);
    fShooterTime = 0;
    vDir = o.direction;
    Face(vDir);
    fDuration = SkillDuration();
}

void BulletYeDanPenSheQi::IUpdate(float dt) {
    fExeTime += dt;
    fShooterTime += dt;
    if (fShooterTime >= skillCombat->bulletGap) {
        // Starting from 0 again drops what ran over the gap, so an update makes one turn at most,
        // however long it was.
        fShooterTime = 0;
        vDir = FromHeading(RandomHeading());
        Face(vDir);
        SetPosition(Caster().Position());
        AudioMgr::PlaySFX2D(AudioKey::YeDanPenSheQi1);
        Particles::PlayAll(*objEff);
    }
    if (fExeTime >= fDuration)
        OnFlyingComplete();
}

void BulletYeDanPenSheQi_Mo::Bind(Binder& layout) {
    layout.Field("objEff", objEff);
    layout.Value("radius", radius);
}

void BulletYeDanPenSheQi_Mo::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    BeginFlight(info);
    AudioMgr::PlaySFX2D(AudioKey::YeDanPenSheQi6);
    // The scale sets the reach of the hits too: 0.5 + 0.2 + 1 gives 1.7, and with a `radius` of 2
    // the cloud then hits within 3.4.
    GetNode().SetScale(skillCombat->harmRge + Caster().baseProperty.fAtkDistance + 1);
    fDuration = SkillDuration();
    fHitInterval = 0;
}

void BulletYeDanPenSheQi_Mo::IUpdate(float dt) {
    fExeTime += dt;
    fHitInterval += dt;
    fShooterTime += dt;
    if (fShooterTime >= skillCombat->bulletGap) {
        fShooterTime = 0;
        SetPosition(GetNewPos());
        AudioMgr::PlaySFX2D(AudioKey::YeDanPenSheQi6);
        Particles::PlayAll(*objEff);
    }
    // Comes after the jump, so a hit due in the same update lands at the new place.
    if (fHitInterval >= skillCombat->effInterval1) {
        fHitInterval = 0;
        HitEnemies(Position(), radius * GetNode().Scale().x, arrHitExp);
    }
    if (fExeTime >= fDuration)
        OnFlyingComplete();
}

Vec2 BulletYeDanPenSheQi_Mo::GetNewPos() const {
    return RandomPointOnScreen(Caster().Position(), RandomHeading(), skillCombat->atkDistance);
}

} // namespace kestrun
