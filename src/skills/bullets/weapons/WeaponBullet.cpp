/*
 * Gives weapon bullets a common start, the skill's figures for their caster, and ways to hit an
 * area or fire further bullets. Launch also loads the penetration count; a bullet that calls
 * BeginFlight alone goes without that step.
 */
#include "skills/bullets/weapons/WeaponBullet.h"

#include "engine/physics/Shape.h"
#include "skills/Heading.h"
#include "skills/SkillMgr.h"
#include "skills/bullets/BulletMgr.h"

namespace kestrun {

void WeaponBullet::Launch(const ExeActionInfoPtr& info) {
    BeginFlight(info);
    iPenetrateCount = SkillMgr::GetBulletPenetrateCount(Caster(), *skillCombat);
}

int WeaponBullet::SkillCount() const {
    return SkillMgr::GetBulletNum(Caster(), *skillCombat);
}

float WeaponBullet::SkillSpeed() const {
    return SkillMgr::GetBulletSpeed(Caster(), *skillCombat);
}

float WeaponBullet::SkillDuration() const {
    return SkillMgr::GetSkillDuration(Caster(), *skillCombat);
}

float WeaponBullet::SkillScale() const {
    return SkillMgr::GetSkillScale(Caster(), *skillCombat);
}

void WeaponBullet::HitEnemies(Vec2 centre, float radius, std::span<Ref<Shape>> buffer) {
    HitArea(centre, radius, exeActionInfo->iEnemyLayerMask, buffer);
}

void WeaponBullet::Shoot(const std::string& bullet, Vec2 position, float heading) const {
    // The new bullet gets an info of its own with the same skill, `self` and enemy mask, so what
    // its flight changes there, such as `fWCLYRunAngle`, doesn't reach this bullet's.
    const auto context = std::make_shared<ExeActionInfo>();
    context->skillInfo = {exeActionInfo->skillInfo.exeSkill, exeActionInfo->skillInfo.self, {}};
    context->iEnemyLayerMask = exeActionInfo->iEnemyLayerMask;
    BulletMgr::Instance()->GenarateBullet(bullet, position).OnStartFly(context, {.direction = FromHeading(heading)});
}

void ContactBullet::OnTriggerEnter(Shape& other) {
    OnHit(other.GetNode(), runsEffects);
}

} // namespace kestrun
