/*
 * Gives the game static calls for sound and passes them to a flat and a positional player, which
 * do the work. The three volumes are kept here as they were set, and the players receive the music
 * and effect volumes already multiplied by the overall one. Each frame advances the fades of both
 * players, on which pausing and stopping music depend, and now and then clears out sources that
 * are no longer needed.
 */
#include "frame/audio/AudioMgr.h"

#include "engine/app/Time.h"
#include "frame/SettingMgr.h"
#include "frame/audio/Audio2DPlayer.h"
#include "frame/audio/Audio3DPlayer.h"
#include "frame/save/SaveMgr.h"

namespace kestrun {
namespace {

// These name the saved values, so a changed spelling would lose the volumes that players have
// already stored.
constexpr std::string_view totleVolumeKey = "TotleVolume";
constexpr std::string_view musicVolumeKey = "MusicVolume";
constexpr std::string_view sfxVolumeKey = "SFXVolume";
constexpr float cleanUpSeconds = 4;

} // namespace

REGISTER_CLASS(AudioMgr);

AudioMgr::AudioMgr()
    : a2DPlayer(std::make_unique<Audio2DPlayer>(*this)), a3DPlayer(std::make_unique<Audio3DPlayer>(*this)) {}

// Defined here because deleting the two players needs their full types, which the header only
// declares.
AudioMgr::~AudioMgr() = default;

// Without this, quitting before start-up has reached `Init1` would save full volumes over the player's.
void AudioMgr::Init() {
    LoadVolumes();
}

void AudioMgr::Init1() {
    LoadVolumes();
    // A second run must start from an empty list, or the new names would land behind the old ones
    // and rows would no longer match their index.
    clipNames.clear();
    // A name is added even if its clip is missing, which is only logged, so the later rows keep
    // their places.
    for (const auto& row : Tables::Audio().Rows())
        LoadMusic(clipNames.emplace_back(row.Text(AudioType::name)));
}

std::string_view AudioMgr::ClipName(AudioKey row) {
    const auto& names = Instance().clipNames;
    // Buttons click before the tables are loaded. Until then, a clip goes by its row's key.
    if (names.empty())
        return NameOf(row);
    // The view points into `clipNames`, so it holds only until `Init1` fills the list again.
    return names.at(static_cast<std::size_t>(row));
}

void AudioMgr::LoadVolumes() {
    SetTotleVolume(SaveMgr::GetFloat(totleVolumeKey, 1));
    SetMusicVolume(SaveMgr::GetFloat(musicVolumeKey, 1));
    SetSFXVolume(SaveMgr::GetFloat(sfxVolumeKey, 1));
}

void AudioMgr::EachFrame() {
    // The count starts at 0, so the first frame cleans up, and then about every 4 seconds. It uses
    // unscaled time, while the fades below step by `Time::Delta()`.
    if (runTimeCount <= 0) {
        runTimeCount = cleanUpSeconds;
        a3DPlayer->ClearDestroyObjectData();
        a2DPlayer->ClearMoreAudioAsset();
    } else {
        runTimeCount -= Time::UnscaledDelta();
    }
    a2DPlayer->UpdateFade();
    a3DPlayer->UpdateFade();
}

void AudioMgr::SetTotleVolume(float value) {
    // The new overall volume must be stored before the other two are set again to their own
    // values, which makes them recompute their products. With music at 0.8, an overall 0.5 sends
    // 0.4 to the players.
    Instance().totleVolume = Clamp01(value);
    SetMusicVolume(MusicVolume());
    SetSFXVolume(SFXVolume());
}

void AudioMgr::SetMusicVolume(float value) {
    AudioMgr& self = Instance();
    // The product is never stored back, or each change of the overall volume would shrink the
    // music volume further.
    self.musicVolume = Clamp01(value);
    self.a2DPlayer->SetMusicVolume(self.musicVolume * self.totleVolume);
    self.a3DPlayer->SetMusicVolume(self.musicVolume * self.totleVolume);
}

void AudioMgr::SetSFXVolume(float value) {
    AudioMgr& self = Instance();
    self.sfxVolume = Clamp01(value);
    self.a2DPlayer->SetSFXVolume(self.sfxVolume * self.totleVolume);
    self.a3DPlayer->SetSFXVolume(self.sfxVolume * self.totleVolume);
}

void AudioMgr::SaveVolume() {
    // Saves the three values unmultiplied, as `LoadVolumes` expects them. This also runs when the
    // manager is destroyed.
    SaveMgr::SetFloat(totleVolumeKey, TotleVolume());
    SaveMgr::SetFloat(musicVolumeKey, MusicVolume());
    SaveMgr::SetFloat(sfxVolumeKey, SFXVolume());
}

void AudioMgr::LoadMusic(std::string_view name) {
    // The clip itself is ignored; the call is made for the loading, and for the error it logs if
    // the clip is missing.
    AudioPlayerBase::GetAudioClip(name);
}

void AudioMgr::PlayMusic2D(std::string_view name, int channel, float volumeScale, bool isLoop, float fadeTime,
                           float delay) {
    // The switch is asked only when a clip is to start, so this check does not silence music that
    // is already playing. Mind the order of arguments: the player takes the delay before the fade
    // time, and as both are floats the compiler would not notice a swap.
    if (SettingMgr::Instance().isMusicOpen())
        Instance().a2DPlayer->PlayMusic(channel, name, isLoop, volumeScale, delay, fadeTime);
}

void AudioMgr::PlayMusic2D(AudioKey row, int channel) {
    PlayMusic2D(ClipName(row), channel, 1, true, usualFadeTime, 0);
}

void AudioMgr::PlaySFX2D(std::string_view name, bool nowPlay, float volumeScale) {
    if (SettingMgr::Instance().isSFXOpen())
        Instance().a2DPlayer->PlaySFX(name, nowPlay, volumeScale, 0);
}

void AudioMgr::PlaySFX2D(AudioKey row, bool nowPlay, float volumeScale) {
    PlaySFX2D(ClipName(row), nowPlay, volumeScale);
}

void AudioMgr::PauseMusic2D(int channel, bool isPause, float fadeTime) {
    Instance().a2DPlayer->PauseMusic(channel, isPause, fadeTime);
}

void AudioMgr::PauseMusicAll2D(bool isPause, float fadeTime) {
    Instance().a2DPlayer->PauseMusicAll(isPause, fadeTime);
}

void AudioMgr::StopMusic2D(int channel, float fadeTime) {
    Instance().a2DPlayer->StopMusic(channel, fadeTime);
}

void AudioMgr::StopMusicAll2D() {
    Instance().a2DPlayer->StopMusicAll();
}

void AudioMgr::PauseSFXAll2D(bool isPause) {
    Instance().a2DPlayer->PauseSFXAll(isPause);
}

void AudioMgr::PlayMusic3D(Ref<Node> owner, std::string_view audioName, int channel, float volumeScale, bool isLoop,
                           float fadeTime, float delay) {
    Instance().a3DPlayer->PlayMusic(owner, audioName, channel, isLoop, volumeScale, delay, fadeTime);
}

void AudioMgr::PauseMusic3D(Ref<Node> owner, int channel, bool isPause, float fadeTime) {
    Instance().a3DPlayer->PauseMusic(owner, channel, isPause, fadeTime);
}

void AudioMgr::PauseMusicAll3D(bool isPause, float fadeTime) {
    Instance().a3DPlayer->PauseMusicAll(isPause, fadeTime);
}

void AudioMgr::StopMusic3D(Ref<Node> owner, int channel, float fadeTime) {
    // The source stays on its owner for the next play; `ReleaseMusic3D` is what removes it.
    Instance().a3DPlayer->StopMusic(owner, channel, fadeTime);
}

void AudioMgr::StopMusicOneAll3D(Ref<Node> owner) {
    Instance().a3DPlayer->StopMusicOneAll(owner);
}

void AudioMgr::StopMusicAll3D() {
    Instance().a3DPlayer->StopMusicAll();
}

void AudioMgr::ReleaseMusic3D(Ref<Node> owner) {
    Instance().a3DPlayer->ReleaseMusic(owner);
}

void AudioMgr::ReleaseMusicAll3D() {
    Instance().a3DPlayer->ReleaseMusicAll();
}

void AudioMgr::PlaySFX3D(Ref<Node> owner, std::string_view name, float delay, float volumeScale) {
    // The volume scale and the delay change places here, and both are floats.
    Instance().a3DPlayer->PlaySFX(owner, name, volumeScale, delay);
}

void AudioMgr::PlaySFX3D(Vec2 position, std::string_view name, float delay, float volumeScale) {
    // Such a sound is in no owner's list, so pausing or releasing the 3D effects does not reach
    // it.
    Instance().a3DPlayer->PlaySFX(position, name, volumeScale, delay);
}

void AudioMgr::PauseSFXAll3D(bool isPause) {
    Instance().a3DPlayer->PauseSFXAll(isPause);
}

void AudioMgr::ReleaseSFX3D(Ref<Node> owner) {
    Instance().a3DPlayer->ReleaseSFX(owner);
}

void AudioMgr::ReleaseSFXAll3D() {
    Instance().a3DPlayer->ReleaseSFXAll();
}

} // namespace kestrun
