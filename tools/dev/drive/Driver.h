#pragma once

#include "engine/input/Input.h"

#include <filesystem>

namespace kestrun {

class Node;

/// Plays the running app as a player would: by pointer and key events, through the real hit test, a frame at a time and
/// as fast as the machine allows. Targets are those of `FindShown`, and seconds are the app's. What cannot be done
/// throws. It keeps nothing, so one driver may serve one app after another.
class Driver {
public:
    /// How long a target may take to turn up, as at the end of a window's opening.
    static constexpr float patience = 3;

    /// Frames last as long as the app's target frame rate asks.
    void Step(int frames = 1) const;
    void Wait(float seconds) const;
    /// Gives false if the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = patience) const;
    /// Waits for the target and gives its uppermost match.
    Node& Find(std::string_view target, float seconds = patience) const;

    /// Presses the first match that a tap can reach.
    void Tap(std::string_view target, float holdSeconds = 0) const;
    void TapAt(Vec2 point, float holdSeconds = 0) const;
    /// Moves the pressed pointer, rests, and lets go, so that nothing is flung.
    void Drag(Vec2 from, Vec2 by, float seconds = 0.2f) const;
    void TurnWheel(Vec2 point, float notches) const;
    /// Has every scroll view around the target bring it into view.
    void ScrollTo(std::string_view target) const;
    /// Into the field that has the keyboard.
    void Type(std::string text) const;
    void PressKey(Key key, float holdSeconds = 0) const;

    /// Takes hold of the joystick if need be and pushes it; zero lets go. The caller steps the frames. Gives false when
    /// no joystick can be reached.
    bool Steer(Vec2 direction) const;
    /// Holds the joystick for a time, or until something hides it.
    void SteerFor(Vec2 direction, float seconds) const;

    void Screenshot(const std::filesystem::path& file) const;
};

} // namespace kestrun
