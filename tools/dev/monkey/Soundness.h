#pragma once

#include <string>
#include <vector>

namespace kestrun {

/// What is wrong with the running game's state that no play should bring about, a line each: a negative amount, or a
/// seat of a team, the patrol or a mission that names no hero. Nothing until the game has loaded.
std::vector<std::string> BrokenRules();

} // namespace kestrun
