#include "skills/buffs/Buffs.h"

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorBase.h"

namespace kestrun {
namespace {

constexpr float regenerationPeriod = 1;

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

void __102::Add() {
    if (actorBase->bDeath) {
        fBuffKeepTime = fInterval = 0;
        return;
    }
    bActivite = true;
    fBeforMoveSpeed = std::exchange(actorBase->baseProperty.fMoveSpeed, 0.f);
    vPos = actorBase->Position();
    PlayEffect();
    actorBase->SetFrozen(true);
}

void __102::IUpdate(float dt) {
    BuffBase::IUpdate(dt);
    if (bActivite && actorBase->rb)
        actorBase->rb->SetPosition(vPos);
    if (fBuffKeepTime <= 0)
        OnRemove();
}

void __102::OnRemove() {
    if (!std::exchange(bActivite, false))
        return;
    actorBase->baseProperty.fMoveSpeed = fBeforMoveSpeed;
    actorBase->SetFrozen(false);
}

void __104::Add() {
    actorBase->Heal(actorBase->MaxHP() * fBuffValue);
    PlayEffect();
}

void __106::Add() {
    if (actorBase->bDeath) {
        fBuffKeepTime = fInterval = 0;
        return;
    }
    bActivite = true;
    SetSlow(*actorBase, fBuffValue);
    PlayEffect();
    actorBase->SetChilled(true);
}

void __106::IUpdate(float dt) {
    BuffBase::IUpdate(dt);
    if (fBuffKeepTime <= 0)
        OnRemove();
}

void __106::OnRemove() {
    if (!std::exchange(bActivite, false))
        return;
    SetSlow(*actorBase, 0);
    actorBase->SetChilled(false);
}

void __108::Add() {
    bActivite = true;
    SetTouchable(*actorBase, false);
    PlayEffect();
}

void __108::AddAgain(const BuffBase& other) {
    fBuffKeepTime += other.fBuffKeepTime;
}

void __108::IUpdate(float dt) {
    BuffBase::IUpdate(dt);
    if (fBuffKeepTime <= 0)
        OnRemove();
}

void __108::OnRemove() {
    if (std::exchange(bActivite, false))
        SetTouchable(*actorBase, true);
}

void __221_222::Add() {
    bActivity = true;
    SetHaste(*actorBase, fBuffValue);
    PlayEffect();
}

void __221_222::IUpdate(float dt) {
    fBuffKeepTime -= dt;
    if (fBuffKeepTime < 0)
        OnRemove();
    fInterval -= dt;
}

void __221_222::OnRemove() {
    if (std::exchange(bActivity, false))
        SetHaste(*actorBase, 0);
}

void ResumeBlood::IUpdate(float dt) {
    fInterval += dt;
    if (fInterval <= regenerationPeriod)
        return;
    fInterval = 0;
    actorBase->SetHp(actorBase->Hp() + actorBase->getProperty(PropertyId::HpRecover, true, true));
}

} // namespace kestrun
