/*
 * Starts clips on sources, runs the fades of music channels and hands out reusable effect sources.
 * A music call first finds its channel, then adds a fade that carries the follow-up work as
 * callbacks, such as pausing, stopping or starting the next clip. `UpdateFade` has to run each
 * frame for that work to happen on time. A new fade on a source first finishes the old one,
 * callbacks included, so the order of adding a fade, playing and setting the state matters
 * throughout.
 */
#include "frame/audio/AudioPlayerBase.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "frame/audio/AudioMgr.h"

namespace kestrun {
namespace {

// A clip started at 1000 ms is refused at 1300 and accepted at 1301.
constexpr std::int64_t repeatGuardMilliseconds = 301;
constexpr int fewestKeptSources = 5;
constexpr int mostKeptSources = 100;
// Replaces a fade time of zero or less, so that a fade always has a length above zero.
constexpr float shortestFadeTime = 0.000001f;

} // namespace

const AudioClip* AudioPlayerBase::GetAudioClip(std::string_view name) {
    const AudioClip* clip = Use<Mixer>().Load("Audio/" + std::string(name));
    if (!clip)
        Log::Error("Can not find AudioClip:{}", name);
    return clip;
}

void AudioPlayerBase::SetMaxSFXAudioAssetNum(int count) {
    // A count of 3 becomes 5, and 250 becomes 100. Lists that are now too long shrink at their
    // next trim.
    maxSFXAudioAssetNum = std::clamp(count, fewestKeptSources, mostKeptSources);
}

void AudioPlayerBase::UpdateFade() {
    for (auto fade = fadeData.begin(); fade != fadeData.end();) {
        if (!fade->Step(Time::Delta())) {
            ++fade;
            continue;
        }
        // The callback must not add or cut a fade, as that would invalidate the iterator of this
        // loop. Those in use only pause or stop the source.
        if (fade->fadeCompleteCallBack)
            fade->fadeCompleteCallBack(*fade->au);
        fade = fadeData.erase(fade);
    }
}

AudioPlayerBase::Source AudioPlayerBase::CreateAudioAsset(Node& gameObject, bool is3D, bool isMusic) const {
    SoundSource& source = gameObject.Add<SoundSource>();
    source.spatialBlend = is3D ? 1 : 0;
    const Source au = std::make_shared<AudioAsset>(source);
    // Without this a new source would play at full volume until the next volume change.
    au->SetTotleVolume(isMusic ? musicVolume : sfxVolume);
    return au;
}

void AudioPlayerBase::PlayClip(AudioAsset& au, std::string_view audioName, bool isLoop, float volumeScale, float delay,
                               bool nowPlay) {
    // The times are kept in the manager, so both players share one guard for each clip name. A
    // refused request does not renew the time: asked every 100 ms, a clip starts at 0, is refused
    // at 100, 200 and 300, and starts again at 400. With `nowPlay` the time is neither checked nor
    // recorded.
    if (!nowPlay) {
        const std::int64_t now = GetAudioNowTime();
        const auto last = mono.dPlayeTime.find(audioName);
        if (last != mono.dPlayeTime.end() && now - last->second < repeatGuardMilliseconds)
            return;
        mono.dPlayeTime.insert_or_assign(std::string(audioName), now);
    }
    au.assetName = audioName;
    if (au.audioSource) {
        au.audioSource->SetClip(GetAudioClip(audioName));
        au.audioSource->loop = isLoop;
    }
    au.SetVolumeScale(volumeScale);
    au.Play(delay);
}

const AudioPlayerBase::Source& AudioPlayerBase::GetChannel(Channels& channels, int channel, Node& gameObject,
                                                           bool is3D) const {
    // The node and `is3D` matter only when the channel is new.
    const Source* au = channels.Find(channel);
    return au ? *au : channels.Add(channel, CreateAudioAsset(gameObject, is3D, true));
}

void AudioPlayerBase::PlayMusicControl(const Source& au, std::string_view audioName, bool isLoop, float volumeScale,
                                       float delay, float fadeTime) {
    // The name is copied because this may run at the end of a fade-out, when the caller's view may
    // be gone.
    const auto start = [=, this, name = std::string(audioName)](AudioAsset& source) {
        PlayClip(source, name, isLoop, volumeScale, delay, false);
    };
    if (au->assetName == audioName) {
        // The fade comes before `Play`, because a stop or pause that is still fading is carried
        // out at once and would silence the source again. The clip keeps its loop flag and volume
        // scale.
        AddFade(au, VolumeFadeType::FadeIn, fadeTime, delay);
        au->Play(0);
    } else if (au->PlayState() == AudioPlayState::Playing) {
        // The new clip waits for the old one to fade out, or starts at once if another fade cuts
        // in.
        AddFade(au, VolumeFadeType::FadeOut2In, fadeTime, delay, {}, start);
    } else {
        // First, or a pause or stop that is still fading out would fall on the new clip.
        CutFadeShort(au);
        start(*au);
        AddFade(au, VolumeFadeType::FadeIn, fadeTime, delay);
    }
    // Set last, because the callbacks run above may have left the state at paused or stopped.
    au->SetPlayState(AudioPlayState::Playing);
}

// The state is set after the fade is added, because the fade that it replaces may start a clip.
void AudioPlayerBase::PauseMusicControl(const Source& au, bool isPause, float fadeTime) {
    if (isPause && au->PlayState() == AudioPlayState::Playing) {
        AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, &AudioAsset::Pause);
        au->SetPlayState(AudioPlayState::Pause);
    } else if (!isPause && au->PlayState() == AudioPlayState::Pause) {
        // If the pause is still fading out, this carries it out now, so `Play` has to follow.
        AddFade(au, VolumeFadeType::FadeIn, fadeTime, 0);
        au->SetPlayState(AudioPlayState::Playing);
        au->Play(0);
    }
}

