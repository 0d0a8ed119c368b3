#pragma once

#include "heroes/HeroInfo.h"
#include "items/MaterialNumModel.h"

#include <optional>

namespace kestrun {

/// Which heroes may be fed to another's skill piece, and what the levels cost. `UpgradeMgr` does the feeding.
class BdFeeding {
public:
    using HeroIds = std::vector<std::string>;

    BdFeeding() = delete;

    /// Everyone but the target: the idle before the busy, and the least valuable first.
    static HeroList Candidates(const HeroInfo& target);
    /// Idle, ungrown heroes of the two lowest qualities, as many as are of use. Empty if there is no ungrown hero at
    /// all, which is not the same as an empty choice.
    static std::optional<HeroIds> AutomaticChoice(const HeroInfo& target);
    /// False once the choice is full, or reaches the top level.
    static bool CanChooseMore(const HeroIds& chosen, const HeroInfo& target);
    /// Whether anything has been spent on one of the heroes.
    static bool checkHaveCulative(const HeroIds& chosen);
    /// The materials from the target's level up to `endLv`.
    static MaterialCounts getCostDic(const HeroInfo& target, int endLv);
};

} // namespace kestrun
