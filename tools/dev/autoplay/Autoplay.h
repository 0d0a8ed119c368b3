#pragma once

#include "dev/drive/FightPlayer.h"

#include <cstdint>

namespace kestrun {

struct AutoplayOptions {
    enum class Team { Start, Reference, Behind };

    std::string level;
    Team team = Team::Reference;
    std::uint64_t seed = 1;
    float reactionSeconds = FightPlayer::quickReaction;
};

struct AutoplayResult {
    bool won = false;
    /// Neither won nor lost within the time allowed.
    bool stalled = false;
    /// Without the time spent in windows.
    float gameSeconds = 0;
    double wallSeconds = 0;
    int kills = 0;
    /// The level-up cards taken.
    int choices = 0;
    /// Sums the fight up: two runs with the same hash went the same way.
    std::string stateHash;
    /// The failures that the game caught.
    int errors = 0;

    // What it takes to tune a level.
    int heroLevel = 0;
    int teamAttack = 0;
    float progress = 0;
    /// As a share of the maximum.
    float lowestHealth = 1;
    int largestCrowd = 0;
    float bossSeconds = 0;

    void Fields(auto& field) {
        field("won", won)("stalled", stalled)("gameSeconds", gameSeconds)("wallSeconds", wallSeconds)("kills", kills);
        field("choices", choices)("stateHash", stateHash)("errors", errors)("heroLevel", heroLevel);
        field("teamAttack", teamAttack)("progress", progress)("lowestHealth", lowestHealth);
        field("largestCrowd", largestCrowd)("bossSeconds", bossSeconds);
    }
};

/// Starts a game of its own on a new save and lets the bot play one level, to the result window or the leader's fall.
AutoplayResult Autoplay(const AutoplayOptions& options);

} // namespace kestrun
