#include "frame/audio/VolumeFadeData.h"

#include "frame/audio/AudioAsset.h"

namespace kestrun {

bool VolumeFadeData::Step(float dt) {
    if (fadeType == VolumeFadeType::FadeOut2In)
        return FadeOut2In(dt);
    return fadeType == VolumeFadeType::FadeIn ? FadeIn(dt) : FadeOut(dt);
}

bool VolumeFadeData::FadeIn(float dt) {
    const float max = au->GetMaxRealVolume();
    tempVolume += dt * 2 * max / fadeTime;
    const bool finished = au->assetName.empty() || tempVolume >= max;
    au->SetVolume(finished ? max : tempVolume);
    return finished;
}

bool VolumeFadeData::FadeOut(float dt) {
    const float max = au->GetMaxRealVolume();
    // Capped, or music that is switched off in the middle of a fade would stay at that volume for ever.
    tempVolume = std::min(tempVolume, max) - dt * max / fadeTime;
    const bool finished = au->assetName.empty() || tempVolume <= 0;
    au->SetVolume(finished ? 0 : tempVolume);
    return finished;
}

bool VolumeFadeData::FadeOut2In(float dt) {
    switch (fadeState) {
    case VolumeFadeStateType::FadeOut:
        if (FadeOut(dt)) {
            fadeState = VolumeFadeStateType::Delay;
            if (fadeOutCompleteCallBack)
                fadeOutCompleteCallBack(*au);
            // Starting the next clip turns the volume up, which would be heard as a blip before the fade-in.
            au->SetVolume(0);
        }
        break;
    case VolumeFadeStateType::Delay:
        delayTime -= dt;
        if (delayTime <= 0)
            fadeState = VolumeFadeStateType::FadeIn;
        break;
    case VolumeFadeStateType::FadeIn:
        if (FadeIn(dt))
            fadeState = VolumeFadeStateType::Complete;
        break;
    case VolumeFadeStateType::Complete:
        break;
    }
    return fadeState == VolumeFadeStateType::Complete;
}

} // namespace kestrun
