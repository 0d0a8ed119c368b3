/*
 * Wraps one engine source, working out its volume as the player's volume times the clip's own
 * scale. It also remembers a play state, since the engine's playing flag alone can't tell paused
 * from stopped.
 */
#include "frame/audio/AudioAsset.h"

#include "engine/audio/SoundSource.h"

namespace kestrun {

AudioAsset::AudioAsset(SoundSource& source) : audioSource(source) {}

void AudioAsset::SetTotleVolume(float value) {
    totleVolume = value;
    ResetVolume();
}

void AudioAsset::SetVolumeScale(float value) {
    // With a player volume of 0.5, a scale of 0.8 gives 0.4, and a scale of 1.5 counts as 1.
    volumeScale = Clamp01(value);
    ResetVolume();
}

float AudioAsset::Volume() const {
    return audioSource ? audioSource->Volume() : 0;
}

void AudioAsset::SetVolume(float value) {
    if (audioSource)
        audioSource->SetVolume(value);
}

bool AudioAsset::IsPlay() const {
    return audioSource && audioSource->IsPlaying();
}

AudioPlayState AudioAsset::CheckState() {
    // A paused source isn't playing either. Without the exception it would count as stopped, and
    // be reused or trimmed.
    if (!audioSource || (!IsPlay() && playState != AudioPlayState::Pause))
        playState = AudioPlayState::Stop;
    return playState;
}

void AudioAsset::Play(float delay) {
    // Without a clip the state stays as it was, so an idle effect source remains free.
    if (!audioSource || !audioSource->Clip())
        return;
    audioSource->Play(delay);
    playState = AudioPlayState::Playing;
}

void AudioAsset::Pause() {
    if (!IsPlay())
        return;
    audioSource->Pause();
    playState = AudioPlayState::Pause;
}

void AudioAsset::Stop() {
    if (audioSource)
        audioSource->Stop();
    playState = AudioPlayState::Stop;
}

void AudioAsset::DestroySource() {
    if (audioSource)
        audioSource->Remove();
}

} // namespace kestrun
