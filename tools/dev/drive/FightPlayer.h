#pragma once

#include "dev/drive/Driver.h"

#include <string>
#include <vector>

namespace kestrun {

/// Seats new heroes of these kinds in the team in use, the captain first. For more than two it passes the levels that
/// open their seats.
void SeatTeam(const std::vector<std::string>& kinds);

/// Plays the running fight by the joystick and by taps: it keeps away from monsters, goes for chests, pick-ups and
/// gems, and takes a card at every level-up and chest. It never answers any other window.
class FightPlayer {
public:
    /// Gives false if the game seconds run out before the condition holds.
    bool PlayUntil(const std::function<bool()>& condition, float seconds) const;

private:
    /// Gives whether there was a card to take.
    bool TakeCard() const;
    static Vec2 Heading();

    Driver driver;
};

} // namespace kestrun
