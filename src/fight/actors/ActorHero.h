#pragma once

#include "fight/actors/ActorBase.h"

namespace kestrun {

class SkillAble;
class HeroConfigInfo;

/// What the leader and its followers share: an owned hero's numbers, and a skill runner on the same node.
class ActorHero : public ActorBase {
public:
    Ref<SkillAble> skillAble;

protected:
    SkillAble* Runner() const override;
    /// Fills `baseProperty`, and records the talents and the hero's own effects.
    const HeroConfigInfo& LoadHero(const ActorInfo& actorInfo);
    /// Comes last, since a weapon that is cast only once reads the hero's numbers at once.
    void GiveInitialWeapon();
};

} // namespace kestrun
