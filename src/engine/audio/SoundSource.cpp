/*
 * Steps a source through stopped, playing and paused. Play lists it in the mixer's `busy`, and
 * Advance counts down the delay, adds up the played time, and loops or ends the clip. That clock
 * runs without asking whether there is a voice, so an unheard source ends on time too.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"

namespace kestrun {
namespace {

/// Within this many world units of the camera, which is about what the screen shows, a source is at full volume.
constexpr float fullVolumeDistance = 10;

} // namespace

void SoundSource::SetClip(const AudioClip* value) {
    Stop();
    clip = value;
}

void SoundSource::SetVolume(float value) {
    volume = Clamp01(value);
    Use<Mixer>().SetVolume(voice, HeardVolume());
}

void SoundSource::Play(float delay) {
    if (!clip || !IsRunning())
        return;
    // A paused source keeps its voice and its played time; any other starts again from zero.
    if (state != State::Paused)
        Stop();
    state = State::Playing;
    delayLeft = delay;
    auto& busy = Use<Mixer>().busy;
    // A source that resumes may still be listed, and must not be listed twice.
    if (std::ranges::find(busy, this, &Ref<SoundSource>::Get) == busy.end())
        busy.push_back(this);
    if (delay <= 0)
        Sound();
}

void SoundSource::Pause() {
    if (state != State::Playing)
        return;
    state = State::Paused;
    Use<Mixer>().SetPaused(voice, true);
}

void SoundSource::Stop() {
    End(true);
}

void SoundSource::Advance(float seconds) {
    if (state != State::Playing)
        return;
    // The step that ends the delay adds nothing to `played`: with 0.05 s left, a step of 0.1 s
    // starts the clip at 0.
    if (delayLeft > 0) {
        delayLeft -= seconds;
        if (delayLeft <= 0)
            Sound();
        return;
    }
    if (spatialBlend > 0)
        Use<Mixer>().SetVolume(voice, HeardVolume());
    played += seconds;
    if (played < clip->seconds)
        return;
    if (loop) {
        // Keeps the overshoot, so that loops do not drift: 2.1 s into a clip of 2 s becomes 0.1 s.
        played -= clip->seconds;
    } else {
        // Ends before it signals, so that a listener can call Play again without this End cutting
        // the new sound off.
        End(false);
        ended();
    }
}

void SoundSource::Sound() {
    // The first call since the last End takes a voice; a later one follows a pause and only lifts
    // it.
    if (std::exchange(hasSounded, true))
        Use<Mixer>().SetPaused(voice, false);
    else
        voice = Use<Mixer>().TakeVoice(*this);
}

void SoundSource::End(bool cut) {
    if (std::exchange(state, State::Stopped) == State::Stopped)
        return;
    Use<Mixer>().ReleaseVoice(std::exchange(voice, Mixer::noVoice), cut);
    played = 0;
    hasSounded = false;
}

float SoundSource::SecondsLeft() const {
    return clip->seconds - played;
}

float SoundSource::HeardVolume() const {
    const Ref<Camera> camera = spatialBlend > 0 ? Camera::Main() : nullptr;
    if (!camera)
        return volume;
    const float distance = Distance(GetNode().WorldPosition(), camera->GetNode().WorldPosition());
    // With a full blend, a distance of 20 gives 10 / 20, half the volume; a blend of 0.5 gives
    // 0.75. The max keeps the ratio at 1 or below and the divisor above zero.
    return volume * Lerp(1.f, fullVolumeDistance / std::max(distance, fullVolumeDistance), spatialBlend);
}

} // namespace kestrun
