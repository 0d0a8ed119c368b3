#pragma once

#include "fight/actors/DamageInfo.h"

namespace kestrun {

/// The one damage formula. It keeps nothing.
class DamageMgr {
public:
    DamageMgr() = delete;

    static constexpr float BaseCft = 1;
    static constexpr float CriticalTimes = 1.5f;
    /// A skill whose attack coefficient is above this shows its numbers in yellow.
    static float fCol();

    /// Readies a hit for its receiver. One without a sender keeps the damage that it came with.
    static DamageInfo& TransmitDamage(DamageInfo& info) { return info.sender ? calcDamage(info) : info; }
    /// Writes the hit's damage, which may be 0 or less, and its colour.
    static DamageInfo& calcDamage(DamageInfo& info);
};

} // namespace kestrun
