#pragma once

#include "frame/audio/AudioPlayerBase.h"

namespace kestrun {

/// Plays what is as loud everywhere. Its sources sit on the manager's own node, and so outlast every scene.
class Audio2DPlayer final : public AudioPlayerBase {
public:
    using AudioPlayerBase::AudioPlayerBase;

    void SetMusicVolume(float volume) override;
    void SetSFXVolume(float volume) override;

    void PlayMusic(int channel, std::string_view audioName, bool isLoop, float volumeScale, float delay,
                   float fadeTime);
    void PauseMusic(int channel, bool isPause, float fadeTime);
    void PauseMusicAll(bool isPause, float fadeTime);
    void StopMusic(int channel, float fadeTime);
    void StopMusicAll();

    void PlaySFX(std::string_view name, bool nowPlay, float volumeScale, float delay);
    void PauseSFXAll(bool isPause) { PauseEffects(sfxList, isPause); }
    AudioAsset& GetEmptyAudioAssetFromSFXList();
    void ClearMoreAudioAsset() { TrimEffects(sfxList); }

private:
    Channels bgMusicDic;
    Effects sfxList;
};

} // namespace kestrun