void AudioPlayerBase::StopMusicControl(const Source& au, float fadeTime) {
    if (au->PlayState() == AudioPlayState::Stop)
        return;
    Log::Info("StopMusicControl Stop");
    AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, [](AudioAsset& source) {
        Log::Warning("StopMusicControl Stop fade CallBack");
        source.Stop();
    });
    // The state says stopped while the sound is still fading. A second stop therefore returns
    // early, and a different clip cuts the fade short instead of waiting for it.
    au->SetPlayState(AudioPlayState::Stop);
}

AudioAsset& AudioPlayerBase::GetEmptyAudioAsset(Effects& effects, Node& gameObject, bool is3D) const {
    for (const Source& au : effects) {
        // `CheckState` frees sources whose clip has ended, while paused ones stay taken.
        if (au->CheckState() == AudioPlayState::Stop)
            return *au;
    }
    return *effects.emplace_back(CreateAudioAsset(gameObject, is3D, false));
}

void AudioPlayerBase::PauseEffects(const Effects& effects, bool isPause) {
    for (const Source& au : effects) {
        // A clip that has ended may still be marked as playing. `Pause` leaves that mark alone, so
        // resuming does not play the clip again.
        if (isPause && au->PlayState() == AudioPlayState::Playing)
            au->Pause();
        else if (!isPause && au->PlayState() == AudioPlayState::Pause)
            au->Play(0);
    }
}

void AudioPlayerBase::TrimEffects(Effects& effects) const {
    // With 13 sources and a limit of 10, the first three stopped ones go. If fewer are stopped,
    // the list stays too long until a later trim.
    for (auto au = effects.begin(); au != effects.end() && std::ssize(effects) > maxSFXAudioAssetNum;) {
        if ((*au)->CheckState() == AudioPlayState::Stop) {
            (*au)->DestroySource();
            // The source was removed before this, since dropping the asset does not take the
            // component off its node.
            au = effects.erase(au);
        } else {
            ++au;
        }
    }
}

std::int64_t AudioPlayerBase::GetAudioNowTime() {
    // Turns seconds into whole milliseconds, so 1.25 becomes 1250. The time is unscaled, so the
    // repeat guard doesn't stretch when the game slows down.
    return std::llround(Time::UnscaledElapsed() * 1000);
}

void AudioPlayerBase::AddFade(const Source& au, VolumeFadeType fadeType, float fadeTime, float delay,
                              VolumeFadeData::CallBack fadeCompleteCallBack,
                              VolumeFadeData::CallBack fadeOutCompleteCallBack) {
    // Comes before the volume is read below, because the old fade's callbacks may start a clip and
    // so change it.
    CutFadeShort(au);
    fadeData.push_back({
        .au = au,
        .fadeType = fadeType,
        .fadeState = fadeType == VolumeFadeType::FadeIn ? VolumeFadeStateType::FadeIn : VolumeFadeStateType::FadeOut,
        .fadeTime = fadeTime > 0 ? fadeTime : shortestFadeTime,
        .delayTime = delay,
        .tempVolume = au->Volume(),
        .fadeCompleteCallBack = std::move(fadeCompleteCallBack),
        .fadeOutCompleteCallBack = std::move(fadeOutCompleteCallBack),
    });
}

void AudioPlayerBase::CutFadeShort(const Source& au) {
    const auto running = std::ranges::find(fadeData, au, &VolumeFadeData::au);
    if (running == fadeData.end())
        return;
    // The fade is taken out of the list before its callbacks run, so they find no trace of it
    // there. Fade-out work goes first, then the work for the end of the whole fade.
    const VolumeFadeData fade = std::move(*running);
    fadeData.erase(running);
    if (fade.fadeOutCompleteCallBack)
        fade.fadeOutCompleteCallBack(*au);
    if (fade.fadeCompleteCallBack)
        fade.fadeCompleteCallBack(*au);
}

} // namespace kestrun
