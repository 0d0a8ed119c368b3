/*
 * Burns a circle of ground over time. IUpdate hits all enemies inside at intervals, while
 * OnTriggerEnter deals with what enters in between. Both ways can also heal the caster through
 * XianEft, and OnHit adds an explosion when a hit kills; the skill's level decides which of these
 * extras takes effect. Tweens handle the fading, and the end of the second one finishes the
 * bullet.
 */
#include "skills/bullets/weapons/BulletHuoQiang.h"

#include "engine/physics/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "fight/actors/ActorPlayer.h"
#include "frame/audio/AudioMgr.h"
#include "skills/actions/SkillActionBase.h"
#include "skills/buffs/Buffs.h"
#include "skills/bullets/weapons/Splash.h"

#include <ranges>

namespace kestrun {
namespace {

constexpr float fFadeTime = 0.5f;

} // namespace

REGISTER_CLASS(BulletHuoQiang);

void BulletHuoQiang::Bind(Binder& layout) {
    layout.Field(".", collider);
    layout.Fields("spriteRenderer", spriteRenderer);
}

void BulletHuoQiang::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    BeginFlight(info);
    AudioMgr::PlaySFX2D(AudioKey::HuoQiang);
    bEnd = false;
    GetNode().SetScale(SkillScale());
    // Needs the node's new scale, so it comes after SetScale.
    fRadius = collider->radius * GetNode().Scale().x;
    // Starts full, so the first update burns at once.
    fHitGap = skillCombat->bulletGap;
    // Leaves room for the fade-out within the skill's duration: with 3 seconds, the fade begins at
    // 2.5 and is over at 3.
    fDuration = SkillDuration() - fFadeTime;
    SetAlpha(0);
    Tweens::Run(this, fFadeTime, [this](float share) { SetAlpha(share); });
}

void BulletHuoQiang::IUpdate(float dt) {
    fExeTime += dt;
    fHitGap += dt;
    if (fHitGap >= skillCombat->bulletGap) {
        const Vec2 centre = Position() + collider->offset;
        HitEnemies(centre, fRadius, arrHitExp);
        fHitGap = 0;
        // The heal is tested at the same beat and with the same circle as the burn, so a caster
        // who stays inside is healed again at each one.
        if (Distance(Caster().Position(), centre) < fRadius)
            XianEft();
    }
    // The exchange lets this branch run once, or each later update would start another fade. The
    // burning above goes on until the fade completes.
    if (fExeTime >= fDuration && !std::exchange(bEnd, true)) {
        Tween& fade = Tweens::Run(this, fFadeTime, [this](float share) { SetAlpha(1 - share); });
        fade.OnComplete({this, &BulletHuoQiang::OnFlyingComplete});
    }
}

void BulletHuoQiang::OnTriggerEnter(Shape& other) {
    ContactBullet::OnTriggerEnter(other);
    if (other.HasTag(ActorPlayer::tag))
        XianEft();
}

std::optional<DamageInfo> BulletHuoQiang::OnHit(Node& hitedGo, bool ActiveEff) {
    const std::optional<DamageInfo> hit = FlyingObject::OnHit(hitedGo, ActiveEff);
    // The explosion gathers its victims in `arrHitDeath`, so a kill leaves the contents of
    // `arrHitExp` alone.
    if (skillCombat->level == SkillCombat::moLevel && hit && hit->receiver->bDeath)
        Splash::Of(*skillCombat).Spread(*exeActionInfo, *hit->receiver, hit->fDamage, arrHitDeath);
    return hit;
}

void BulletHuoQiang::SetAlpha(float alpha) {
    for (const Ref<Sprite> sprite : spriteRenderer)
        sprite->SetAlpha(alpha);
}

void BulletHuoQiang::XianEft() {
    if (skillCombat->level != SkillCombat::xianLevel)
        return;
    // Goes from the last slot to the first and does not stop at a match, so several healing slots
    // each add their buff.
    for (const TouchSlot& slot : std::views::reverse(skillCombat->touchSlots)) {
        if (const EffectCall& heal = slot.effect; heal.fun == __104::id) {
            Caster().AddBuff(MakeBuff<__104>(Caster(), heal.value, heal.time, heal.interval,
                                             exeActionInfo->skillInfo.exeSkill->effectPlayInfoEff));
        }
    }
}

} // namespace kestrun
