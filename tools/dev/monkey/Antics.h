#pragma once

#include "dev/drive/Driver.h"
#include "dev/monkey/Curiosity.h"

#include <span>

namespace kestrun {

class GameRun;

/// The things that the monkey does to a running game, and how often. It tells `note` of each before doing it.
class Antics {
public:
    Antics(GameRun& run, RandomStream& chance, std::function<void(const std::string&)> note)
        : run(run), chance(chance), note(std::move(note)), curiosity(chance) {}

    void DoAnything();
    /// One step of what a player does who wants to get back to the main page or the fight.
    void TryToLeave();

private:
    struct Habit {
        float weight;
        void (Antics::*perform)();
    };

    void DoOneOf(std::span<const Habit> habits);

    void Tap();
    void DoubleTap();
    void TapTwoThings();
    void LongPress();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void Type();
    void PressKey();
    void Wait();

    void Steer();
    void HurryFight();

    void MoveClock();
    void SwitchAway();
    void Restart();
    void ToggleNetwork();
    void ChangeFortune();

    /// Notes the verb with what it chose. Anywhere, if nothing can be tapped.
    Vec2 Aim(std::string_view verb, Curiosity::Mood mood = Curiosity::Mood::Exploring);
    Vec2 AnyPoint();
    /// Lets the game answer, or now and then does not.
    void Pause();
    /// In long frames, as on a slow machine; they cost less.
    void Pass(float seconds);

    GameRun& run;
    RandomStream& chance;
    std::function<void(const std::string&)> note;
    Curiosity curiosity;
    Driver driver;
};

} // namespace kestrun
