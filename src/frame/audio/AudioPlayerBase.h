#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/audio/AudioAsset.h"
#include "frame/audio/VolumeFadeData.h"

#include <string_view>

namespace kestrun {

class AudioMgr;
class Node;
struct AudioClip;

/// What the audio manager's two players share: starting clips, music channels with their fades, and lists of reusable
/// effect sources. A player lives as long as the manager.
class AudioPlayerBase {
public:
    explicit AudioPlayerBase(AudioMgr& mono) : mono(mono) {}
    AudioPlayerBase(const AudioPlayerBase&) = delete;
    virtual ~AudioPlayerBase() = default;

    /// Logs an error and gives null if "Audio/<name>" is missing.
    static const AudioClip* GetAudioClip(std::string_view name);

    float MusicVolume() const { return musicVolume; }
    float SFXVolume() const { return sfxVolume; }
    virtual void SetMusicVolume(float volume) { musicVolume = volume; }
    virtual void SetSFXVolume(float volume) { sfxVolume = volume; }
    /// How many idle effect sources a list may keep, from 5 to 100.
    void SetMaxSFXAudioAssetNum(int count);

    void UpdateFade();

protected:
    using Source = std::shared_ptr<AudioAsset>;
    using Channels = OrderedMap<int, Source>;
    using Effects = std::vector<Source>;

    static constexpr float stopAllFadeTime = 0.5f;

    Source CreateAudioAsset(Node& gameObject, bool is3D, bool isMusic) const;
    /// Unless `nowPlay` is set, drops a request for a clip that has only just been started.
    void PlayClip(AudioAsset& au, std::string_view audioName, bool isLoop, float volumeScale, float delay,
                  bool nowPlay);

    const Source& GetChannel(Channels& channels, int channel, Node& gameObject, bool is3D) const;
    void PlayMusicControl(const Source& au, std::string_view audioName, bool isLoop, float volumeScale, float delay,
                          float fadeTime);
    void PauseMusicControl(const Source& au, bool isPause, float fadeTime);
    void StopMusicControl(const Source& au, float fadeTime);

    AudioAsset& GetEmptyAudioAsset(Effects& effects, Node& gameObject, bool is3D) const;
    static void PauseEffects(const Effects& effects, bool isPause);
    /// Destroys stopped sources, oldest first, while the list is too long.
    void TrimEffects(Effects& effects) const;

    AudioMgr& mono;

private:
    /// In milliseconds.
    static std::int64_t GetAudioNowTime();

    void AddFade(const Source& au, VolumeFadeType fadeType, float fadeTime, float delay,
                 VolumeFadeData::CallBack fadeCompleteCallBack = {},
                 VolumeFadeData::CallBack fadeOutCompleteCallBack = {});
    /// Ends the source's fade, if it has one, doing at once whatever that still had to do.
    void CutFadeShort(const Source& au);

    int maxSFXAudioAssetNum = 10;
    float musicVolume = 1;
    float sfxVolume = 1;
    /// At most one for each source.
    std::vector<VolumeFadeData> fadeData;
};

} // namespace kestrun
