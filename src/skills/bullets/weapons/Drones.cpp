/*
 * Flies two armed drones. The hover drone rides on its caster: Work watches a timer and starts the
 * Shooter routine, which fires one volley after another and can stretch over many updates. The
 * buzz bomber is an ordinary bullet with a lifetime, and does all its work in IUpdate: it drifts,
 * turns its aim, shoots and, at the top level, explodes.
 */
#include "skills/bullets/weapons/Drones.h"

#include "engine/app/Random.h"
#include "engine/scene/Binder.h"
#include "fight/UpdateMgr.h"
#include "frame/audio/AudioMgr.h"
#include "skills/Heading.h"
#include "skills/SkillMgr.h"

namespace kestrun {
namespace {

// The hover drone's volleys. Its last form turns each by `vortexTurn` degrees more than the one before.
constexpr int plainVolley = 4;
constexpr int evolvedVolley = 8;
constexpr int diagonal = 45;
constexpr int vortexTurn = 6;

// The buzz bomber, in units, degrees and seconds.
constexpr float driftSpeed = 1;
constexpr float aimSpeed = 200;
constexpr float loopRadius = 0.5f;
constexpr float blastRadius = 1.5f;
constexpr float blastInterval = 2;

} // namespace

REGISTER_CLASS(BulletXuanTingWuRenJi);
REGISTER_CLASS(BulletZiBaoWuRenJi);

void BulletXuanTingWuRenJi::Bind(Binder& layout) {
    layout.Value("objPuTong", bullets[0]);
    layout.Value("objXian", bullets[1]);
    layout.Value("objMo", bullets[2]);
    layout.Field("objPuTongJi", looks[0]);
    layout.Field("objXianJI", looks[1]);
    layout.Field("objMoJI", looks[2]);
    // Looks inside the looks, so the fields above must be bound first.
    for (int form = 0; form < formCount; ++form)
        muzzles[form] = looks[form]->At("muzzle");
}

void BulletXuanTingWuRenJi::UpdateCD() {
    bc = SkillCount();
    // A period is never shorter than the burst itself. With 8 volleys 0.2 seconds apart it is at
    // least 1.6 seconds, even if the skill's cool-down is 1.
    cd = std::max(skillCombat->bulletGap * static_cast<float>(bc), SkillMgr::GetSkillCD(Caster(), *skillCombat));
    fShooter = cd;
}

void BulletXuanTingWuRenJi::Work(float dt) {
    // `bShotting` keeps two bursts from overlapping when one overruns its period, as it may when a
    // pause holds it up.
    if (fShooter >= cd && !bShotting) {
        UpdateCD();
        StartRoutine(Shooter());
        // Must come after UpdateCD, which fills the timer. Otherwise the next burst would start as
        // soon as this one ended.
        fShooter = 0;
    }
    fShooter += dt;
}

Routine BulletXuanTingWuRenJi::Shooter() {
    bShotting = true;
    for (int volley = 1; volley <= bc; ++volley) {
        // Holds back the next volley, frame by frame, for as long as the game is paused.
        while (UpdateMgr::bIsPause())
            co_await Wait::Frame();
        FireVolley(volley);
        co_await Wait::Seconds(skillCombat->bulletGap);
        // A follower's window may close in mid-burst. The routine then drops the remaining volleys
        // but still clears `bShotting`, without which no burst could start again.
        if (IsSpent())
            break;
    }
    bShotting = false;
}

void BulletXuanTingWuRenJi::FireVolley(int volley) {
    const int count = skillCombat->level == SkillCombat::xianLevel ? evolvedVolley : plainVolley;
    const int turn = skillCombat->level == SkillCombat::moLevel ? vortexTurn * volley : 0;
    for (int i = 1; i <= count; ++i) {
        // Four shots give 135, 225, 315 and 45 degrees, the last being 405 wrapped round. At
        // `moLevel` the first volley adds 6 to each and the second 12, so the pattern turns during
        // a burst.
        const int heading = (360 / count * i + diagonal + turn) % 360;
        Shoot(bullets[Form()], muzzles[Form()]->WorldPosition(), static_cast<float>(heading));
    }
    AudioMgr::PlaySFX2D(AudioKey::XuanTingWuRenJi, true);
}

void BulletZiBaoWuRenJi::Bind(Binder& layout) {
    layout.Value("objBullet", objBullet);
    layout.Field("traFirePos", traFirePos);
    layout.Field("hull", hull);
    effectPlayInfo.Bind(layout, "effectPlayInfo");
}

void BulletZiBaoWuRenJi::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Launch(info);
    vDir = o.direction;
    bAudio = !o.silent;
    fBoom = 0;
    fBulletAngle = static_cast<float>(Random::Range(0, 360));
    fDuration = SkillDuration();
    // The first shot is due at once, whereas the first explosion waits a full `blastInterval`.
    fShooter = skillCombat->bulletGap;
    hull->SetScale({vDir.x < 0 ? -1.f : 1.f, 1});
    PlaceHull();
}

void BulletZiBaoWuRenJi::IUpdate(float dt) {
    SetPosition(Position() + vDir * driftSpeed * dt);
    fExeTime += dt;
    // At 200 degrees a second a full turn takes 1.8 seconds. The same angle places the hull on its
    // loop and aims the shots.
    fBulletAngle = std::fmod(fBulletAngle + aimSpeed * dt, 360.f);
    PlaceHull();
    if (fShooter >= skillCombat->bulletGap) {
        Shoot(objBullet, traFirePos->WorldPosition(), fBulletAngle);
        if (bAudio)
            AudioMgr::PlaySFX2D(AudioKey::ZiBaoWuRenJi, true);
        fShooter = 0;
    }
    fShooter += dt;
    fBoom += dt;
    if (fBoom >= blastInterval && skillCombat->level == SkillCombat::moLevel)
        Boom();
    if (fExeTime >= fDuration)
        OnFlyingComplete();
}

// Drones of one shot often share a course. Each flies a small loop with its own aim, or they would look like one.
void BulletZiBaoWuRenJi::PlaceHull() {
    hull->SetPosition(FromHeading(fBulletAngle) * loopRadius);
}

void BulletZiBaoWuRenJi::Boom() {
    fBoom = 0;
    EffectMgr::PlayEffect(effectPlayInfo, GetNode());
    // This radius is fixed and does not grow with the skill's scale.
    HitEnemies(Position(), blastRadius, arrHitExp);
}

} // namespace kestrun
