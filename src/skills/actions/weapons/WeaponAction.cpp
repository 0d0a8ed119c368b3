/*
 * Turns a weapon's settings into bullets that `BulletMgr` supplies. An action asks for the count
 * and the enhanced index, spaces its bullets with `Stagger`, and starts each through `Release`,
 * which ends in `ReleaseAt`. `Mount` takes a separate path, for objects that travel with the
 * caster.
 */
#include "skills/actions/weapons/WeaponAction.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "fight/actors/ActorBase.h"
#include "skills/Heading.h"
#include "skills/SkillMgr.h"
#include "skills/bullets/BulletMgr.h"

namespace kestrun {
namespace {

/// The `touchType1` of a weapon whose shots may hold an enhanced bullet.
constexpr std::string_view enhancingTouch = "2";

} // namespace

void WeaponAction::Bind(Binder& asset) {
    asset.Value("objFlying", objFlying);
    // Set before the second read, so that the plain template serves where the asset names no
    // enhanced one.
    objFlyingXian = objFlying;
    asset.Value("objFlyingXian", objFlyingXian);
}

int WeaponAction::BulletCount(const ExeActionInfo& shot) const {
    return SkillMgr::GetBulletNum(shot.Caster(), Skill());
}

// Rolls for each bullet in turn and stops at the first success, so a shot has at most one enhanced
// bullet and a larger count makes one likelier. A `touchPro1` of 0.25 gives 25, which beats a roll
// of 24 but not one of 25. The -1 matches no bullet index.
int WeaponAction::DrawEnhanced(int count) const {
    if (Skill().touchType1 != enhancingTouch)
        return -1;
    const float percent = ParseFloat(Skill().touchPro1) * 100;
    for (int i = 0; i < count; ++i) {
        if (percent > static_cast<float>(Random::Range(0, 100)))
            return i;
    }
    return -1;
}

void WeaponAction::Stagger(const ExeActionInfoPtr& shot, int index, std::function<void()> step) const {
    // The delay counts from this call, not from the bullet before: with a gap of 0.1, index 3
    // waits 0.3 seconds.
    Later(shot, Skill().bulletGap * static_cast<float>(index), std::move(step));
}

void WeaponAction::Release(const ExeActionInfoPtr& shot, const FlyArgs& values) const {
    ReleaseAt(shot, shot->Caster().Position(), values);
}

void WeaponAction::ReleaseAt(const ExeActionInfoPtr& shot, Vec2 position, const FlyArgs& values) const {
    BulletMgr::Instance()
        ->GenarateBullet(values.enhanced ? objFlyingXian : objFlying, position)
        .OnStartFly(shot, values);
}

void WeaponAction::Mount(const ExeActionInfoPtr& shot, Vec2 offset) const {
    ActorBase& caster = shot->Caster();
    FlyingObject& mounted = BulletMgr::Instance()->GenarateBullet(objFlying, caster.Position() + offset);
    // Moved from the manager's node to the caster before the start, so `OnStartFly` already finds
    // it there. It is then destroyed along with the caster, and `BulletMgr::IUpdate` drops the
    // dead reference.
    mounted.GetNode().SetParent(caster.GetNode(), true);
    mounted.OnStartFly(shot, {.angle = HeadingOf(caster.vForward)});
}

} // namespace kestrun
