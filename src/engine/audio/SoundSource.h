#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

struct AudioClip;

/// Plays one clip at a time, and stops when it is switched off. A source that gets no voice from the mixer, or loses
/// it, goes on unheard.
class SoundSource final : public Component {
public:
    const AudioClip* Clip() const { return clip; }
    /// Stops what was playing. The clip comes from `Mixer::Load`, and may be null.
    void SetClip(const AudioClip* value);
    float Volume() const { return volume; }
    /// From 0 to 1.
    void SetVolume(float value);

    /// Starts the clip from its beginning after `delay` unscaled seconds; a paused source goes on where it was.
    void Play(float delay = 0);
    void Pause();
    void Stop();
    /// Also while it waits out its delay.
    bool IsPlaying() const { return state == State::Playing; }
    /// In seconds into the clip.
    float PlayedSeconds() const { return played; }

    /// Set it before playing.
    bool loop = false;
    /// At 0 the source is as loud everywhere; at 1 it fades with its distance from the camera.
    float spatialBlend = 0;
    /// The clip has played to its end.
    Signal<> ended;

protected:
    void WhenDisabled() override { Stop(); }

private:
    friend class Mixer;

    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);
    void Sound();
    void End(bool cut);
    float SecondsLeft() const;
    float HeardVolume() const;

    const AudioClip* clip = nullptr;
    State state = State::Stopped;
    float volume = 1;
    float delayLeft = 0;
    float played = 0;
    bool hasSounded = false;
    int voice = -1;
};

} // namespace kestrun
