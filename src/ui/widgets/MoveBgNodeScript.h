#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class Tween;

/// An endless road of the images "bgNode" below it, which lie side by side and take turns. One scroll moves them left
/// by their own width in `playTime` seconds.
class MoveBgNodeScript final : public Component {
public:
    void Bind(Binder& layout) override;

    void updateBg(std::string_view url);
    /// Abandons a scroll.
    void reset();
    /// Gives the seconds after which the scroll is surely over.
    float playBgMove();

private:
    /// `shift` is the share of a scroll that is done.
    void Place(float shift);

    std::vector<Ref<Image>> bgNodes;
    float playTime = 5;
    Ref<Tween> ts;
};

} // namespace kestrun
