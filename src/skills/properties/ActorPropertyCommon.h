#pragma once

#include "skills/properties/PropertyAddCommon.h"

namespace kestrun {

class HeroConfigInfo;
struct HeroInfo;

/// Turns an owned hero into property values, for the fight, the hero panels and combat power.
class ActorPropertyCommon {
public:
    ActorPropertyCommon() = delete;

    static BaseProperty GetBaseProperty(int quality, int level);
    /// The plain figures that the hero's panel shows.
    static BaseProperty getActorProperty(const HeroInfo& info);
    /// The base values with the star effects folded in, and the panel effects as additions. Talents are left out.
    static PropertyAddCommon getPropertyAdd(const HeroInfo& info);
    /// Records a hero's panel effects, and its star effects in their own layer.
    static void AddHeroEffects(const HeroConfigInfo& config, PropertyAddCommon& properties);
};

} // namespace kestrun
