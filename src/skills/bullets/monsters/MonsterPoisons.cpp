/*
 * Runs two ground poisons, a still pool and a trail dropped behind a moving monster. Both begin
 * with Spill, which sets the layer mask that Sting later searches with, and both count their time
 * in Age. The pool has one strike timer for its single circle. The trail keeps a list of puddles,
 * each with its own time left and its own strike timer.
 */
#include "skills/bullets/monsters/MonsterPoisons.h"

#include "engine/base/Strings.h"
#include "engine/physics/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "fight/actors/ActorPlayer.h"

namespace kestrun {
namespace {

/// Poison dries up during its last seconds.
constexpr float dryingTime = 0.25f;

} // namespace

REGISTER_CLASS(Bullet_M_SiWangFangDu);
REGISTER_CLASS(Bullet_M_XingZouFangDu);

float MonsterPoison::Wetness() const {
    // Stays at 1 until 0.25 seconds are left, since larger ratios are clamped. With 0.125 seconds
    // left it is 0.5.
    return Clamp01((skillCombat->duration - fExeTime) / dryingTime);
}

void MonsterPoison::Spill(const ExeActionInfoPtr& info) {
    BeginFlight(info);
    playerLayer = Physics::Mask(ActorPlayer::physicsLayer);
}

void MonsterPoison::Age(float dt) {
    fExeTime += dt;
    if (fExeTime >= skillCombat->duration)
        OnFlyingComplete();
}

void Bullet_M_SiWangFangDu::Bind(Binder& layout) {
    layout.Value("radius", radius);
    layout.Field("puddle", puddle);
}

void Bullet_M_SiWangFangDu::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    Spill(info);
    GetNode().SetScale(skillCombat->harmRge);
    puddle->SetAlpha(1);
    // The timer starts full, so the first update already strikes.
    fCurCheckHitTime = skillCombat->bulletGap;
}

void Bullet_M_SiWangFangDu::IUpdate(float dt) {
    Age(dt);
    puddle->SetAlpha(Wetness());
    fCurCheckHitTime += dt;
    if (fCurCheckHitTime >= skillCombat->bulletGap) {
        Sting(Position(), radius * skillCombat->harmRge);
        fCurCheckHitTime = 0;
    }
}

void Bullet_M_XingZouFangDu::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    Spill(info);
    const std::vector<std::string> times = skillCombat->Parameters();
    // The three numbers are read by position, and `at` throws if the skill gives fewer.
    fKeepTime = ParseFloat(times.at(0));
    fGeneraTime = ParseFloat(times.at(1));
    fHitCheckTime = ParseFloat(times.at(2));
    // IUpdate ends the trail once the caster's number differs from this one, even if the caster is
    // not dead.
    casterLife = Caster().life;
    points.clear();
    DropPoint();
}

void Bullet_M_XingZouFangDu::DropPoint() {
    points.push_back({Caster().Position(), fKeepTime});
    fCurGeneraTime = 0;
}

void Bullet_M_XingZouFangDu::IUpdate(float dt) {
    if (Caster().bDeath || Caster().life != casterLife)
        return OnFlyingComplete();
    Age(dt);
    fCurGeneraTime += dt;
    if (fCurGeneraTime >= fGeneraTime)
        DropPoint();
    for (PointInfo& point : points) {
        // A new puddle starts at 0, which is not below 0, so its first strike comes an update
        // later, once `dt` has been taken off.
        if (point.fHitCheckTime < 0) {
            Sting(point.pos, RadiusOf(point));
            point.fHitCheckTime = fHitCheckTime;
        }
        point.fLifeTime -= dt;
        point.fHitCheckTime -= dt;
    }
    // Removal waits until the loop is over, as erasing inside it would upset the iteration. It
    // also keeps a puddle with negative time, and so a negative radius, from reaching the next
    // Sting.
    std::erase_if(points, [](const PointInfo& point) { return point.fLifeTime < 0; });
}

} // namespace kestrun
