#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace kestrun {

/// The arrow at the screen's edge that points to a special chest. The map keeps one for each chest that is out of
/// sight.
class SpecialBoxTipsItem final : public Component {
public:
    /// Where the way from the camera to the chest leaves the screen, kept below the head-up display. Nothing for a
    /// chest on the screen.
    static std::optional<Vec2> EdgePoint(Vec2 camera, Vec2 chest, Vec2 halfScreen);

    void Bind(Binder& layout) override;
    /// Gives false if there is nothing to point at.
    bool updateDirection(Vec2 camera, Vec2 chest, Vec2 halfScreen);

private:
    /// Its +x points from the chest to the middle of the screen.
    Ref<Node> directNode;
    Ref<Node> badge;
};

} // namespace kestrun
