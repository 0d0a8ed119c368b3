#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace kestrun {

/// A thumb stick that comes to wherever its widget is pressed, and that WASD and the arrows move too. It needs the
/// images "base" and, inside that, "thumb". Hiding it lets go of the stick without raising `moveEnded`.
class Joystick final : public UIComponent, public PointerHandler, public DragHandler {
public:
    void Bind(Binder& layout) override;

    /// Where the stick points: no longer than 1, and zero at rest.
    Vec2 Direction() const { return direction; }
    /// From the middle of the base, in canvas units.
    Vec2 ThumbPosition() const { return direction * radius; }
    float Radius() const { return radius; }
    /// By the pointer.
    bool IsHeld() const { return held; }
    /// An invisible stick still works.
    void SetVisible(bool visible) { GetWidget().alpha = visible ? 1 : 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    void OnDrag(const PointerEvent& event) override;

    Signal<> moveStarted;
    /// Gives the direction in every frame while the stick is off its centre.
    Signal<Vec2> moved;
    Signal<> moveEnded;

private:
    void EachFrame() override;
    void WhenDisabled() override;
    void LetGo();

    Ref<Widget> base;
    Ref<Widget> thumb;
    Vec2 restingPlace;
    /// How far the pointer is from its press, in radii.
    Vec2 pull;
    Vec2 direction;
    float radius = 100;
    bool held = false;
};

} // namespace kestrun
