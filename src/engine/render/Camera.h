#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kestrun {

/// A component on a camera's node that has a say in where the camera goes.
class CameraExtension : public Component {
public:
    /// Called every frame with the position that following has led to; returns the one to take.
    virtual Vec2 Adjust(Vec2 position) const = 0;
};

/// Looks at the world from its node's position. Of the enabled cameras, the last to be enabled is the one in use; with
/// none, only the overlays are drawn.
///
/// Attributes: `orthographicSize`, `background`, `follow` (the id of a node), `damping`.
class Camera final : public Component {
public:
    /// The camera in use, if any.
    static Ref<Camera> Main();

    void Bind(Binder& layout) override;

    /// Follows a node from now on, starting right on it.
    void Follow(Ref<Node> followed);

    /// What the camera sees of the world.
    Rect View() const;
    Affine WorldToCanvas() const;
    Vec2 WorldToCanvas(Vec2 point) const { return WorldToCanvas().Point(point); }
    Vec2 CanvasToWorld(Vec2 point) const { return WorldToCanvas().Inverse().Point(point); }
    /// (0, 0) is the bottom left of the view and (1, 1) its top right.
    Vec2 ViewportToWorld(Vec2 point) const;

    /// Half the height of the view, in units.
    float orthographicSize = 10;
    Color background{0, 0, 0};
    /// The scaled seconds in which the camera makes up all but a hundredth of its lag. 0 sticks to the target.
    float damping = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrameLate() override;
    void MoveTo(Vec2 position);

    Ref<Node> target;
};

} // namespace kestrun
