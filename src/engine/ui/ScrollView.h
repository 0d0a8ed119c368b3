#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace kestrun {

/// A window onto its content, the first child without an anchor, which drags, flings and the wheel move. The content's
/// anchored position is the scroll offset: zero at the top left, y rising and x falling from there. A drag across the
/// view's direction goes to the view around it. The drag hooks may be called by hand to forward a drag; while the
/// component is disabled they do nothing.
class ScrollView final : public UIComponent, public DragHandler {
public:
    void Bind(Binder& layout) override;

    Widget& Content() const { return *content; }
    /// x is 0 at the left and 1 at the right; y is 1 at the top and 0 at the bottom. It passes these limits while the
    /// content is pulled beyond its end.
    Vec2 NormalizedPosition() const;
    // These lay out first, so they may follow a change of the content at once.
    void SetHorizontalPosition(float share) { SetPosition(Axis::X, share); }
    void SetVerticalPosition(float share) { SetPosition(Axis::Y, 1 - share); }
    void ScrollToStart();
    /// Moves no further than it takes to show something that lies in the content.
    void ScrollTo(Widget& target);
    void StopMovement() { velocity = {}; }

    bool WantsDrag(Vec2 direction) const override;
    void OnTouch(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    /// Whether the player can move the content that way.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool wheel = true;
    /// Gives the normalised position in each frame in which the content has moved.
    Signal<Vec2> scrolled;

private:
    void EachFrameLate() override;
    void WhenDisabled() override;

    bool Moves(Axis axis) const { return axis == Axis::X ? horizontal : vertical; }
    /// How far the content can move, and how far it has; both count from the top left and are positive.
    Vec2 Range() const;
    Vec2 Travel() const;
    void SetTravel(Vec2 travel);
    void SetPosition(Axis axis, float share);
    void Coast(Axis axis, float seconds);
    Vec2 ToTravel(Vec2 canvasMovement) const;

    Ref<Widget> content;
    Vec2 velocity;
    Vec2 lastTravel;
    Vec2 dragStart;
    Vec2 travelAtDragStart;
    bool dragging = false;
};

} // namespace kestrun
