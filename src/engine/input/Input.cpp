/*
 * Collects pushed events and, in the Input phase, makes them the frame's events while updating the
 * pointer and key state from them.
 */
#include "engine/input/Input.h"

#include <utility>

namespace kestrun {

void Input::OnPhase(Phase phase) {
    if (phase != Phase::Input)
        return;
    // Replaces the last frame's events, even with none, so no event is seen in two frames.
    events = std::exchange(waiting, {});
    for (const InputEvent& event : events)
        Track(event);
}

Vec2 Input::KeyDirection() const {
    if (textEntry)
        return {};
    // Opposite keys cancel out: Left and D together give 0.
    const auto held = [&](Key arrow, Key letter) { return IsKeyDown(arrow) || IsKeyDown(letter) ? 1.f : 0.f; };
    return Vec2{held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)}
        .Normalized();
}

void Input::Track(const InputEvent& event) {
    using enum InputEvent::Kind;
    // A cancel leaves the position where it was.
    if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp)
        pointerPosition = event.position;
    if (event.kind == PointerDown || event.kind == PointerUp || event.kind == PointerCancel)
        pointerDown = event.kind == PointerDown;
    if (event.kind == KeyDown || event.kind == KeyUp)
        keys.set(static_cast<int>(event.key), event.kind == KeyDown);
}

} // namespace kestrun
