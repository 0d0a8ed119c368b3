/*
 * Carries arrows and shurikens through flights that can change course. Launching stores the
 * skill's speed and duration and sets the first course; each update then moves the body and checks
 * whether the flight is over. Contacts, and for arrows also the screen's edges, can set a new
 * course. SetDir makes each change, so that the direction, the facing and the point where the leg
 * began stay in step.
 */
#include "skills/bullets/weapons/RicochetBullets.h"

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Binder.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "frame/audio/AudioMgr.h"
#include "skills/Targeting.h"

namespace kestrun {
namespace {

/// The seconds after a bounce in which an arrow passes through everything, so that it can get clear.
constexpr float bounceRest = 0.3f;

} // namespace

REGISTER_CLASS(BulletGongJian);
REGISTER_CLASS(BulletShouLiJian);

void RicochetBullet::Bind(Binder& layout) {
    layout.Field(".", rb);
}

void RicochetBullet::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Launch(info);
    speed = SkillSpeed();
    fDuration = SkillDuration();
    SetDir(o.direction);
}

void RicochetBullet::Fly(float dt) {
    rb->MoveBy(vDir * speed * dt);
    fExeTime += dt;
}

void RicochetBullet::SetDir(Vec2 direction) {
    vDir = direction;
    vFlyPos = Position();
    Face(vDir);
}

void RicochetBullet::Reflect(Vec2 normal) {
    SetDir(vDir - normal * 2 * Dot(vDir, normal));
}

bool RicochetBullet::BounceOff(const Shape& wall) {
    if (!wall.HasTag(wallTag))
        return false;
    Reflect((Position() - wall.ClosestPoint(Position())).Normalized());
    return true;
}

void BulletGongJian::Bind(Binder& layout) {
    RicochetBullet::Bind(layout);
    layout.Value("iEndType", iEndType);
}

void BulletGongJian::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    RicochetBullet::OnStartFly(info, o);
    AudioMgr::PlaySFX2D(AudioKey::GongJian, true);
    runsEffects = o.enhanced;
}

void BulletGongJian::IUpdate(float dt) {
    Fly(dt);
    fChangeDir += dt;
    // The time runs over the whole flight, while the distance starts again at each bounce, because
    // SetDir moves `vFlyPos`.
    if ((iEndType == ByTime && fExeTime >= fDuration) ||
        (iEndType == ByDistance && Distance(Position(), vFlyPos) >= skillCombat->atkDistance))
        return OnFlyingComplete();
    if (CanBounce())
        BounceOffEdges();
}

bool BulletGongJian::CanBounce() const {
    return skillCombat->skillType == SkillCombat::Reflecting && fChangeDir > bounceRest;
}

void BulletGongJian::BounceOffEdges() {
    const Vec2 position = Position();
    const Vec2 inside = ClampedTo(ScreenBox(GameMgr::Instance().actorPlayer->Position()), position);
    if (inside == position)
        return;
    // Back inside first, as SetDir takes the start of the new leg from the position. In a corner
    // both reflections apply, the second to the result of the first, so (0.6, 0.8) turns into
    // (-0.6, -0.8).
    rb->SetPosition(inside);
    if (inside.x != position.x)
        Reflect({1, 0});
    if (inside.y != position.y)
        Reflect({0, 1});
    fChangeDir = 0;
}

void BulletGongJian::OnTriggerEnter(Shape& other) {
    // The hit doesn't wait for the rest after a bounce; just the next reflection does.
    ContactBullet::OnTriggerEnter(other);
    if (CanBounce() && BounceOff(other))
        fChangeDir = 0;
}

void BulletShouLiJian::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    RicochetBullet::OnStartFly(info, o);
    AudioMgr::PlaySFX2D(AudioKey::ShouLiJian);
}

void BulletShouLiJian::IUpdate(float dt) {
    Fly(dt);
    if (fExeTime >= fDuration)
        OnFlyingComplete();
}

void BulletShouLiJian::OnTriggerEnter(Shape& other) {
    const std::optional<DamageInfo> hit = OnHit(other.GetNode());
    const bool retargets = skillCombat->skillType == SkillCombat::Retargeting;
    if (retargets && hit && Retarget(*hit))
        return;
    // A retargeting shuriken gets here when the contact was no hit or there was nobody to turn to,
    // and then rebounds from walls like a reflecting one.
    if (retargets || skillCombat->skillType == SkillCombat::Reflecting)
        BounceOff(other);
}

bool BulletShouLiJian::Retarget(const DamageInfo& hit) {
    const Ref<ActorBase> next = NearestEnemyOnScreen(*exeActionInfo);
    if (!next)
        return false;
    SetDir((next->Position() - Position()).Normalized());
    if (skillCombat->level == SkillCombat::xianLevel)
        Splash::Of(*skillCombat).Spread(*exeActionInfo, *hit.receiver, hit.fDamage, arrHitDeath);
    return true;
}

} // namespace kestrun
