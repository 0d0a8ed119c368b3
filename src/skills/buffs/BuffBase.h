#pragma once

#include "skills/effects/EffectMgr.h"

namespace kestrun {

class ActorBase;

/// A state that stays on an actor for a while. The actor owns it from `AddBuff` on and ticks it, so it stands still in
/// a pause. It works for its keep time, and is then held for its after-time, which keeps another of its id away.
class BuffBase {
public:
    virtual ~BuffBase() = default;

    void Init(ActorBase& ac, float v, float t, float interval, EffectMgr::EffectPlayInfo eff);

    virtual void Add() {}
    /// The actor was given another buff of this id, which it drops.
    virtual void AddAgain(const BuffBase& /*other*/) {}
    virtual void OnRemove() {}
    virtual void IUpdate(float dt);
    virtual bool IsOver() const { return fBuffKeepTime <= 0 && fInterval <= 0; }

    const std::string_view strBuffID;
    /// Seconds left.
    float fBuffKeepTime = 0;

protected:
    explicit BuffBase(std::string_view id) : strBuffID(id) {}

    void PlayEffect() const;

    Ref<ActorBase> actorBase;
    float fBuffValue = 0;
    /// Seconds left of the after-time.
    float fInterval = 0;
    EffectMgr::EffectPlayInfo effectPlayInfo;
};

/// A buff that is ready for the actor's `AddBuff`.
template <class Buff>
std::unique_ptr<BuffBase> MakeBuff(ActorBase& ac, float v, float t, float interval,
                                   EffectMgr::EffectPlayInfo eff = {}) {
    auto buff = std::make_unique<Buff>();
    buff->Init(ac, v, t, interval, std::move(eff));
    return buff;
}

} // namespace kestrun
