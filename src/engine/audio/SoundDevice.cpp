/*
 * Plays clips through SDL_mixer, using voice numbers directly as mixer channels. OpenSpeakers
 * starts the audio subsystem and opens the device before it makes a Speakers, whose destructor
 * undoes both. Loaded clips are cached by path, so a repeated Play reads no file.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/base/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace kestrun {
namespace {

/// The rate that tools/content/sound/synth.py writes, so that loading a clip resamples nothing.
constexpr int sampleRate = 32000;
constexpr int stereo = 2;
// At 32000 frames a second, 1024 frames are 32 ms of sound for each refill.
constexpr int bufferFrames = 1024;

/// Music is played as chunks too, because SDL_mixer has a single music stream.
class Speakers final : public SoundDevice {
public:
    Speakers() { Mix_AllocateChannels(voiceCount); }

    ~Speakers() override {
        // Chunks go first, because Mix_FreeChunk has to halt the channels that still play them,
        // which needs an open mixer.
        for (const auto& [clip, chunk] : chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Load(const std::filesystem::path& clip) override {
        if (chunks.contains(clip))
            return;
        // Converts the clip to the open device's format, so the device must be opened before any
        // Load.
        Mix_Chunk* chunk = Mix_LoadWAV(clip.c_str());
        if (!chunk)
            throw std::runtime_error(fmt::format("cannot load {}: {}", clip.string(), Mix_GetError()));
        chunks.emplace(clip, chunk);
    }

    void Play(int voice, const std::filesystem::path& clip, bool loop) override {
        Load(clip);
        Mix_PlayChannel(voice, chunks.at(clip), loop ? -1 : 0);
    }

    // SDL_mixer takes channel -1 to mean all channels, here and in the two methods below, so the
    // voice must be a real one.
    void Stop(int voice) override { Mix_HaltChannel(voice); }
    void SetPaused(int voice, bool paused) override { (paused ? Mix_Pause : Mix_Resume)(voice); }
    // A volume of 0.5 gives 64 of 128. A negative number would only query the channel.
    void SetVolume(int voice, float volume) override { Mix_Volume(voice, RoundToInt(volume * MIX_MAX_VOLUME)); }

private:
    std::map<std::filesystem::path, Mix_Chunk*> chunks;
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // With 0 allowed changes, SDL converts for hardware that differs, and the mixer keeps the
    // format asked for.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<Speakers>();
}

} // namespace kestrun
