#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// In canvas units.
struct PointerEvent {
    Vec2 position;
    /// The movement since the last event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component with this interface makes its widget catch presses. A press goes to all such components of one node: the
/// uppermost under the pointer.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also comes when a drag of something else takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pressed pointer has left the widget.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// After `OnPointerUp`, if the pointer is on the widget and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A component with this interface hears of drags that start on its widget or on anything inside it.
class DragHandler {
public:
    /// A drag that nothing on a node wants goes on to the nodes around it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    /// The pointer has gone down on or inside the widget; a drag may follow.
    virtual void OnTouch(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Gives whether it has used the notches, which are positive towards the top.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

/// Whether a running component of the node has the interface.
template <class Handler>
bool Handles(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<Handler*>(component.get());
    });
}

} // namespace kestrun
