#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Layout.h"

namespace kestrun {

/// The root of a tree of widgets: as large as the screen, with the origin of its world space at the bottom left. It
/// draws the tree in order, figures and particles included. A canvas of a higher `order` lies on top.
class Canvas final : public Overlay {
public:
    void Bind(Binder& layout) override;
    void Draw(DrawList& list) override;

    void LayOut() { layout.Run(GetNode()); }
    /// The uppermost node at a point of the canvas that answers the pointer or blocks it, or null.
    Node* HitTest(Vec2 point) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Layout layout;
};

} // namespace kestrun
