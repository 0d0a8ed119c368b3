/*
 * Turns the frame's pointer events into calls on the handlers of nodes, and keeps the canvases
 * sorted from back to front. A press stores the node it hit in `origin` and the node that answers
 * it in `pressed`; moving far enough empties `origin` and may fill `dragged`. Release empties all
 * three, so a press ends in a click or a drag but not in both. Layout has its own phase, and also
 * runs before each press.
 */
#include "engine/ui/UserInterface.h"

#include "engine/app/Failures.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace kestrun {
namespace {

/// How far a pressed pointer moves before that is a drag, in canvas units.
constexpr float dragThreshold = 12;

/// The node's running components that have the interface. Handlers may add components or hide the node.
template <class Handler>
std::vector<Handler*> HandlersOf(Ref<Node> node) {
    // The list is complete before a hook is called, so a component that a handler adds does not
    // hear of the event that added it. A null node gives an empty list, which lets callers pass
    // `pressed` or `dragged` unchecked.
    std::vector<Handler*> handlers;
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning())
            handlers.push_back(handler);
    }
    return handlers;
}

// The event is taken by value, so all handlers of the node see the same one even if `pointer`
// changes meanwhile.
template <class Handler>
void Tell(Ref<Node> node, void (Handler::*hook)(const PointerEvent&), PointerEvent event) {
    for (Handler* handler : HandlersOf<Handler>(node))
        Guarded([&] { (handler->*hook)(event); });
}

/// The nearest node that wants a drag in this direction, or else the nearest that takes drags at all.
Node* DragTarget(Node* hit, Vec2 direction) {
    Node* nearest = nullptr;
    for (Node* node = hit; node; node = node->Parent()) {
        for (const DragHandler* handler : HandlersOf<DragHandler>(node)) {
            if (handler->WantsDrag(direction))
                return node;
            // Remembers the innermost taker as a fallback. With a sideways list inside an upright
            // one, an upright drag passes the inner list and returns the outer; if neither wants
            // the direction, the inner one gets it.
            nearest = nearest ? nearest : node;
        }
    }
    return nearest;
}

} // namespace

UserInterface::UserInterface() {
    // Services hear of a phase in the order of their making, and the frame's events must be there first.
    Use<Input>();
}

void UserInterface::OnPhase(Phase phase) {
    if (phase == Phase::Layout)
        LayOut();
    if (phase != Phase::Input)
        return;
    for (const InputEvent& event : Use<Input>().Events()) {
        if (inputEnabled)
            Handle(event);
    }
    // Runs after the events, so a press still held when input is switched off ends without a
    // click. With nothing held it tells nobody.
    if (!inputEnabled)
        Release(false);
}

void UserInterface::LayOut() {
    for (const Ref<Canvas>& canvas : canvases)
        canvas->LayOut();
}

Node* UserInterface::HitTest(Vec2 point) const {
    // Goes backwards because the last canvas is drawn in front.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = (*canvas)->HitTest(point))
            return hit;
    }
    return nullptr;
}

Node* UserInterface::PressTarget(Node* hit) {
    for (Node* node = hit; node; node = node->Parent()) {
        // Asked before `blocks`, so a widget that blocks can still answer the press itself.
        if (Handles<PointerHandler>(*node))
            return node;
        if (const Widget* widget = node->TryGet<Widget>(); widget && widget->blocks)
            break;
    }
    return nullptr;
}

void UserInterface::Add(Canvas& canvas) {
    // Inserts before the first canvas of higher order, so equals stay in the order they were
    // added: a new 5 among 0, 5 and 10 goes between 5 and 10.
    canvases.insert(std::ranges::find_if(canvases, [&](auto other) { return other->order > canvas.order; }), &canvas);
}

void UserInterface::Remove(Canvas& canvas) {
    std::erase(canvases, Ref<Canvas>(canvas));
}

void UserInterface::Handle(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        return Press(event.position);
    case InputEvent::Kind::PointerMove:
        return Move(event.position);
    case InputEvent::Kind::PointerUp:
        // Brings `pointer` up to the place of release first, because the click is tested there and
        // the last stretch may still begin a drag.
        Move(event.position);
        return Release(true);
    case InputEvent::Kind::PointerCancel:
        return Release(false);
    case InputEvent::Kind::Wheel:
        return TurnWheel(event.position, event.wheel);
    default:
        return;
    }
}

void UserInterface::Press(Vec2 position) {
    // A second press without a release between ends the first one, with no click.
    Release(false);
    // An earlier tap of this frame may have opened a window, which must already cover what lies behind it.
    LayOut();
    pointer = {position, {}, position};
    origin = HitTest(position);
    pressed = PressTarget(origin.Get());
    isOverPressed = true;
    // Drag handlers all the way up hear of the touch, whichever of them may get the drag later.
    for (Node* node = origin.Get(); node; node = node->Parent())
        Tell(node, &DragHandler::OnTouch, pointer);
    Tell(pressed, &PointerHandler::OnPointerDown, pointer);
}

void UserInterface::Move(Vec2 position) {
    if (position == pointer.position)
        return;
    // Going from (10, 10) to (13, 14) gives a delta of (3, 4). If the press was at (10, 10), the
    // distance is 5, below the threshold of 12, and no drag begins.
    pointer.delta = position - std::exchange(pointer.position, position);
    if (origin && Distance(position, pointer.pressPosition) > dragThreshold)
        BeginDrag();
    Tell(dragged, &DragHandler::OnDrag, pointer);
    // The flag follows the pointer both ways, but only leaving is told. Coming back just sets it
    // again, so a second exit is told too.
    if (pressed && std::exchange(isOverPressed, PressTarget(HitTest(position)) == pressed.Get()) && !isOverPressed)
        Tell(pressed, &PointerHandler::OnPointerExit, pointer);
}

void UserInterface::BeginDrag() {
    // Emptying `origin` makes this the only attempt for the press, even if no node takes the drag.
    dragged = DragTarget(std::exchange(origin, nullptr).Get(), pointer.position - pointer.pressPosition);
    // A drag taken by another node ends the press with OnPointerUp and no click. A node that is
    // both pressed and dragged keeps its press until the release.
    if (dragged && dragged != pressed)
        Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, pointer);
    Tell(dragged, &DragHandler::OnBeginDrag, pointer);
}

void UserInterface::Release(bool mayClick) {
    origin = nullptr;
    const Ref<Node> wasPressed = std::exchange(pressed, nullptr);
    const Ref<Node> wasDragged = std::exchange(dragged, nullptr);
    // Settled before OnPointerUp runs, since a handler may move or hide the node and so change
    // what the hit test finds.
    const bool clicks =
        mayClick && wasPressed && !wasDragged && PressTarget(HitTest(pointer.position)) == wasPressed.Get();
    Tell(wasPressed, &PointerHandler::OnPointerUp, pointer);
    if (clicks)
        Tell(wasPressed, &PointerHandler::OnPointerClick, pointer);
    Tell(wasDragged, &DragHandler::OnEndDrag, pointer);
}

void UserInterface::TurnWheel(Vec2 position, Vec2 notches) const {
    for (Node* node = HitTest(position); node; node = node->Parent()) {
        for (DragHandler* handler : HandlersOf<DragHandler>(node)) {
            if (handler->OnWheel(notches))
                return;
        }
    }
}

} // namespace kestrun
