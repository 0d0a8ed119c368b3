/*
 * Keeps the time of the current clip and reports its events and rounds. `Play`, `CrossFade` and
 * `Rewind` lead to `Start`, which replaces the current moment and keeps the former one for
 * blending. `Advance` moves both the blend and the clip on. Listeners may start another clip in
 * the middle of that, so each start raises `startCount`, and the loops compare it after calling
 * out.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Clip.h"
#include "engine/app/Time.h"
#include "engine/scene/Binder.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {

void ClipPlayer::Play(std::string_view name, bool repeat) {
    const Clip& clip = RequireClip(name);
    // Leaves the clip alone only if it loops now and would loop again. A clip that plays once
    // starts over, and so does one that `repeat` made loop when it is asked for without `repeat`.
    if (&clip != current.clip || !looping || !(clip.loop || repeat))
        Start(clip, repeat, usualBlendTime);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    if (const Clip& clip = RequireClip(name); &clip != current.clip)
        Start(clip, false, seconds);
}

float ClipPlayer::ClipLength(std::string_view name) const {
    return RequireClip(name).length;
}

std::string_view ClipPlayer::CurrentClip() const {
    return current.clip ? current.clip->name : std::string_view();
}

float ClipPlayer::CurrentLength() const {
    return current.clip ? current.clip->length : 0;
}

float ClipPlayer::Progress() const {
    return current.clip ? Clamp01(current.time / current.clip->length) : 0;
}

void ClipPlayer::BindPlayer(Binder& layout) {
    layout.Value("play", openingClip);
    layout.Value("speed", speed);
    layout.Value("unscaled", unscaled);
}

void ClipPlayer::SetClips(std::span<const Clip> value) {
    clips = value;
    Rewind();
}

void ClipPlayer::Rewind() {
    current = previous = {};
    blend = 1;
    // Counted here too, since without an opening clip `Start` never runs and a loop in `Advance`
    // would go on with a null clip.
    ++startCount;
    if (!openingClip.empty() && !clips.empty())
        Start(RequireClip(openingClip), false, 0);
}

void ClipPlayer::Advance() {
    if (!current.clip)
        return;
    const float seconds = (unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
    // Comes before the check for `ended`, so that a blend still finishes over a clip that has
    // stopped. `Start` sets `blend` below 1 only with a `blendTime` above zero, which keeps the
    // division sound.
    if (IsBlending())
        blend = Clamp01(blend + seconds / blendTime);
    if (ended || seconds <= 0)
        return;

    const Clip& clip = *current.clip;
    current.time += seconds;
    // One long frame can pass several rounds. With a length of 0.5 and a time of 1.7, the time
    // falls to 1.2, 0.7 and 0.2, and `completed` is told three times.
    while (TellEvents() && current.time >= clip.length) {
        const unsigned start = startCount;
        ended = !looping;
        current.time = ended ? clip.length : current.time - clip.length;
        nextEvent = 0;
        completed(clip.name);
        if (ended || start != startCount)
            break;
    }
}

/// Gives false if a listener has started another clip.
bool ClipPlayer::TellEvents() {
    const unsigned start = startCount;
    const std::vector<Clip::Event>& events = current.clip->events;
    // `nextEvent` moves on before the listener is called, so a `Start` within the listener can set
    // it to 0 without having that undone.
    while (start == startCount && nextEvent < events.size() && events[nextEvent].time <= current.time)
        eventReached(events[nextEvent++].name);
    return start == startCount;
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const Clip& ClipPlayer::RequireClip(std::string_view name) const {
    if (const Clip* clip = FindClip(name))
        return *clip;
    throw std::out_of_range(fmt::format("there is no clip \"{}\"", name));
}

void ClipPlayer::Start(const Clip& clip, bool repeat, float seconds) {
    previous = std::exchange(current, {&clip, 0});
    blendTime = seconds;
    blend = previous.clip && seconds > 0 ? 0 : 1;
    looping = clip.loop || repeat;
    ended = false;
    nextEvent = 0;
    ++startCount;
    // Last, so that the override finds the new clip in place and may change its time.
    WhenClipStarted();
}

} // namespace kestrun
