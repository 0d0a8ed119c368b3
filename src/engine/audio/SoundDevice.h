#pragma once

#include <filesystem>
#include <memory>

namespace kestrun {

/// Where the mixer's voices are heard. It only follows orders: what is playing, and for how long, is the mixer's
/// knowledge, so a game without a device behaves the same.
class SoundDevice {
public:
    static constexpr int voiceCount = 32;

    /// The machine's speakers, or null if it has none that work.
    static std::unique_ptr<SoundDevice> OpenSpeakers();

    virtual ~SoundDevice() = default;

    /// Readies a clip, so that playing it costs no frame. Throws if the file cannot be read.
    virtual void Load(const std::filesystem::path& clip) = 0;
    /// Replaces whatever the voice was playing.
    virtual void Play(int voice, const std::filesystem::path& clip, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    /// From 0 to 1.
    virtual void SetVolume(int voice, float volume) = 0;
};

} // namespace kestrun
