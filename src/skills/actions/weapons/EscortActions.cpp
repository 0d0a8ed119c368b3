/*
 * Surrounds the caster with companions. The force field and the drone are renewed rather than
 * doubled: UpgradeCarried looks for a living one among the caster's child nodes, and Mount runs
 * only if it finds none. The fires and the orbs are laid around the caster in one go, with no
 * delay between them.
 */
#include "skills/actions/weapons/EscortActions.h"

#include "engine/physics/Shape.h"
#include "engine/scene/Binder.h"
#include "fight/actors/ActorBase.h"
#include "skills/Heading.h"
#include "skills/bullets/BulletMgr.h"
#include "skills/bullets/weapons/BulletFangHuZhao.h"
#include "skills/bullets/weapons/Drones.h"

namespace kestrun {
namespace {

/// From the caster.
constexpr Vec2 dronePlace{1, 1};

/// Gives false if the caster carries no such companion.
template <class Companion>
bool UpgradeCarried(const ExeActionInfoPtr& shot) {
    for (const Node* child : shot->Caster().GetNode().Children()) {
        if (Companion* carried = child->TryGet<Companion>(); carried && carried->IsAlive()) {
            carried->Upgrade(shot);
            return true;
        }
    }
    return false;
}

} // namespace

REGISTER_CLASS(SkillAction_FangHuZhao);
REGISTER_CLASS(SkillAction_XuanTingWuRenJi);
REGISTER_CLASS(SkillAction_JiaTeLin);
REGISTER_CLASS(SkillAction_YeDanPenSheQi_Xian);
REGISTER_CLASS(SkillAction_HuoQiang);
REGISTER_CLASS(SkillAction_WanCiLingYu);

void SkillAction_FangHuZhao::Do(const ExeActionInfoPtr& exeInfo) {
    if (!UpgradeCarried<BulletFangHuZhao>(exeInfo))
        Mount(exeInfo);
}

void SkillAction_XuanTingWuRenJi::Do(const ExeActionInfoPtr& exeInfo) {
    if (!UpgradeCarried<BulletXuanTingWuRenJi>(exeInfo))
        Mount(exeInfo, dronePlace);
}

void SkillAction_JiaTeLin::Bind(Binder& asset) {
    // Fills the inherited `objFlying` from its own attribute and does not call WeaponAction::Bind,
    // so attributes read there are not read here.
    asset.Value("objShooter", objFlying);
}

void SkillAction_HuoQiang::Do(const ExeActionInfoPtr& exeInfo) {
    const Vec2 centre = exeInfo->Caster().Position();
    for (int i = 0, count = BulletCount(*exeInfo); i < count; ++i) {
        // Taken before its place is known, because the radius comes from the bullet's own shape.
        FlyingObject& fire = BulletMgr::Instance()->GenarateBullet(objFlying, centre);
        // The ring on which neighbours sit two radii apart along the arc. With a radius of 1 and
        // an `atkDistance` of 3, 6 fires need 1.91 and stay at 3, while 12 need 3.82 and move out.
        const float touching =
            fire.GetNode().Get<CircleShape>().radius * static_cast<float>(count) / std::numbers::pi_v<float>;
        const float heading = static_cast<float>(i * RingStep(count));
        fire.SetPosition(centre + FromHeading(heading) * std::max(touching, Skill().atkDistance));
        fire.OnStartFly(exeInfo, {});
    }
}

void SkillAction_WanCiLingYu::Do(const ExeActionInfoPtr& exeInfo) {
    exeInfo->fWCLYRunAngle = 0;
    // Three orbs get the angles 0, 120 and 240.
    for (int i = 0, count = BulletCount(*exeInfo); i < count; ++i)
        Release(exeInfo, {.angle = 360.f / static_cast<float>(count) * static_cast<float>(i), .index = i});
}

} // namespace kestrun
