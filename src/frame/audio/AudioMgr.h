#pragma once

#include "frame/Singleton.h"
#include "tables/keys/Audio.h"

#include <map>

namespace kestrun {

class Audio2DPlayer;
class Audio3DPlayer;

/// Plays music on numbered channels and effects by clip name, and keeps the three saved volumes. It lives as long as
/// the app, so music carries on across scene changes.
///
///     AudioMgr::PlayMusic2D(AudioKey::FightBGM);
///     AudioMgr::PlaySFX2D(AudioKey::KuWu, true);
class AudioMgr final : public SingletonBase<AudioMgr> {
public:
    /// In seconds.
    static constexpr float usualFadeTime = 0.5f;

    AudioMgr();
    ~AudioMgr() override;

    void Init() override;
    /// Reads the saved volumes and loads the clip of every row of the `Audio` table.
    void Init1();

    // From 0 to 1. Setting a volume does not save it.
    static float TotleVolume() { return Instance().totleVolume; }
    static float MusicVolume() { return Instance().musicVolume; }
    static float SFXVolume() { return Instance().sfxVolume; }
    static void SetTotleVolume(float value);
    static void SetMusicVolume(float value);
    static void SetSFXVolume(float value);
    static void SaveVolume();

    static void LoadMusic(std::string_view name);

    /// Does nothing while music is switched off. A channel that is playing another clip fades across.
    static void PlayMusic2D(std::string_view name, int channel, float volumeScale, bool isLoop, float fadeTime,
                            float delay);
    /// Loops the row's clip at full volume, with the usual fade.
    static void PlayMusic2D(AudioKey row, int channel = 0);
    static void PauseMusic2D(int channel, bool isPause, float fadeTime = usualFadeTime);
    static void PauseMusicAll2D(bool isPause, float fadeTime = usualFadeTime);
    static void StopMusic2D(int channel, float fadeTime = usualFadeTime);
    static void StopMusicAll2D();

    /// Does nothing while effects are switched off, nor, without `nowPlay`, within 0.3 s of the clip's last start.
    static void PlaySFX2D(std::string_view name, bool nowPlay = false, float volumeScale = 1);
    static void PlaySFX2D(AudioKey row, bool nowPlay = false, float volumeScale = 1);
    static void PauseSFXAll2D(bool isPause);

    // Sounds that come from a node or a point of the world.
    static void PlayMusic3D(Ref<Node> owner, std::string_view audioName, int channel, float volumeScale, bool isLoop,
                            float fadeTime, float delay);
    static void PauseMusic3D(Ref<Node> owner, int channel, bool isPause, float fadeTime);
    static void PauseMusicAll3D(bool isPause, float fadeTime);
    static void StopMusic3D(Ref<Node> owner, int channel, float fadeTime);
    static void StopMusicOneAll3D(Ref<Node> owner);
    static void StopMusicAll3D();
    static void ReleaseMusic3D(Ref<Node> owner);
    static void ReleaseMusicAll3D();
    static void PlaySFX3D(Ref<Node> owner, std::string_view name, float delay, float volumeScale);
    static void PlaySFX3D(Vec2 position, std::string_view name, float delay, float volumeScale);
    static void PauseSFXAll3D(bool isPause);
    static void ReleaseSFX3D(Ref<Node> owner);
    static void ReleaseSFXAll3D();

private:
    friend class AudioPlayerBase;

    static void LoadVolumes();
    static std::string_view ClipName(AudioKey row);
    void WhenDestroyed() override { SaveVolume(); }
    void EachFrame() override;

    std::unique_ptr<Audio2DPlayer> a2DPlayer;
    std::unique_ptr<Audio3DPlayer> a3DPlayer;
    /// By row of the `Audio` table.
    std::vector<std::string> clipNames;
    /// When each clip was last started, in milliseconds.
    std::map<std::string, std::int64_t, std::less<>> dPlayeTime;
    float totleVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    /// Unscaled seconds until the next clean-up.
    float runTimeCount = 0;
};

} // namespace kestrun
