/*
 * Applies and undoes the changes that buffs make to their actor. `LastingBuff` pairs each `Apply`
 * with one `RemoveBuff` by means of `bActivite`, whether the time runs out or the actor removes
 * the buff first. The heal and the regeneration change nothing that needs undoing, so they build
 * on `BuffBase` directly.
 */
#include "skills/buffs/Buffs.h"

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorBase.h"

namespace kestrun {
namespace {

constexpr float regenerationPeriod = 1;

// `Apply` and `RemoveBuff` must use the same source name, since the slow is undone by writing 0
// under it.
void SetSlow(ActorBase& actor, float rate) {
    actor.addProperty("buff106", {.propertyId = PropertyId::MoveSpeed, .type = BattleAddInfoType::Rate, .value = rate});
}

void SetHaste(ActorBase& actor, float speed) {
    actor.addProperty("buff221222", {.propertyId = PropertyId::MoveSpeed, .value = speed});
}

void SetTouchable(ActorBase& actor, bool value) {
    if (actor.collider)
        actor.collider->SetEnabled(value);
}

} // namespace

void LastingBuff::Add() {
    bActivite = true;
    Apply();
    PlayEffect();
}

void LastingBuff::AddIfAlive() {
    if (actorBase->bDeath)
        fBuffKeepTime = fInterval = 0;
    else
        LastingBuff::Add();
}

void LastingBuff::IUpdate(float dt) {
    BuffBase::IUpdate(dt);
    // Reached on every tick of the after-time as well; the flag in `OnRemove` lets only the first
    // one through.
    if (fBuffKeepTime <= 0)
        OnRemove();
}

void LastingBuff::OnRemove() {
    if (std::exchange(bActivite, false))
        RemoveBuff();
}

void __102::Apply() {
    fBeforMoveSpeed = std::exchange(actorBase->baseProperty.fMoveSpeed, 0.f);
    vPos = actorBase->Position();
    actorBase->SetFrozen(true);
}

void __102::IUpdate(float dt) {
    // Comes before the base update, which may end the freeze, so the last tick is still pinned.
    if (bActivite && actorBase->rb)
        actorBase->rb->SetPosition(vPos);
    LastingBuff::IUpdate(dt);
}

void __102::RemoveBuff() {
    actorBase->baseProperty.fMoveSpeed = fBeforMoveSpeed;
    actorBase->SetFrozen(false);
}

void __104::Add() {
    actorBase->Heal(actorBase->MaxHP() * fBuffValue);
    PlayEffect();
}

void __106::Apply() {
    SetSlow(*actorBase, fBuffValue);
    actorBase->SetChilled(true);
}

void __106::RemoveBuff() {
    SetSlow(*actorBase, 0);
    actorBase->SetChilled(false);
}

void __108::Apply() {
    SetTouchable(*actorBase, false);
}

void __108::RemoveBuff() {
    SetTouchable(*actorBase, true);
}

void __221_222::Apply() {
    SetHaste(*actorBase, fBuffValue);
}

// Replaces the base update, which would hold the after-time back. With a keep time of 2 and an
// after-time of 3, the buff is over after 3 seconds instead of 5.
void __221_222::IUpdate(float dt) {
    fBuffKeepTime -= dt;
    if (fBuffKeepTime < 0)
        OnRemove();
    fInterval -= dt;
}

void __221_222::RemoveBuff() {
    SetHaste(*actorBase, 0);
}

void ResumeBlood::IUpdate(float dt) {
    // Here `fInterval` counts up as a timer. With ticks of 0.3 it passes the period at 1.2, heals,
    // and starts again from 0.
    fInterval += dt;
    if (fInterval <= regenerationPeriod)
        return;
    fInterval = 0;
    actorBase->SetHp(actorBase->Hp() + actorBase->getProperty(PropertyId::HpRecover, true, true));
}

} // namespace kestrun
