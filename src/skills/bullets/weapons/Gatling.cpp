/*
 * Fires a gatling in two forms. In the first, the shooter sweeps a target zone around its caster
 * and sends shells from the caster to spots in that zone; the shells follow a curved path and hit
 * when they land. In the other, a single zone strikes everything inside it at intervals and
 * rattles on a repeating timer. The shooter borrows its target zone from the pool and gives it
 * back when it ends.
 */
#include "skills/bullets/weapons/Gatling.h"

#include "engine/routines/Invocations.h"
#include "engine/scene/Binder.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorBase.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/audio/AudioMgr.h"
#include "skills/Heading.h"
#include "skills/bullets/BulletMgr.h"

namespace kestrun {
namespace {

/// The seconds for which a gatling outstays its last shot.
constexpr float spinDownTime = 0.5f;
/// A shell this near to a point of its path makes for the next.
constexpr float pointReach = 0.5f;
/// Seconds between two sounds of a zone.
constexpr float rattleInterval = 0.13f;

void BindChoices(Binder& layout, std::string_view id, std::vector<Ref<Node>>& choices) {
    layout.Fields(id, choices);
    // DrawAnother leaves out the previous choice, so with a single node there would be nothing
    // left to draw.
    if (choices.size() < 2)
        throw std::runtime_error("a gatling needs at least two nodes named " + std::string(id));
}

/// Draws any choice but the last one, and remembers it.
Vec2 DrawAnother(const std::vector<Ref<Node>>& choices, int& last) {
    const int drawn = Random::Index(choices.size() - 1);
    // Skips over the last choice without drawing again. With four choices and a `last` of 1, the
    // draws 0, 1 and 2 become 0, 2 and 3.
    last = drawn < last ? drawn : drawn + 1;
    return choices[last]->WorldPosition();
}

Vec2 quardaticBezier(std::span<const Vec2, 3> points, float t) {
    // Blends along both legs and then between the two results. The curve starts at the first point
    // and ends at the third, and is only pulled towards the second.
    return Lerp(Lerp(points[0], points[1], t), Lerp(points[1], points[2], t), t);
}

Vec2 cubicBezier(std::span<const Vec2, 4> points, float t) {
    return Lerp(quardaticBezier(points.first<3>(), t), quardaticBezier(points.last<3>(), t), t);
}

} // namespace

REGISTER_CLASS(GatlingZone);
REGISTER_CLASS(BulletJiaTeLinShooter);
REGISTER_CLASS(BulletJiaTeLin);
REGISTER_CLASS(BulletJiaTeLin_Xian);

void GatlingZone::Bind(Binder& layout) {
    layout.Value("radius", radius);
    BindChoices(layout, "spot", spots);
}

void BulletJiaTeLinShooter::Bind(Binder& layout) {
    layout.Value("objFlying", objFlying);
    layout.Value("objTargetZone", objTargetZone);
    BindChoices(layout, "traCtr", traCtr);
}

void BulletJiaTeLinShooter::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    BeginFlight(info);
    // Starts empty, so the first volley comes after one `bulletGap` of turning.
    fInvaterTime = 0;
    fShootAngle = Caster().vForward.x > 0 ? 270 : 90;
    GetNode().SetWorldRotation(-fShootAngle);
    fSpeed = SkillSpeed();
    fDuration = SkillDuration();
}

void BulletJiaTeLinShooter::IUpdate(float dt) {
    // Once the duration is over, the gun neither turns nor fires, and just stays for
    // `spinDownTime`.
    if (fExeTime < fDuration) {
        fShootAngle += fSpeed * dt;
        Aim();
        fInvaterTime += dt;
        if (fInvaterTime >= skillCombat->bulletGap)
            FireVolley();
    }
    fExeTime += dt;
    if (fExeTime >= fDuration + spinDownTime)
        OnFlyingComplete();
}

void BulletJiaTeLinShooter::Aim() {
    // The zone is fetched at the first aim and kept until OnFlyingComplete, so its scale is set
    // once for the whole flight.
    if (!objZone) {
        objZone = ObjectPoolMgr::Instance().GetObject(objTargetZone).Get<GatlingZone>();
        objZone->GetNode().SetParent(Caster().GetNode());
        objZone->GetNode().SetScale(SkillScale());
    }
    GetNode().SetWorldRotation(-fShootAngle);
    // Worked out afresh in each update from the caster's position, so the zone stays `atkDistance`
    // away from a moving caster.
    objZone->GetNode().SetWorldPosition(Caster().Position() + FromHeading(fShootAngle) * skillCombat->atkDistance);
    objZone->GetNode().SetWorldRotation(180 - fShootAngle);
}

