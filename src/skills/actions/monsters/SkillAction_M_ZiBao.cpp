/*
 * Deals a monster's blast in one go: plays the effect if there is one, finds the shapes on the
 * player layer within `harmRge` and sends damage to their actors.
 */
#include "skills/actions/monsters/SkillAction_M_ZiBao.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/actors/DamageMgr.h"
#include "skills/SkillCombat.h"

namespace kestrun {
namespace {

constexpr std::size_t maxVictims = 8;

} // namespace

REGISTER_CLASS(SkillAction_M_ZiBao);

void SkillAction_M_ZiBao::Do(const ExeActionInfoPtr& exeInfo) {
    ActorBase& caster = exeInfo->Caster();
    if (effectPlayInfo)
        EffectMgr::PlayEffect(effectPlayInfo, caster.GetNode());

    std::array<Ref<Shape>, maxVictims> colliders;
    const LayerMask layer = Physics::Mask(ActorPlayer::physicsLayer);
    const int count = Use<Physics>().OverlapCircle(caster.Position(), Skill().harmRge, layer, colliders);
    // Only the first `count` entries hold results of the query, so the rest of the array must not
    // be read.
    for (const Ref<Shape> shape : std::span(colliders).first(count)) {
        ActorBase* actor = shape->GetNode().TryGet<ActorBase>();
        if (!actor || actor->bHiting || actor->bDeath)
            continue;
        DamageInfo info{.sender = caster, .receiver = actor, .skill = &Skill(), .damageType = EMDamageType::SelfReal};
        actor->DoDamage(DamageMgr::TransmitDamage(info));
    }
}

} // namespace kestrun
