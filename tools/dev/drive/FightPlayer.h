#pragma once

#include "dev/autoplay/Pilot.h"
#include "dev/drive/Driver.h"

#include <string>
#include <vector>

namespace kestrun {

/// Passes that many levels of the chapters, from the first on.
void PassLevels(int count);
/// Seats new heroes of these kinds in the team in use, the captain first. For more than two it passes the levels that
/// open their seats.
void SeatTeam(const std::vector<std::string>& kinds);
/// Moves the running fight to that share of its level, from 0 to 1.
void SetFightProgress(float share);

/// The bot. It plays the running fight by the joystick and by taps: it steers as its `Pilot` says, and takes the best
/// card at every level-up and the free one of every chest. It never answers any other window.
class FightPlayer {
public:
    static constexpr float quickReaction = 0.2f;

    /// It holds each heading for `reactionSeconds`.
    explicit FightPlayer(float reactionSeconds = quickReaction) : reactionSeconds(reactionSeconds) {}

    /// Gives false if the game seconds run out before the condition holds.
    bool PlayUntil(const std::function<bool()>& condition, float seconds);
    /// The level-up cards taken so far.
    int Choices() const { return choices; }

private:
    /// Gives whether there was a card to take.
    bool TakeCard();

    Driver driver;
    Pilot pilot;
    float reactionSeconds;
    int choices = 0;
};

} // namespace kestrun
