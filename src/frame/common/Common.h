#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrun {

struct SkillCombat;

/// How times, dates and large numbers are written.
class Common {
public:
    // In seconds, and in milliseconds.
    static constexpr int Min = 60, Hour = 60 * Min, Day = 24 * Hour;
    static constexpr int MinMs = 1000 * Min, HourMs = 1000 * Hour, DayMs = 1000 * Day;

    Common() = delete;

    // Local time.
    static std::string GetDateyyyMMdd();
    /// "MM/dd".
    static std::string GetDateMMdd();
    /// Fourteen digits and a "Z".
    static std::string GetDateyyyMMddHHMMSS();
    /// Seconds since the local clock showed 1970, which is not Unix time.
    static std::int64_t GetTimeStampNowL();
    static std::string GetTimeStampNowS();
    // The date of such a stamp.
    static std::string GetTimeyyyyMMddBySecond(std::int64_t seconds);
    static std::string GetTimeMMddBySecond(std::int64_t seconds);

    /// "25:01:01": the first field does not wrap.
    static std::string GetTimeHHmmssFormatBySecond(std::int64_t seconds);
    static std::string GetTimemmssFormatBySecond(std::int64_t seconds);

    /// 1234 reads "1.2K"; then come M, B and T. Attack values are written out up to a million.
    static std::string ValueChange(double value, int decimals = 1, bool isAttack = false);
    /// "1,234,567".
    static std::string ValueChangeDot(std::int64_t value);

    /// The id of a level of the main mode.
    static std::string GetLevelKey(int chapter, int level);
    /// A "#" value for a level's number within its chapter.
    static std::string GetLevelColor(int level);
    /// The experience in a gem of type "1", "2" or "3"; otherwise 0.
    static int GetExpValue(std::string_view energyType);

    static std::string GetSkillCombatNameString(const SkillCombat& skill);
    static std::string GetSkillCombatDescString(const SkillCombat& skill);
};

} // namespace kestrun
