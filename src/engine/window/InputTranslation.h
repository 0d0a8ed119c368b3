#pragma once

#include "engine/input/Input.h"

#include <optional>

union SDL_Event;

namespace kestrun {

/// What one of the window system's events means to the game, if anything. The left button is the finger.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Affine& windowToCanvas);

} // namespace kestrun
