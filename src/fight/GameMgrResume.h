#pragma once

#include <string_view>

namespace kestrun {

/// The preference keys under which an interrupted fight is kept.
namespace ResumeKey {
/// A boolean: the other keys hold a fight that can be continued. It is written last.
constexpr std::string_view canResume = "GameMgr_Resume6";
constexpr std::string_view levelId = "GameMgr_Resume2";
constexpr std::string_view counters = "GameMgr_Resume1";
constexpr std::string_view waves = "ActorMgr_Resume1";
constexpr std::string_view skills = "SkillAble_Resume";
} // namespace ResumeKey

/// The counters of one fight. A new record is that of a fresh fight.
struct GameMgrResume {
    /// Gems dropped.
    int iCurDropExpCount = 0;
    /// Seconds, without the pauses.
    float fPlayTime = 0;
    /// From 0 to 1: `iCurCollectExp` over the level's target.
    float fMissionProgress = 0;
    int iKillCount = 0;
    int iPlayerLevel = 1;
    /// Within the current level.
    int iPlayerExp = 0;
    /// As of the last save.
    float fPlayerHitPoint = 0;
    /// The value of all gems dropped, collected or not.
    int iCurCollectExp = 0;
    /// Gems collected within the current level.
    int iCollectExpCount = 0;
    // Revives and new offers: those paid by a video, and those of any kind.
    int iADRealiveCount = 0;
    int iRealiveCount = 0;
    int iAdChangeBdTimes = 0;
    int iChangeBdTimes = 0;

    void Fields(auto& field) {
        field("iCurDropExpCount", iCurDropExpCount)("fPlayTime", fPlayTime)("fMissionProgress", fMissionProgress);
        field("iKillCount", iKillCount)("iPlayerLevel", iPlayerLevel)("iPlayerExp", iPlayerExp);
        field("fPlayerHitPoint", fPlayerHitPoint)("iCurCollectExp", iCurCollectExp);
        field("iCollectExpCount", iCollectExpCount)("iADRealiveCount", iADRealiveCount)("iRealiveCount", iRealiveCount);
        field("iAdChangeBdTimes", iAdChangeBdTimes)("iChangeBdTimes", iChangeBdTimes);
    }
};

} // namespace kestrun
