#pragma once

#include <string>

namespace kestrun {

struct HeroInfo;
struct panelEftBean;

/// Stands for a value in the descriptions of effects.
inline constexpr std::string_view valueMark = "s%";

/// The name in the colour of the hero's quality.
std::string ColouredHeroName(const HeroInfo& hero);
/// The level as the playerLv table words it.
std::string HeroLevelName(const HeroInfo& hero);

/// "12.5%" for a rate, "3" for a fixed amount.
std::string EffectValueText(const panelEftBean& effect);
/// Says whether a bonus is for the hero's own weapon, and whether it adds to the base value; may be empty.
std::string EffectScopeText(const panelEftBean& effect);
std::string EffectName(std::string_view id);
/// With its value marks still in it.
std::string EffectDescription(std::string_view id);

} // namespace kestrun
