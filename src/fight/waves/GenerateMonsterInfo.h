#pragma once

#include "engine/base/OrderedMap.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// A whole number, or "a-b" for one drawn from a up to, but never, b.
struct WholeRange {
    static WholeRange Parse(std::string_view text);
    int Draw() const;

    int least = 0;
    int limit = 0;
};

/// One batch of a level's monsters, as its row of the `lotNum` table gives it. Angles are in degrees, clockwise from
/// straight up.
struct GenerateMonsterInfo {
    /// The batches from this number on are bosses.
    static constexpr int bossLot = 900;

    enum class Trigger { MainWave = 1, TimedGroup = 3, Progress = 4 };
    enum class Site { Ring = 1, AboveAndBelow, LeftAndRight, AllSides };
    /// A stretch without spawn points: degrees of a ring, or units along the lines.
    struct Gap {
        float min = 0;
        float max = 0;
    };

    /// The level's batches in table order. Throws if a cell that must be a number is none, or a batch comes twice.
    static OrderedMap<int, GenerateMonsterInfo> ReadLevel(std::string_view mapID);

    /// Timed groups and progress batches know no `AllSides`.
    bool HasGroupSite() const { return iFlushCondition >= Site::Ring && iFlushCondition <= Site::LeftAndRight; }
    const std::string& AnyMonster() const;
    /// The one that `outType` fixes for this spawn point, or else any.
    const std::string& MonsterAt(int point) const;

    int lotNum = 0;
    Trigger iFlushType = Trigger::MainWave;
    /// A main wave takes over at this much dropped experience.
    int expThreshold = 0;
    /// A progress batch is called at this share of the level.
    float progressThreshold = 0;
    // A timed group comes after the wait and then the period, both in seconds.
    float firstWait = 0;
    WholeRange period;
    /// Spawns a minute, the size of a group, or the number of elites or bosses.
    WholeRange frequency;
    /// The number of spawn points or groups, or of places on the ring.
    int iAngle = 0;
    int iDropPercent = 0;
    Site iFlushCondition = Site::Ring;
    /// From the leader.
    float fGenerateDistan = 0;
    /// The length of a line.
    float fGenerateDistanExtra = 0;
    /// 1 and 2 warn of a crowd, 3 of a boss.
    int iWarning = 0;
    float fCameraOffset = 0;
    float fCameraSpeed = 0;
    int iLotMax = std::numeric_limits<int>::max();
    /// The scatter around a spawn point.
    float fRadius = 0;
    std::optional<Gap> gap;
    /// Monsters to a spawn point.
    int iDotMakeNum = 0;
    std::vector<std::string> vecMonsterID;
    OrderedMap<std::string, std::vector<int>> dicDotMonsterID;
};

} // namespace kestrun
