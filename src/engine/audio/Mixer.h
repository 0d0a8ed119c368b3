#pragma once

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Math.h"

#include <array>
#include <map>

namespace kestrun {

class SoundSource;

/// Keeps the clips and shares the device's voices among the sound sources. Without a device, which is how it is made
/// unless the app is given another, everything plays silently and for just as long. Sound runs on unscaled time, and
/// stands still while the app is paused.
class Mixer final : public Service {
public:
    explicit Mixer(std::unique_ptr<SoundDevice> device = nullptr) : device(std::move(device)) {}

    /// Takes a resource path without ".wav". Null if there is no such clip.
    const AudioClip* Load(std::string_view path);
    /// Plays the clip once, from a node that goes away afterwards.
    static void PlayAt(const AudioClip& clip, Vec2 point, float volume);

    void OnPhase(Phase phase) override;
    void OnAppPause(bool paused) override;

private:
    friend class SoundSource;

    static constexpr int noVoice = -1;

    /// When all are busy, takes the voice of the one-shot sound that is nearest to its end. Loops keep theirs.
    int TakeVoice(SoundSource& taker);
    /// `cut` silences it at once. A clip that has run its time is left to the device, which is a little behind.
    void ReleaseVoice(int voice, bool cut);
    void SetPaused(int voice, bool paused);
    void SetVolume(int voice, float volume);

    std::unique_ptr<SoundDevice> device;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::array<SoundSource*, SoundDevice::voiceCount> voices{};
    int lastVoice = 0;
    /// Every source that is playing, waiting or paused.
    std::vector<Ref<SoundSource>> busy;
};

} // namespace kestrun
