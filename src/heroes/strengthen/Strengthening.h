#pragma once

#include "heroes/HeroInfo.h"
#include "heroes/config/PanelEffect.h"

namespace kestrun {

/// One effect that strengthening adds to.
struct StrengthenpanelEfts {
    float addnum = 0;
    /// The effect as it is now; its number is 0 if the hero lacks it.
    panelEftBean Bean;
};

/// The hub's way to a hero's next grade. It costs what a star-up costs, and puts the hero's skill piece back to
/// level 1.
class Strengthening {
public:
    enum class Outcome { done, atLastGrade, lacksMaterial, lacksCopies };

    Strengthening() = delete;

    /// The next star, or else the first of the next quality. Null if the kind has neither.
    static const HeroConfigInfo* GetNextHeroInfo(const HeroInfo& hero);
    /// The copies that could be used up: idle and ungrown, in roster order. For a hero with a next grade.
    static HeroList GetQiangHuaLists(const HeroInfo& hero);
    static std::vector<StrengthenpanelEfts> GetAddingPanel(const HeroConfigInfo& current, const HeroConfigInfo& next);
    /// Changes nothing unless it is `done`.
    static Outcome Strengthen(const HeroInfo& hero);
};

} // namespace kestrun
