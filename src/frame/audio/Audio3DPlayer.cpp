/*
 * Keeps music channels and effect sources for each owning node, and also plays single effects at a
 * point without a kept source. Music and owner effects go through two maps keyed by the owner,
 * whose entries appear on first play. They leave on a release call, or in the regular clean-up
 * once the owner is gone. Stopping keeps a source for the next play, while releasing removes it
 * from the node.
 */
#include "frame/audio/Audio3DPlayer.h"

#include "engine/app/Log.h"
#include "engine/audio/Mixer.h"
#include "frame/audio/AudioMgr.h"

namespace kestrun {
namespace {

// The parameters are taken by value, because the routine outlives the call that started it. The
// clip is looked up beforehand, so no view of its name has to survive the wait.
Routine PlayLater(const AudioClip* clip, Vec2 position, float volume, float delay) {
    co_await Wait::Seconds(delay);
    Mixer::PlayAt(*clip, position, volume);
}

template <class Sources>
void ForgetGoneOwners(OrderedMap<Ref<Node>, Sources>& owners) {
    // Goes over the keys, with a copy of each, because entries are removed on the way.
    for (const Ref<Node> owner : owners.Keys()) {
        if (!owner)
            owners.Remove(owner);
    }
}

} // namespace

void Audio3DPlayer::SetMusicVolume(float volume) {
    AudioPlayerBase::SetMusicVolume(volume);
    for (const auto& [owner, channels] : bgMusicDic) {
        for (const auto& [channel, au] : channels)
            au->SetTotleVolume(volume);
    }
}

void Audio3DPlayer::SetSFXVolume(float volume) {
    AudioPlayerBase::SetSFXVolume(volume);
    for (const auto& [owner, effects] : sfxDic) {
        for (const Source& au : effects)
            au->SetTotleVolume(volume);
    }
}

void Audio3DPlayer::PlayMusic(Ref<Node> owner, std::string_view audioName, int channel, bool isLoop, float volumeScale,
                              float delay, float fadeTime) {
    // This has to come first: the call below dereferences the owner and makes a map entry for it.
    if (!owner) {
        Log::Error("can not play 3d player, owner is null");
        return;
    }
    PlayMusicControl(GetChannel(bgMusicDic[owner], channel, *owner, true), audioName, isLoop, volumeScale, delay,
                     fadeTime);
}

void Audio3DPlayer::PauseMusic(Ref<Node> owner, int channel, bool isPause, float fadeTime) {
    if (!owner)
        Log::Error("can not Pause , owner is null");
    else if (const Source* au = FindChannel(owner, channel))
        PauseMusicControl(*au, isPause, fadeTime);
}

void Audio3DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
    for (const auto& [owner, channels] : bgMusicDic) {
        for (const auto& [channel, au] : channels)
            PauseMusicControl(au, isPause, fadeTime);
    }
}

void Audio3DPlayer::StopMusic(Ref<Node> owner, int channel, float fadeTime) {
    if (const Source* au = FindChannel(owner, channel))
        StopMusicControl(*au, fadeTime);
}

void Audio3DPlayer::StopMusicOneAll(Ref<Node> owner) {
    if (const Channels* channels = bgMusicDic.Find(owner)) {
        for (const auto& [channel, au] : *channels)
            StopMusicControl(au, stopAllFadeTime);
    }
}

void Audio3DPlayer::StopMusicAll() {
    for (const auto& [owner, channels] : bgMusicDic)
        StopMusicOneAll(owner);
}

void Audio3DPlayer::ReleaseMusic(Ref<Node> owner) {
    const Channels* channels = bgMusicDic.Find(owner);
    if (!channels)
        return;
    // The stop only begins a fade of half a second, and the sources are removed right after it.
    // What is left of the fade then runs on assets without a source, which they allow for.
    StopMusicOneAll(owner);
    for (const auto& [channel, au] : *channels)
        au->DestroySource();
    // Comes last, because `channels` points into this entry.
    bgMusicDic.Remove(owner);
}

void Audio3DPlayer::ReleaseMusicAll() {
    // `ReleaseMusic` removes entries, so this goes over the keys and not over the map itself.
    for (const Ref<Node> owner : bgMusicDic.Keys())
        ReleaseMusic(owner);
}

void Audio3DPlayer::PlaySFX(Ref<Node> owner, std::string_view name, float volumeScale, float delay) {
    Node& gameObject = *owner;
    Effects& effects = sfxDic[owner];
    PlayClip(GetEmptyAudioAsset(effects, gameObject, true), name, false, volumeScale, delay, false);
    // An owner's list is trimmed here, after each play, and not in the manager's clean-up. It
    // comes after `PlayClip`, which still needs the source that was picked from the list.
    TrimEffects(effects);
}

void Audio3DPlayer::PlaySFX(Vec2 position, std::string_view name, float volumeScale, float delay) {
    // The player's own volume already includes the overall one. At 0.5 and a scale of 0.8 the clip
    // plays at 0.4, even if the volume changes during the delay. The routine runs on the manager,
    // as there is no owner here.
    if (const AudioClip* clip = GetAudioClip(name))
        mono.StartRoutine(PlayLater(clip, position, SFXVolume() * volumeScale, delay));
}

void Audio3DPlayer::PauseSFXAll(bool isPause) {
    for (const auto& [owner, effects] : sfxDic)
        PauseEffects(effects, isPause);
}

void Audio3DPlayer::ReleaseSFX(Ref<Node> owner) {
    if (const Effects* effects = sfxDic.Find(owner)) {
        for (const Source& au : *effects)
            au->DestroySource();
        sfxDic.Remove(owner);
    }
}

void Audio3DPlayer::ReleaseSFXAll() {
    for (const Ref<Node> owner : sfxDic.Keys())
        ReleaseSFX(owner);
}

void Audio3DPlayer::ClearDestroyObjectData() {
    ForgetGoneOwners(bgMusicDic);
    ForgetGoneOwners(sfxDic);
}

const AudioPlayerBase::Source* Audio3DPlayer::FindChannel(Ref<Node> owner, int channel) const {
    // Gives null for an unknown owner as well as for an unknown channel, and adds neither.
    const Channels* channels = bgMusicDic.Find(owner);
    return channels ? channels->Find(channel) : nullptr;
}

} // namespace kestrun