void BulletJiaTeLinShooter::FireVolley() {
    fInvaterTime = 0;
    AudioMgr::PlaySFX2D(AudioKey::JiaTeLin, true);
    for (int i = 0, count = SkillCount(); i < count; ++i) {
        auto& shell =
            BulletMgr::Instance()->GenarateBullet(objFlying, Caster().Position()).GetNode().Get<BulletJiaTeLin>();
        // Must be set before OnStartFly, which builds the whole path from `control`.
        shell.control = DrawAnother(traCtr, beforCtrl);
        shell.fRadius = objZone->radius * objZone->GetNode().Scale().x;
        shell.OnStartFly(exeActionInfo, {.point = DrawAnother(objZone->spots, beforTarget)});
    }
}

void BulletJiaTeLinShooter::OnFlyingComplete() {
    // Emptying `objZone` first means that a zone goes back to the pool once, and that the next
    // flight fetches a new one. If the gun never aimed, there is nothing to return.
    if (const Ref<GatlingZone> zone = std::exchange(objZone, {}))
        ObjectPoolMgr::Instance().SetObject(objTargetZone, zone->GetNode());
    WeaponBullet::OnFlyingComplete();
}

void BulletJiaTeLin::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    BeginFlight(info);
    fSpeed = SkillSpeed();
    nextPoint = 0;
    // The points are relative to the caster. IUpdate adds the caster's current position again, so
    // the whole path moves along with the caster.
    const std::array points{Vec2{}, control - Caster().Position(), o.point - Caster().Position()};
    float distances = 0;
    for (int i = 0; i <= accuracy; ++i) {
        path[i] = formula(points, static_cast<float>(i) / accuracy);
        distances += path[i].Length();
    }
    fFlyTime = distances / fSpeed;
}

Vec2 BulletJiaTeLin::formula(std::span<const Vec2> points, float t) {
    // The number of points picks the curve: three make a quadratic one and four a cubic one. Any
    // other number gives a zero vector.
    if (points.size() == 3)
        return quardaticBezier(points.first<3>(), t);
    return points.size() == 4 ? cubicBezier(points.first<4>(), t) : Vec2{};
}

void BulletJiaTeLin::IUpdate(float dt) {
    fFlyTime -= dt;
    fExeTime += dt;
    // The shell lands when its time runs out or its points are used up, whichever comes first.
    // This test must stay ahead of the access to `path[nextPoint]`, which would otherwise run past
    // the end.
    if (fFlyTime <= 0 || nextPoint == path.size()) {
        HitEnemies(Position(), fRadius, arrHitExp);
        return OnFlyingComplete();
    }
    const Vec2 goal = Caster().Position() + path[nextPoint];
    vDir = (goal - Position()).Normalized();
    SetPosition(Position() + vDir * fSpeed * dt);
    Face(vDir);
    if (Distance(Position(), goal) < pointReach)
        ++nextPoint;
}

void BulletJiaTeLin_Xian::Bind(Binder& layout) {
    layout.Value("radius", radius);
}

void BulletJiaTeLin_Xian::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    BeginFlight(info);
    GetNode().SetScale(SkillScale());
    // Starts full, so the zone strikes in its first update.
    fHitGap = skillCombat->bulletGap;
    fDuration = SkillDuration();
    Invocations::InvokeRepeating(rattleInterval, rattleInterval, {this, &BulletJiaTeLin_Xian::FSX1});
}

void BulletJiaTeLin_Xian::IUpdate(float dt) {
    fExeTime += dt;
    fHitGap += dt;
    if (fHitGap >= skillCombat->bulletGap) {
        // `radius` is meant for a scale of 1, so it is multiplied by the node's scale to match
        // what is seen.
        HitEnemies(Position(), radius * GetNode().Scale().x, arrHitExp);
        fHitGap = 0;
    }
    if (fExeTime >= fDuration)
        OnFlyingComplete();
}

void BulletJiaTeLin_Xian::OnFlyingComplete() {
    // The repeating timer does not depend on IUpdate, so without this FSX1 would go on being
    // called after the zone has ended.
    Invocations::Cancel(this);
    WeaponBullet::OnFlyingComplete();
}

void BulletJiaTeLin_Xian::FSX1() {
    // A beat that falls within a pause is skipped, not made up for later.
    if (!UpdateMgr::bIsPause())
        AudioMgr::PlaySFX2D(AudioKey::JiaTeLin, true);
}

} // namespace kestrun
