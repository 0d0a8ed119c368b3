#pragma once

#include "engine/base/Ref.h"

namespace kestrun {

/// How long a warning's banner shows, and the waves wait for it.
inline constexpr float waveWarningSeconds = 5;

/// Puts the siren and the banner of a batch's `warn` value into the fight's popup queue, for as long as `owner` lives.
/// Gives whether the value calls for any.
bool QueueWaveWarning(Owner owner, int warning);

} // namespace kestrun
