#pragma once

#include "engine/base/Math.h"

namespace kestrun {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutExpo,
    InBack,
    OutBack
};

/// Maps a share of the time, from 0 to 1, to a share of the way.
float Eased(Ease ease, float share);

/// Follows `target` like a critically damped spring that takes about `smoothTime` seconds, and never passes it. The
/// caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

} // namespace kestrun
