/*
 * Plays a short simulated video on a clock that is moved from outside. Play resets the clock,
 * Advance draws each moving part from the total time, and End hides the screen and reports to the
 * callback.
 */
#include "desktop/screens/HostVideo.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"

namespace kestrun {
namespace {

constexpr float lengthSeconds = 3;
constexpr float rayDegreesPerSecond = -20;
constexpr float swayDegrees = 8;
constexpr float swayRadiansPerSecond = 5;

} // namespace

REGISTER_CLASS(HostVideo);

void HostVideo::Bind(Binder& layout) {
    layout.Field("rays", rays);
    layout.Field("sign", sign);
    layout.Field("progress", progress);
    layout.Click("skip", this, [this] { End(false); });
}

void HostVideo::Play(Callback<bool> ended) {
    onEnded = std::move(ended);
    playedSeconds = 0;
    SetActive(true);
    // Draws the state at zero, so that nothing of an earlier showing is seen.
    Advance(0);
}

void HostVideo::Advance(float seconds) {
    if (!IsActive())
        return;
    playedSeconds += seconds;
    // At 1.5 seconds the bar stands at 0.5 and the rays at -30 degrees.
    progress->SetValue(playedSeconds / lengthSeconds);
    rays->SetRotation(playedSeconds * rayDegreesPerSecond);
    sign->SetRotation(std::sin(playedSeconds * swayRadiansPerSecond) * swayDegrees);
    if (playedSeconds >= lengthSeconds)
        End(true);
}

void HostVideo::End(bool watched) {
    SetActive(false);
    // Empties onEnded before the call, so the callback may itself start another video.
    std::exchange(onEnded, {})(watched);
}

} // namespace kestrun
