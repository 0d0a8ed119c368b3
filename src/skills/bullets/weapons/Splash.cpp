/*
 * Finds the shapes in a circle around a victim and damages the actors on them directly, leaving
 * out the victim, the caster, the dead and those with `bHiting` set.
 */
#include "skills/bullets/weapons/Splash.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorBase.h"
#include "skills/SkillCombat.h"
#include "skills/actions/SkillActionBase.h"

namespace kestrun {

Splash Splash::Of(const SkillCombat& skill) {
    const EffectCall& figures = skill.touchSlots[1].effect;
    return {figures.value, figures.time};
}

void Splash::Spread(const ExeActionInfo& shot, ActorBase& victim, float damage, std::span<Ref<Shape>> buffer) const {
    if (const auto& effect = shot.skillInfo.exeSkill->effectPlayInfoEff)
        EffectMgr::PlayEffect(effect, victim.GetNode());
    const int count = Use<Physics>().OverlapCircle(victim.Position(), fR, shot.iEnemyLayerMask, buffer);
    // Only the first `count` entries come from this search; the rest of the buffer may hold shapes
    // from an earlier one.
    for (const Ref<Shape> shape : buffer.first(count)) {
        ActorBase* actor = shape->GetNode().TryGet<ActorBase>();
        if (!actor || actor->bHiting || actor->bDeath || actor == &victim || actor == &shot.Caster())
            continue;
        // A hit of 40 with a share of 0.25 passes on 10.
        DamageInfo info{.fDamage = damage * fDamagePersent, .damageType = EMDamageType::Self, .bRepel = false};
        actor->DoDamage(info);
    }
}

} // namespace kestrun
