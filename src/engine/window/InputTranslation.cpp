/*
 * Turns SDL events into the engine's input events, and returns nothing for those that have no
 * meaning here. Pointer and wheel positions go through `windowToCanvas`, keys go to TranslateKey,
 * and texts are copied so that they outlive the SDL event.
 */
#include "engine/window/InputTranslation.h"

#include <SDL.h>

#include <memory>

namespace kestrun {
namespace {

using Kind = InputEvent::Kind;

// Goes by the place of a key, not its letter, so W, A, S and D keep their shape under the hand on
// other keyboard layouts.
constexpr std::pair<SDL_Scancode, Key> keyPlaces[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
};

/// Takes over a text that the library allocated.
std::string Adopt(char* text) {
    // Owned before it is copied, so the text is freed even if the copy throws. Null becomes an
    // empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return owned ? owned.get() : "";
}

bool IsPaste(const SDL_Keysym& key) {
    // Unlike the table, this goes by the key's symbol, since the shortcut follows the letter V
    // wherever the layout puts it. Each mask covers the left and the right modifier key.
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Only the press pastes. The release of V falls through to the table, finds no entry there and
    // gives nothing.
    if (down && IsPaste(event.keysym))
        return InputEvent{.kind = Kind::Paste, .text = Adopt(SDL_GetClipboardText())};
    for (const auto& [place, key] : keyPlaces) {
        if (place == event.keysym.scancode)
            return InputEvent{.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key};
    }
    return std::nullopt;
}

} // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Affine& windowToCanvas) {
    const auto onCanvas = [&](float x, float y) { return windowToCanvas.Point({x, y}); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                          onCanvas(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        return InputEvent{Kind::PointerMove, onCanvas(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        // The precise amounts keep the fractions of a notch that touchpads send, which the
        // whole-number fields would lose.
        return InputEvent{Kind::Wheel,
                          onCanvas(event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event.key);
    case SDL_TEXTINPUT:
        return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
        return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    // Sent instead of the plain event when a composition is too long for its fixed buffer. The
    // receiver must free this text, hence Adopt.
    case SDL_TEXTEDITING_EXT:
        return InputEvent{.kind = Kind::Composition, .text = Adopt(event.editExt.text)};
    default:
        return std::nullopt;
    }
}

} // namespace kestrun
