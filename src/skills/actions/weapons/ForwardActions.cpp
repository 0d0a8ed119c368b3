/*
 * Fires the weapons that go by the way their caster faces. Where releases are staggered, the
 * facing is read inside the delayed call, so a caster that turns also turns the shots still to
 * come. Bind reads the flags and angles that shape each attack. Bullets that need their own key,
 * scale or silence are taken from BulletMgr directly instead of through Release.
 */
#include "skills/actions/weapons/ForwardActions.h"

#include "engine/scene/Binder.h"
#include "fight/actors/ActorBase.h"
#include "frame/audio/AudioMgr.h"
#include "skills/Heading.h"
#include "skills/SkillMgr.h"
#include "skills/bullets/BulletMgr.h"

namespace kestrun {
namespace {

/// How far each part of a shot's direction may be off.
constexpr float scatter = 0.2f;

Vec2 AttackDirection(const ExeActionInfo& shot) {
    return SkillMgr::GetAtkDir(shot.Caster().vForward, shot.Skill());
}

} // namespace

REGISTER_CLASS(SkillAction_KuWu);
REGISTER_CLASS(SkillAction_DianCiQiang);
REGISTER_CLASS(SkillAction_DianCiQiang_Mo);
REGISTER_CLASS(SkillAction_ZhanFu_Mo);
REGISTER_CLASS(SkillAction_ShuangJieGun);

void SkillAction_KuWu::Bind(Binder& asset) {
    WeaponAction::Bind(asset);
    asset.Value("bMo", bMo);
}

void SkillAction_KuWu::Do(const ExeActionInfoPtr& exeInfo) {
    if (bMo)
        return Mount(exeInfo);
    const int count = BulletCount(*exeInfo);
    // Drawn once per salvo, so no more than one of its shots is enhanced.
    const int enhanced = DrawEnhanced(count);
    for (int i = 0; i < count; ++i) {
        Stagger(exeInfo, i, [=, this] {
            Release(exeInfo, {.direction = Jittered(AttackDirection(*exeInfo), scatter), .enhanced = i == enhanced});
        });
    }
}

void SkillAction_DianCiQiang::Bind(Binder& asset) {
    WeaponAction::Bind(asset);
    asset.Value("bMo", bMo);
    asset.Value("bXian", bXian);
}

void SkillAction_DianCiQiang::Do(const ExeActionInfoPtr& exeInfo) {
    if (bMo)
        Mount(exeInfo);
    if (bXian) {
        const Vec2 forward = exeInfo->Caster().vForward;
        // One shot ahead and one behind, at once and whatever BulletCount would give.
        Release(exeInfo, {.direction = forward, .enhanced = true});
        Release(exeInfo, {.direction = -forward, .enhanced = true});
        return;
    }
    const int count = BulletCount(*exeInfo);
    for (int i = 0; i < count; ++i) {
        Stagger(exeInfo, i, [=, this] {
            const Vec2 aim = AttackDirection(*exeInfo);
            // A lone shot flies true; with more, the first is scattered as well.
            Release(exeInfo, {.direction = count == 1 ? aim : Jittered(aim, scatter)});
        });
    }
}

void SkillAction_DianCiQiang_Mo::Bind(Binder& asset) {
    WeaponAction::Bind(asset);
    asset.Value("objFlying1", objFlying1);
    asset.Value("fBulletCount", fBulletCount);
    asset.Value("fBulletAngel", fBulletAngel);
}

void SkillAction_DianCiQiang_Mo::Do(const ExeActionInfoPtr& exeInfo) {
    Stagger(exeInfo, 0, [=, this] { FireFan(exeInfo, objFlying); });
    // The second fan has its own bolt and aims afresh when its turn comes.
    Stagger(exeInfo, 1, [=, this] { FireFan(exeInfo, objFlying1); });
}

void SkillAction_DianCiQiang_Mo::FireFan(const ExeActionInfoPtr& exeInfo, const std::string& bolt) const {
    // One sound serves the whole fan, as the bolts are launched silent.
    AudioMgr::PlaySFX2D(AudioKey::DianGuangQiang, true);
    // With 5 bolts and 10 degrees between them, the headings run from the aim minus 25 to the aim
    // plus 15.
    const float first = HeadingOf(AttackDirection(*exeInfo)) - static_cast<float>(fBulletCount) * fBulletAngel / 2;
    for (int i = 0; i < fBulletCount; ++i) {
        const Vec2 direction = FromHeading(first + fBulletAngel * static_cast<float>(i));
        FlyingObject& flying = BulletMgr::Instance()->GenarateBullet(bolt, exeInfo->Caster().Position());
        flying.OnStartFly(exeInfo, {.direction = direction, .silent = true});
    }
}

void SkillAction_ZhanFu_Mo::Bind(Binder& asset) {
    WeaponAction::Bind(asset);
    asset.Value("fSL", fSL);
    asset.Value("fSR", fSR);
    asset.Value("fSL1", fSL1);
    asset.Value("fSR2", fSR2);
    asset.Value("fDistance", fDistance);
}

void SkillAction_ZhanFu_Mo::Do(const ExeActionInfoPtr& exeInfo) {
    for (int i = 0, count = BulletCount(*exeInfo); i < count; ++i) {
        Stagger(exeInfo, i, [=, this] {
            // The numbered angles give the starting points, the plain ones the flight.
            ThrowAxe(exeInfo, fSL1, fSL);
            ThrowAxe(exeInfo, fSR2, fSR);
        });
    }
}

// Both angles are subtracted from the heading 90 degrees past the facing, so 90 means straight
// ahead and 0 that side itself. The start lies `fDistance` from the caster, and the flight's
// heading does not depend on it.
void SkillAction_ZhanFu_Mo::ThrowAxe(const ExeActionInfoPtr& exeInfo, float startAngle, float flightAngle) const {
    const ActorBase& caster = exeInfo->Caster();
    const float rightHand = HeadingOf(caster.vForward) + 90;
    ReleaseAt(exeInfo, caster.Position() + FromHeading(rightHand - startAngle) * fDistance,
              {.direction = FromHeading(rightHand - flightAngle)});
}

void SkillAction_ShuangJieGun::Do(const ExeActionInfoPtr& exeInfo) {
    const int count = BulletCount(*exeInfo);
    if (count == 1) {
        // Only a positive x gives 1, so a caster facing straight up or down swings as if facing
        // left.
        Swing(exeInfo, {exeInfo->Caster().vForward.x > 0 ? 1.f : -1.f, 1});
    } else if (count > 1) {
        // A count above two adds no swings; it only decides between one side and both. The second
        // swing is flipped on both axes.
        Swing(exeInfo, {1, 1});
        Swing(exeInfo, {-1, -1});
    }
}

void SkillAction_ShuangJieGun::Swing(const ExeActionInfoPtr& exeInfo, Vec2 mirror) const {
    FlyingObject& nunchaku = BulletMgr::Instance()->GenarateBullet(objFlying, exeInfo->Caster().Position());
    nunchaku.GetNode().SetScale(mirror);
    nunchaku.OnStartFly(exeInfo, {});
}

} // namespace kestrun
