/*
 * Stores a buff's figures and runs down its two times, one after the other.
 */
#include "skills/buffs/BuffBase.h"

#include "fight/actors/ActorBase.h"

namespace kestrun {

void BuffBase::Init(ActorBase& ac, float v, float t, float interval, EffectMgr::EffectPlayInfo eff) {
    actorBase = ac;
    fBuffValue = v;
    fBuffKeepTime = t;
    fInterval = interval;
    effectPlayInfo = std::move(eff);
}

void BuffBase::IUpdate(float dt) {
    fBuffKeepTime -= dt;
    // The tick that ends the keep time also counts in full here: with 0.05 left and a tick of 0.1,
    // an after-time of 1 drops to 0.9.
    if (fBuffKeepTime <= 0)
        fInterval -= dt;
}

void BuffBase::PlayEffect() const {
    actorBase->PlayEffect(effectPlayInfo);
}

} // namespace kestrun
