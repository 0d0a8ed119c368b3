#pragma once

#include "engine/base/Math.h"
#include "frame/audio/AudioPlayerBase.h"

namespace kestrun {

/// Plays what comes from a place in the world. Its sources sit on their owners' nodes, and go with them.
class Audio3DPlayer final : public AudioPlayerBase {
public:
    using AudioPlayerBase::AudioPlayerBase;

    void SetMusicVolume(float volume) override;
    void SetSFXVolume(float volume) override;

    void PlayMusic(Ref<Node> owner, std::string_view audioName, int channel, bool isLoop, float volumeScale,
                   float delay, float fadeTime);
    void PauseMusic(Ref<Node> owner, int channel, bool isPause, float fadeTime);
    void PauseMusicAll(bool isPause, float fadeTime);
    void StopMusic(Ref<Node> owner, int channel, float fadeTime);
    void StopMusicOneAll(Ref<Node> owner);
    void StopMusicAll();
    void ReleaseMusic(Ref<Node> owner);
    void ReleaseMusicAll();

    void PlaySFX(Ref<Node> owner, std::string_view name, float volumeScale, float delay);
    /// The repeat guard does not apply, and the volume is fixed now.
    void PlaySFX(Vec2 position, std::string_view name, float volumeScale, float delay);
    void PauseSFXAll(bool isPause);
    void ReleaseSFX(Ref<Node> owner);
    void ReleaseSFXAll();

    /// Forgets the owners that are gone.
    void ClearDestroyObjectData();

private:
    const Source* FindChannel(Ref<Node> owner, int channel) const;

    OrderedMap<Ref<Node>, Channels> bgMusicDic;
    OrderedMap<Ref<Node>, Effects> sfxDic;
};

} // namespace kestrun
