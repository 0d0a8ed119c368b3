#pragma once

#include "engine/app/Random.h"

namespace kestrun {

/// Turns the loaded game's new save into that of a player some way into the chapters, who can afford nearly anything
/// and has spare copies of the heroes.
void BecomeRich(RandomStream& chance);

} // namespace kestrun
