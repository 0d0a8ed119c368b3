#pragma once

#include "fight/actors/ActorHero.h"

namespace kestrun {

/// A hero that trails the one before it and fires in bursts. Nothing can hurt it. It ends with its leader.
class ActorPlayerFollow final : public ActorHero {
public:
    void Bind(Binder& layout) override;
    /// `strCardID` names the hero.
    void Init(const ActorInfo& actorInfo) override;
    /// Its mover needs no tick, and its buffs get none.
    void IUpdate(float) override {}
    void DoDamage(DamageInfo&) override {}
    /// Takes that place in the chain, from 1.
    void TakePlace(int index);

    /// The seconds between two bursts, and of one.
    float fCD = 0;
    float fDuration = 0;
    /// 1 directly behind the leader.
    int iFollowIndex = 0;

private:
    /// Holds the figure and its shadow.
    Ref<Node> stand;
};

} // namespace kestrun
