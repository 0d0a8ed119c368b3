/*
 * Reads the device's clock in two forms: a Unix time stamp for measuring durations, and a local
 * `DateTime` from which day, week and month keys are made. The keys are fixed-format texts, so a
 * reset only needs to compare a stored key with a fresh one for equality. Week arithmetic goes
 * through `DaysFromTo`, which counts forward from one weekday to another.
 */
#include "frame/time/GameTimeHelper.h"

#include "engine/app/Clock.h"
#include "frame/save/SaveMgr.h"

#include <cmath>

namespace kestrun {
namespace {

constexpr std::string_view dateFormat = "yyyy-MM-dd";
constexpr int daysPerWeek = 7;

/// From 0 to 6.
int DaysFromTo(DayOfWeek from, DayOfWeek to) {
    // Adding a week keeps the remainder from going negative: Saturday to Monday is (1 - 6 + 7) % 7
    // = 2.
    return (static_cast<int>(to) - static_cast<int>(from) + daysPerWeek) % daysPerWeek;
}

} // namespace

std::int64_t GameTimeHelper::GetTimeStamp(bool bflag) {
    const std::int64_t milliseconds = Use<Clock>().UtcMilliseconds();
    // Rounds to the nearest second instead of cutting, so the stamp may be up to half a second
    // ahead of the clock.
    return bflag ? std::llrint(static_cast<double>(milliseconds) / 1000) : milliseconds;
}

DateTime GameTimeHelper::GetDateTime() {
    return DateTime::FromUnixMilliseconds(Use<Clock>().UtcMilliseconds());
}

std::string GameTimeHelper::GetDateTimeString(std::string_view format) {
    return GetDateTime().ToString(format.empty() ? "yyyy-MM-dd HH:mm:ss" : format);
}

std::string GameTimeHelper::GetDateTimeStringAfterDay(int day, std::string_view begindata) {
    return (begindata.empty() ? GetDateTime() : DateTime::Parse(begindata)).AddDays(day).ToString(dateFormat);
}

TimeSpan GameTimeHelper::GetTimeSpan(std::string_view timestr, bool isZero) {
    return DateTime::Parse(timestr) - (isZero ? GetDateTime().Date() : GetDateTime());
}

TimeSpan GameTimeHelper::GetTimeSpan(DateTime endtime) {
    return endtime - GetDateTime();
}

bool GameTimeHelper::GetTimeOut(std::string_view timestr) {
    // Today counts from 0:00, so a date without a time has come as soon as that day begins.
    return GetDateTime().Date() >= DateTime::Parse(timestr);
}

std::string GameTimeHelper::GetDayStr() {
    return GetDateTimeString(dateFormat);
}

std::string GameTimeHelper::SavedDay(std::string_view preference) {
    SaveMgr::Read(preference, DateTime::Parse);
    return SaveMgr::GetString(preference);
}

bool GameTimeHelper::TakeNewDay(std::string_view preference) {
    const std::string today = GetDayStr();
    // Tests for a different day, not a later one, so setting the clock back also counts as a new
    // day. Today is stored before returning true, so only the first caller per preference and day
    // gets true; users that need their own reset need their own preference.
    if (SavedDay(preference) == today)
        return false;
    SaveMgr::SetString(preference, today);
    return true;
}

std::string GameTimeHelper::GetWeekDayStr() {
    return ConvertDateToWeek(GetDateTime()).ToString(dateFormat);
}

std::string GameTimeHelper::GetMonthDayStr() {
    return GetDateTimeString("yyyy-MM");
}

DateTime GameTimeHelper::ConvertDateToWeek(DateTime date) {
    // Weeks begin on Monday, so a Sunday goes back six days: Sunday 2024-06-09 gives 2024-06-03.
    return date.AddDays(-DaysFromTo(DayOfWeek::Monday, date.GetDayOfWeek()));
}

DayOfWeek GameTimeHelper::GetNextDayOfWeek(DayOfWeek day) {
    return static_cast<DayOfWeek>((static_cast<int>(day) + 1) % daysPerWeek);
}

DateTime GameTimeHelper::GetNextWeekDay(DayOfWeek dayOfWeek) {
    // Counting from tomorrow gives a result one to seven days ahead; asking for Monday on a Monday
    // gives the one a week later.
    const DateTime tomorrow = GetDateTime().Date().AddDays(1);
    return tomorrow.AddDays(DaysFromTo(tomorrow.GetDayOfWeek(), dayOfWeek));
}

} // namespace kestrun
