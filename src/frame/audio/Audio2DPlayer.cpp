/*
 * Plays music on numbered channels and effects from one shared list, with its sources on the
 * manager's own node and a spatial blend of 0. Each call picks the source it needs, and the base
 * class then does the starting, fading and state keeping. A channel's source is made on its first
 * play and reused from then on.
 */
#include "frame/audio/Audio2DPlayer.h"

#include "frame/audio/AudioMgr.h"

namespace kestrun {

void Audio2DPlayer::SetMusicVolume(float volume) {
    // The base keeps the value for sources that are made later; the loop reaches those that exist.
    AudioPlayerBase::SetMusicVolume(volume);
    for (const auto& [channel, au] : bgMusicDic)
        au->SetTotleVolume(volume);
}

void Audio2DPlayer::SetSFXVolume(float volume) {
    AudioPlayerBase::SetSFXVolume(volume);
    for (const Source& au : sfxList)
        au->SetTotleVolume(volume);
}

void Audio2DPlayer::PlayMusic(int channel, std::string_view audioName, bool isLoop, float volumeScale, float delay,
                              float fadeTime) {
    PlayMusicControl(GetChannel(bgMusicDic, channel, mono.GetNode(), false), audioName, isLoop, volumeScale, delay,
                     fadeTime);
}

void Audio2DPlayer::PauseMusic(int channel, bool isPause, float fadeTime) {
    // A channel that was never played has no source, and pausing it makes none.
    if (const Source* au = bgMusicDic.Find(channel))
        PauseMusicControl(*au, isPause, fadeTime);
}

void Audio2DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
    for (const auto& [channel, au] : bgMusicDic)
        PauseMusicControl(au, isPause, fadeTime);
}

void Audio2DPlayer::StopMusic(int channel, float fadeTime) {
    if (const Source* au = bgMusicDic.Find(channel))
        StopMusicControl(*au, fadeTime);
}

void Audio2DPlayer::StopMusicAll() {
    for (const auto& [channel, au] : bgMusicDic)
        StopMusicControl(au, stopAllFadeTime);
}

void Audio2DPlayer::PlaySFX(std::string_view name, bool nowPlay, float volumeScale, float delay) {
    // If the repeat guard drops the request, the source stays stopped and serves the next one.
    PlayClip(GetEmptyAudioAssetFromSFXList(), name, false, volumeScale, delay, nowPlay);
}

AudioAsset& Audio2DPlayer::GetEmptyAudioAssetFromSFXList() {
    return GetEmptyAudioAsset(sfxList, mono.GetNode(), false);
}

} // namespace kestrun
