/*
 * Moves the shots that monsters throw and decides when they end. Launch notes the start point,
 * direction and speed, and the shared IUpdate then moves the shot until it is `atkDistance` away
 * and calls OnReachEnd. The barrage shot uses this as it is, the cleaver overrides OnReachEnd to
 * burst, and the homing shot adjusts its direction before handing over to the shared update.
 */
#include "skills/bullets/monsters/MonsterShots.h"

#include "engine/physics/Shape.h"
#include "fight/actors/ActorPlayer.h"
#include "skills/Heading.h"
#include "skills/SkillMgr.h"
#include "skills/bullets/BulletMgr.h"

namespace kestrun {
namespace {

constexpr float smallCleaverScale = 0.7f;
/// Of its reach.
constexpr float homingShare = 0.5f;
/// A homing shot this near its target flies straight on, so it can be sidestepped.
constexpr float homingCutOff = 1;

} // namespace

REGISTER_CLASS(Bullet_M_DanMu);
REGISTER_CLASS(Bullet_M_CaiDaoXuanZhuan);
REGISTER_CLASS(Bullet_M_GenZong);

void MonsterShot::Launch(const ExeActionInfoPtr& info, Vec2 direction) {
    BeginFlight(info);
    vDir = direction;
    speed = skillCombat->bulletSpeed;
    vFlyPos = Position();
}

void MonsterShot::IUpdate(float dt) {
    SetPosition(Position() + vDir * speed * dt);
    fExeTime += dt;
    // This is the straight distance from the start, not the length of the path, so a homing shot
    // that curves may travel further than `atkDistance` before it ends.
    if (DistanceFlown() >= skillCombat->atkDistance)
        OnReachEnd();
}

void MonsterShot::OnTriggerEnter(Shape& other) {
    if (other.HasTag(ActorPlayer::tag))
        OnHit(other.GetNode());
}

void Bullet_M_DanMu::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Launch(info, o.direction);
    Face(vDir);
}

void Bullet_M_CaiDaoXuanZhuan::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Launch(info, o.direction);
    bFather = o.splits;
}

void Bullet_M_CaiDaoXuanZhuan::OnReachEnd() {
    // Copies, as the pool may hand this very cleaver out again as one of its own children.
    const ExeActionInfoPtr info = exeActionInfo;
    const Vec2 centre = Position();
    // Read before OnFlyingComplete for the same reason as the copies above: once this cleaver is
    // reused, OnStartFly overwrites `bFather`.
    const int children = bFather ? skillCombat->atkNum : 0;
    OnFlyingComplete();
    for (int i = 0; i < children; ++i) {
        FlyingObject& child = BulletMgr::Instance()->GenarateBullet(info->objFly, centre);
        child.GetNode().SetScale(smallCleaverScale);
        child.OnStartFly(info, {.direction = FromHeading(static_cast<float>(i * RingStep(children)))});
    }
}

void Bullet_M_GenZong::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    target = o.target;
    bFollow = true;
    // Without a target the shot leaves on a random heading, and as IUpdate then never steers, it
    // keeps to it.
    Launch(info, target ? (target->Position() - Position()).Normalized()
                        : FromHeading(static_cast<float>(Random::Range(0, 360))));
    iPenetrateCount = SkillMgr::GetBulletPenetrateCount(Caster(), *skillCombat);
    // Must follow Launch, which sets the record's plain speed and would overwrite this one.
    speed = SkillMgr::GetBulletSpeed(Caster(), *skillCombat);
    Face(vDir);
}

void Bullet_M_GenZong::IUpdate(float dt) {
    // When the target dies, `vDir` keeps its last value and the shot flies straight on.
    if (bFollow && target && !target->bDeath)
        Steer();
    // Nothing sets `bFollow` again during the flight, so steering ends for good. With an
    // `atkDistance` of 10 that happens 5 units from the start.
    if (DistanceFlown() >= skillCombat->atkDistance * homingShare)
        bFollow = false;
    MonsterShot::IUpdate(dt);
}

void Bullet_M_GenZong::Steer() {
    const Vec2 way = target->Position() - Position();
    // Coming within one unit also ends the homing for good, even if the target then moves away.
    bFollow = way.Length() >= homingCutOff;
    if (bFollow) {
        vDir = way.Normalized();
        Face(vDir);
    }
}

} // namespace kestrun
