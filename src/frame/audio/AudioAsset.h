#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace kestrun {

class SoundSource;

enum class AudioPlayState { Playing, Pause, Stop };

/// One sound source of an audio player, with what was last asked of it. The component can go before the asset does,
/// with its node; every operation allows for that.
class AudioAsset {
public:
    explicit AudioAsset(SoundSource& source);

    /// The player's volume for this source's kind.
    void SetTotleVolume(float value);
    void SetVolumeScale(float value);
    float GetMaxRealVolume() const { return totleVolume * volumeScale; }
    void ResetVolume() { SetVolume(GetMaxRealVolume()); }
    /// Of the source itself, which a fade drives.
    float Volume() const;
    void SetVolume(float value);

    bool IsPlay() const;
    AudioPlayState PlayState() const { return playState; }
    void SetPlayState(AudioPlayState value) { playState = value; }
    /// Notices a clip that has ended or a source that is gone, and gives the state.
    AudioPlayState CheckState();

    void Play(float delay);
    void Pause();
    void Stop();
    void DestroySource();

    const Ref<SoundSource> audioSource;
    std::string assetName;

private:
    float totleVolume = 1;
    float volumeScale = 1;
    AudioPlayState playState = AudioPlayState::Stop;
};

} // namespace kestrun
