#pragma once

#include "engine/base/Math.h"

#include <string>

namespace kestrun {

enum class EMMonsterType {
    boss,
    normal,
    /// An elite.
    jingying,
    player,
    playerFollow
};

enum class EMMoveType {
    /// Chases the leader.
    followPalyer,
    /// Goes straight on.
    KeepDir
};

/// What an actor is set up from.
struct ActorInfo {
    /// The level whose monster row gives the numbers.
    std::string strMapID{};
    std::string strMonsterID{};
    /// The chance of a gem.
    int iDropPercent = 0;
    EMMoveType moveType = EMMoveType::followPalyer;
    /// For `KeepDir`.
    Vec2 vForward{};
    /// From the leader to the point that the monster makes for.
    Vec2 vFollowerOffset{};
    EMMonsterType monsterType = EMMonsterType::normal;
    int iLotNum = 1;
    /// For a hero, its id in the roster.
    std::string strCardID{};
};

} // namespace kestrun
