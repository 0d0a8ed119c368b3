#pragma once

#include "engine/app/App.h"
#include "engine/ui/Pointer.h"

namespace kestrun {

class Button;
class Canvas;
struct InputEvent;

/// Knows the enabled canvases: it hands them the pointer at the start of each frame and lays them out before drawing.
class UserInterface final : public Service {
public:
    UserInterface();

    void OnPhase(Phase phase) override;

    /// Back to front.
    const std::vector<Ref<Canvas>>& Canvases() const { return canvases; }
    void LayOut();
    /// The node that a press at this point of the canvas would reach, or null.
    Node* HitTest(Vec2 point) const;
    /// The node that answers a press on `hit`, or null. A press goes outwards, but not through a widget that blocks.
    static Node* PressTarget(Node* hit);

    /// While false, no widget hears the pointer.
    bool inputEnabled = true;
    /// Raised for every button just before its own listeners.
    Signal<Button&> buttonClicked;

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void Handle(const InputEvent& event);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void BeginDrag();
    void Release(bool mayClick);
    void TurnWheel(Vec2 position, Vec2 notches) const;

    std::vector<Ref<Canvas>> canvases;
    PointerEvent pointer;
    /// What the pointer went down on, until a drag begins.
    Ref<Node> origin;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isOverPressed = false;
};

} // namespace kestrun
