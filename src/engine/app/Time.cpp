/*
 * Advances scaled and unscaled time by each frame and pays out the scaled time in fixed steps.
 */
#include "engine/app/Time.h"

#include <algorithm>

namespace kestrun {

void Time::BeginFrame(float realSeconds, bool frozen) {
    constexpr float longestFrame = 1.f / 3;
    unscaledDelta = std::clamp(realSeconds, 0.f, longestFrame);
    // Freezing stops only scaled time.
    delta = frozen ? 0 : unscaledDelta * scale;
    unscaledElapsed += unscaledDelta;
    elapsed += delta;
    unsteppedTime += delta;
    ++frame;
}

bool Time::TakeFixedStep() {
    // Starting from zero, a delta of 0.05 gives two steps and leaves about 0.01 for later frames.
    if (unsteppedTime < fixedStep)
        return false;
    unsteppedTime -= fixedStep;
    ++fixedSteps;
    return true;
}

} // namespace kestrun
