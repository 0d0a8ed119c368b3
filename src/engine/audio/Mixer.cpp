/*
 * Loads each clip once and deals out the device's limited voices. `voices` points to the source
 * that holds a voice, and that source's own `voice` names it in return, so a source that loses its
 * voice has to be told. In each `Receive` phase the busy sources advance and those that are gone
 * or stopped are dropped. Without a device the same bookkeeping runs and only the device calls are
 * left out.
 */
#include "engine/audio/Mixer.h"

#include "engine/app/Time.h"
#include "engine/audio/SoundSource.h"
#include "engine/resources/Resources.h"

namespace kestrun {

const AudioClip* Mixer::Load(std::string_view path) {
    if (const auto found = clips.find(path); found != clips.end())
        return &found->second;
    const std::string file = std::string(path) + ".wav";
    if (!Use<Resources>().Exists(file))
        return nullptr;
    AudioClip clip = AudioClip::Read(Use<Resources>().Root() / file);
    if (device)
        device->Load(clip.file);
    // Entries of a map keep their address as others are added, so pointers given out earlier stay
    // good.
    return &clips.emplace(path, std::move(clip)).first->second;
}

void Mixer::PlayAt(const AudioClip& clip, Vec2 point, float volume) {
    Node& node = Node::Create("One-shot sound");
    node.SetPosition(point);
    SoundSource& source = node.Add<SoundSource>();
    source.SetClip(&clip);
    source.SetVolume(volume);
    source.spatialBlend = 1;
    // `node` is a reference, so the lambda refers to the node itself and not to a local variable
    // that ends with this call.
    source.ended.Add(node, [&node] { node.Destroy(); });
    source.Play();
}

void Mixer::OnPhase(Phase phase) {
    if (phase != Phase::Receive || App::Current().IsPaused())
        return;
    // An index stays good even if `busy` grows during the loop; removal waits until after it.
    for (std::size_t index = 0; index < busy.size(); ++index) {
        if (SoundSource* source = busy[index].Get())
            source->Advance(Time::UnscaledDelta());
    }
    std::erase_if(busy,
                  [](Ref<SoundSource> source) { return !source || source->state == SoundSource::State::Stopped; });
}

void Mixer::OnAppPause(bool) {
    for (int voice = 0; voice < SoundDevice::voiceCount; ++voice) {
        // `SetPaused` adds the app's own state, so one call serves both pausing and resuming. A
        // source that is paused itself, or still waiting out its delay, stays held when the app
        // comes back.
        if (voices[voice])
            SetPaused(voice, !voices[voice]->IsPlaying() || voices[voice]->delayLeft > 0);
    }
}

int Mixer::TakeVoice(SoundSource& taker) {
    int chosen = noVoice;
    // Going round gives the voice that has been free the longest, so no clip loses its tail.
    for (int turn = 1; turn <= SoundDevice::voiceCount; ++turn) {
        const int voice = (lastVoice + turn) % SoundDevice::voiceCount;
        const SoundSource* holder = voices[voice];
        if (!holder) {
            chosen = voice;
            break;
        }
        // Between one-shots with 0.4 and 0.1 seconds left, the second is chosen. The search goes
        // on, as a free voice further round still wins.
        if (!holder->loop && (chosen == noVoice || holder->SecondsLeft() < voices[chosen]->SecondsLeft()))
            chosen = voice;
    }
    // Loops hold every voice, so the taker gets none and nothing has changed.
    if (chosen == noVoice)
        return noVoice;
    // The loser is not stopped here. With `noVoice`, its later volume and pause calls do nothing,
    // so they cannot touch the new holder's sound.
    if (SoundSource* loser = std::exchange(voices[chosen], &taker))
        loser->voice = noVoice;
    lastVoice = chosen;
    if (device) {
        // Set before playing, so the sound does not begin at the last holder's volume.
        device->SetVolume(chosen, taker.HeardVolume());
        device->Play(chosen, taker.clip->file, taker.loop);
    }
    // Lifts a pause left by the last holder, yet still holds the voice if the app is paused.
    SetPaused(chosen, false);
    return chosen;
}

void Mixer::ReleaseVoice(int voice, bool cut) {
    if (voice == noVoice)
        return;
    voices[voice] = nullptr;
    if (device && cut)
        device->Stop(voice);
}

void Mixer::SetPaused(int voice, bool paused) {
    if (device && voice != noVoice)
        device->SetPaused(voice, paused || App::Current().IsPaused());
}

void Mixer::SetVolume(int voice, float volume) {
    if (device && voice != noVoice)
        device->SetVolume(voice, volume);
}

} // namespace kestrun
