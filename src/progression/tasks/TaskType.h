#pragma once

#include <string_view>

namespace kestrun {

/// The codes of the three task lists.
namespace TaskType {
inline constexpr std::string_view achieve = "0";
inline constexpr std::string_view daily = "1";
inline constexpr std::string_view weekly = "2";
} // namespace TaskType

/// The effect codes, with the arguments of their reports. Ids, keys and qualities are texts; counts and levels `int`.
namespace TaskIdStaticStr {
/// Monster id, `EMMonsterType`, count.
inline constexpr std::string_view KillMonster = "101";
/// Level mode, chapter and level as texts, count.
inline constexpr std::string_view PassLevel = "102";
inline constexpr std::string_view ContinuityLogin = "103";
/// Count.
inline constexpr std::string_view DrawCard = "104";
/// Hero kind, quality, level.
inline constexpr std::string_view UpgradeHeroLevel = "105";
/// Hero kind, quality, star.
inline constexpr std::string_view UpstageHero = "106";
/// Hero kind, quality, skill-piece level.
inline constexpr std::string_view UpgradeBd = "107";
/// Hero kind, quality, count.
inline constexpr std::string_view UpgradeHeroTimes = "108";
/// Mission grade, count.
inline constexpr std::string_view FinishSuddenLevel = "109";
/// Mission type, count.
inline constexpr std::string_view FinishSuddenType = "110";
/// Material key, amount as text.
inline constexpr std::string_view PatrolGet = "111";
inline constexpr std::string_view Login = "112";
/// Hero kind, quality, count.
inline constexpr std::string_view Recuit = "113";
/// Skill piece, count.
inline constexpr std::string_view UseBd = "114";
/// Skill piece, level.
inline constexpr std::string_view BdChange = "115";
inline constexpr std::string_view WatchVideo = "116";
/// Material key, count.
inline constexpr std::string_view ShopBuy = "117";
/// Hero kind, quality, count.
inline constexpr std::string_view CardCollect = "118";
/// Skill piece, rate as `float`.
inline constexpr std::string_view BdManage = "119";
/// Material key, amount as text.
inline constexpr std::string_view ConsumeMaterial = "120";
/// Count.
inline constexpr std::string_view Rebirth = "121";
} // namespace TaskIdStaticStr

/// The events of the tasks, all without arguments.
enum class EMTask {
    /// After every report and every claim of a task.
    updataTask,
    updateDailyBox,
    updateWeeklyBox
};

} // namespace kestrun
