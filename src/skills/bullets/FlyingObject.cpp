/*
 * Carries a released object from launch through its hits to its return to the pool. `OnHit` writes
 * what was touched into the shot's context, deals damage, counts penetration and then runs the
 * effect slots, which read that context. The bullets of one shot share the context, so it
 * describes only the latest hit. `BeginFlight` has to come first, as the other steps use the
 * context and skill it stores.
 */
#include "skills/bullets/FlyingObject.h"

#include "engine/animation/Trail.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorBase.h"
#include "fight/actors/DamageMgr.h"
#include "skills/bullets/BulletMgr.h"

namespace kestrun {
namespace {

/// A bullet starts on its caster, so a touch counts as a return only after this many seconds.
constexpr float leavingTime = 0.2f;

} // namespace

void FlyingObject::BeginFlight(const ExeActionInfoPtr& info) {
    exeActionInfo = info;
    skillCombat = &info->Skill();
    fExeTime = 0;
    iCurPenetrateCount = 0;
    // A reused object would otherwise draw a streak from where its last flight ended.
    Trail::ClearAll(GetNode());
}

void FlyingObject::OnFlyingComplete() {
    BulletMgr::Instance()->DestroyBullet(*this);
}

std::optional<DamageInfo> FlyingObject::OnHit(Node& hitedGo, bool ActiveEff) {
    exeActionInfo->objHit = hitedGo;
    // Cleared first, so that a wall, or an actor on the caster's layer, does not inherit the
    // target of an earlier hit. Such a touch deals no damage but still reaches the effect slots.
    exeActionInfo->skillInfo.target = nullptr;
    std::optional<DamageInfo> damage;
    ActorBase* actor = hitedGo.TryGet<ActorBase>();
    if (actor && hitedGo.layer != Caster().GetNode().layer) {
        if (actor->bHiting || actor->bDeath)
            return std::nullopt;
        exeActionInfo->skillInfo.target = actor;
        damage = DealDamage(*actor);
    }
    // This may complete the flight, yet the effects below still run, from the context that the
    // object keeps. They come after the damage because the kill trigger checks whether the target
    // has died.
    if (countsPenetration)
        CountPenetration();
    if (ActiveEff)
        RunEffectSlots();
    return damage;
}

void FlyingObject::HitArea(Vec2 centre, float radius, LayerMask layers, std::span<Ref<Shape>> buffer) {
    // Only the first part of the buffer, as long as the number of shapes found, holds results of
    // this query.
    for (const Ref<Shape> shape : buffer.first(Use<Physics>().OverlapCircle(centre, radius, layers, buffer)))
        OnHit(shape->GetNode());
}

DamageInfo FlyingObject::DealDamage(ActorBase& receiver) {
    DamageInfo info{.sender = Caster(), .receiver = receiver, .skill = &exeActionInfo->Skill(), .tranHit = GetNode()};
    info.bRepel = knocksBack;
    receiver.DoDamage(DamageMgr::TransmitDamage(info));
    return info;
}

void FlyingObject::CountPenetration() {
    if (skillCombat->skillType != SkillCombat::Penetrating || !exeActionInfo->skillInfo.target)
        return;
    // Compares before it counts: with `iPenetrateCount` at 2, the hits that find 0 and 1 pass, and
    // the third ends the flight.
    if (iCurPenetrateCount++ >= iPenetrateCount)
        OnFlyingComplete();
}

void FlyingObject::RunEffectSlots() {
    for (const TouchSlot& slot : skillCombat->touchSlots)
        AttackEff(slot);
}

// Only the damage trigger acts on the target; the kill, touch and return triggers act on the
// caster.
void FlyingObject::AttackEff(const TouchSlot& slot) {
    const SkillExeInfo& cast = exeActionInfo->skillInfo;
    switch (slot.trigger) {
    case TouchSlot::Trigger::Kill:
        if (cast.target && cast.target->bDeath)
            SkillPoolFun::ExeEff(slot.effect, cast.self);
        return;
    case TouchSlot::Trigger::AnyTouch:
        return SkillPoolFun::ExeEff(slot.effect, cast.self);
    case TouchSlot::Trigger::ReturnToCaster:
        // At 0.15 seconds a touch of the caster is still the launch; at 0.25 it counts as a
        // return.
        if (fExeTime > leavingTime && exeActionInfo->objHit.Get() == &Caster().GetNode())
            SkillPoolFun::ExeEff(slot.effect, cast.self);
        return;
    case TouchSlot::Trigger::Damage:
        if (cast.target)
            SkillPoolFun::ExeEff(slot.effect, cast.target);
        return;
    case TouchSlot::Trigger::Never:
        return;
    }
}

} // namespace kestrun
