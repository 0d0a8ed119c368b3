#pragma once

#include "engine/base/Ref.h"

#include <span>

namespace kestrun {

class ActorBase;
class Shape;
struct ExeActionInfo;
struct SkillCombat;

/// Passes a share of a hit on to the monsters around its victim. It knocks nobody back and sets off no effect, so one
/// splash never leads to another.
struct Splash {
    /// Takes the radius and the share from the value and the time of the skill's second on-hit effect.
    static Splash Of(const SkillCombat& skill);

    /// Also plays the effect of the shot's action.
    void Spread(const ExeActionInfo& shot, ActorBase& victim, float damage, std::span<Ref<Shape>> buffer) const;

    float fR = 0;
    float fDamagePersent = 0;
};

} // namespace kestrun
