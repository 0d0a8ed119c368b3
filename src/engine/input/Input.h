#pragma once

#include "engine/app/App.h"
#include "engine/base/Math.h"

#include <bitset>
#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// The keys that the game tells apart. W, A, S and D are named by their place on a QWERTY keyboard.
enum class Key { Left, Right, Up, Down, W, A, S, D, Backspace, Enter, Escape, Count };

struct InputEvent {
    enum class Kind {
        PointerDown,
        /// Also sent while the pointer is up.
        PointerMove,
        PointerUp,
        /// The press ends without a click: the window lost the pointer.
        PointerCancel,
        Wheel,
        /// Repeats while the key is held.
        KeyDown,
        KeyUp,
        /// Characters typed, or confirmed in an input method.
        Text,
        /// What an input method is composing; it replaces the last such text, and "" ends it.
        Composition,
        Paste,
    };

    Kind kind;
    /// Of pointer and wheel events, in canvas units.
    Vec2 position{};
    /// Notches of the wheel; y is positive away from the player, which scrolls towards the top.
    Vec2 wheel{};
    Key key = Key::Count;
    /// UTF-8.
    std::string text{};
};

/// The player's one finger and keyboard. The window or a script pushes events at any time; they become `Events` at the
/// start of the next frame, so that everything in a frame sees the same input.
class Input final : public Service {
public:
    void Push(InputEvent event) { waiting.push_back(std::move(event)); }
    void OnPhase(Phase phase) override;

    /// This frame's events, oldest first.
    const std::vector<InputEvent>& Events() const { return events; }
    Vec2 PointerPosition() const { return pointerPosition; }
    bool IsPointerDown() const { return pointerDown; }
    bool IsKeyDown(Key key) const { return keys[static_cast<int>(key)]; }
    /// Where WASD and the arrows point: of length 1, or zero. Zero while a text is being entered.
    Vec2 KeyDirection() const;

    /// The canvas rectangle of the field that has the keyboard. The window sends text only while there is one, and puts
    /// the input method's candidates next to it.
    std::optional<Rect> textEntry;

private:
    void Track(const InputEvent& event);

    std::vector<InputEvent> waiting;
    std::vector<InputEvent> events;
    std::bitset<static_cast<int>(Key::Count)> keys;
    Vec2 pointerPosition;
    bool pointerDown = false;
};

} // namespace kestrun
