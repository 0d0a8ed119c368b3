/*
 * Turns clock readings, second counts and numbers into display text, and looks up a few small
 * fixed values. Nothing is kept between calls. A time stamp is counted from a default `DateTime`
 * and turned back into a date by adding to the same origin, so both directions must keep that zero
 * point. The hour format passes its remainder to the minute format.
 */
#include "frame/common/Common.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "frame/LanguageMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "levels/LevelId.h"
#include "skills/SkillCombat.h"

#include <cmath>

namespace kestrun {
namespace {

DateTime DateOfStamp(std::int64_t seconds) {
    return DateTime() + TimeSpan::FromSeconds(seconds);
}

} // namespace

std::string Common::GetDateyyyMMdd() {
    return GameTimeHelper::GetDateTimeString("yyyyMMdd");
}

std::string Common::GetDateMMdd() {
    return GameTimeHelper::GetDateTimeString("MM/dd");
}

std::string Common::GetDateyyyMMddHHMMSS() {
    return GameTimeHelper::GetDateTimeString("yyyyMMddHHmmss") + "Z";
}

std::int64_t Common::GetTimeStampNowL() {
    // Rounds to the nearest second instead of cutting off, so 10.6 seconds give 11.
    return std::llrint((GameTimeHelper::GetDateTime() - DateTime()).TotalSeconds());
}

std::string Common::GetTimeStampNowS() {
    return std::to_string(GetTimeStampNowL());
}

std::string Common::GetTimeyyyyMMddBySecond(std::int64_t seconds) {
    return DateOfStamp(seconds).ToString("yyyyMMdd");
}

std::string Common::GetTimeMMddBySecond(std::int64_t seconds) {
    return DateOfStamp(seconds).ToString("MM/dd");
}

std::string Common::GetTimeHHmmssFormatBySecond(std::int64_t seconds) {
    // 90061 seconds are 25 hours with 61 left over, which the minute format writes as "01:01".
    return fmt::format("{:02}:{}", seconds / Hour, GetTimemmssFormatBySecond(seconds % Hour));
}

std::string Common::GetTimemmssFormatBySecond(std::int64_t seconds) {
    // Minutes do not wrap either: called directly with 3661, this gives "61:01".
    return fmt::format("{:02}:{:02}", seconds / Min, seconds % Min);
}

std::string Common::ValueChange(double value, int decimals, bool isAttack) {
    // Must stay in descending order, because the loop stops at the first unit that fits.
    static constexpr std::pair<double, const char*> units[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
    // For attack values this lifts the threshold of "K" to a million, where "M" already matches
    // first, so 250000 stays in digits.
    const double smallestShortened = isAttack ? 1e6 : 1e3;
    const char* unit = "";
    for (const auto& [size, letter] : units) {
        if (std::abs(value) >= std::max(size, smallestShortened)) {
            value /= size;
            unit = letter;
            break;
        }
    }
    // 1234 has become 1.234 by now; with one decimal, 12.34 is rounded to 12 and divided back to
    // 1.2.
    const double scale = std::pow(10, decimals);
    return fmt::format("{}{}", std::rint(value * scale) / scale, unit);
}

std::string Common::ValueChangeDot(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts a place still to come. Stopping at the
    // first digit keeps a comma from following the sign: "-123456" becomes "-123,456", not
    // "-,123,456".
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(place, 1, ',');
    return text;
}

std::string Common::GetLevelKey(int chapter, int level) {
    return MakeLevelId(chapter, level);
}

std::string Common::GetLevelColor(int level) {
    static constexpr const char* colours[] = {"#0EBEFF", "#DD53FF", "#FF9010", "#FF4444"};
    // Levels 1 to 4 take entries 0 to 3; any other number gets the fallback colour.
    return level >= 1 && level <= std::ssize(colours) ? colours[level - 1] : "#35FF00";
}

int Common::GetExpValue(std::string_view energyType) {
    static constexpr std::pair<std::string_view, int> gems[] = {{"1", 20}, {"2", 50}, {"3", 100}};
    for (const auto& [type, experience] : gems) {
        if (type == energyType)
            return experience;
    }
    Log::Error("能量类型错误:{}", energyType);
    return 0;
}

std::string Common::GetSkillCombatNameString(const SkillCombat& skill) {
    return LanguageMgr::GetValue(skill.name);
}

std::string Common::GetSkillCombatDescString(const SkillCombat& skill) {
    return LanguageMgr::GetValue(skill.des);
}

} // namespace kestrun
