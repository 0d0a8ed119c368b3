#pragma once

#include <functional>
#include <memory>

namespace kestrun {

class AudioAsset;

enum class VolumeFadeType { FadeIn, FadeOut, FadeOut2In };
enum class VolumeFadeStateType { FadeIn, FadeOut, Delay, Complete };

/// One running fade of a source. The player that holds it also owns whatever its callbacks use.
struct VolumeFadeData {
    using CallBack = std::function<void(AudioAsset&)>;

    /// Gives whether the fade has finished.
    bool Step(float dt);

    std::shared_ptr<AudioAsset> au;
    VolumeFadeType fadeType = VolumeFadeType::FadeIn;
    VolumeFadeStateType fadeState = VolumeFadeStateType::FadeIn;
    /// Seconds from full volume to silence; the way up takes half as long.
    float fadeTime = 1;
    /// Seconds of silence in the middle of a cross fade.
    float delayTime = 0;
    float tempVolume = 0;
    CallBack fadeCompleteCallBack;
    /// Of a cross fade, at its silence.
    CallBack fadeOutCompleteCallBack;

private:
    bool FadeIn(float dt);
    bool FadeOut(float dt);
    bool FadeOut2In(float dt);
};

} // namespace kestrun
