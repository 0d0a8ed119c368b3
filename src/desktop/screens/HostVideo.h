#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Slider;

/// The few seconds that stand in for a rewarded video. The game's loop is suspended meanwhile, so DesktopHost moves it
/// on.
class HostVideo final : public Component {
public:
    void Bind(Binder& layout) override;

    /// `ended` is told whether the player watched to the end.
    void Play(Callback<bool> ended);
    void Advance(float seconds);

private:
    void End(bool watched);

    Ref<Node> rays;
    Ref<Node> sign;
    Ref<Slider> progress;
    Callback<bool> onEnded;
    float playedSeconds = 0;
};

} // namespace kestrun
