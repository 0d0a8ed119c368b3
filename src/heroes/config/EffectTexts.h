#pragma once

#include <string>

namespace kestrun {

struct panelEftBean;

/// Stands for a value in the descriptions of effects.
inline constexpr std::string_view valueMark = "s%";

/// "12.5%" for a rate, "3" for a fixed amount.
std::string EffectValueText(const panelEftBean& effect);
/// Says whether a bonus is for the hero's own weapon, and whether it adds to the base value; may be empty. The text
/// named `joint` sets the first of these off from what follows.
std::string EffectScopeText(const panelEftBean& effect, std::string_view joint = "growth.scope");
std::string EffectName(std::string_view id);
/// With its value marks still in it.
std::string EffectDescription(std::string_view id);

} // namespace kestrun
