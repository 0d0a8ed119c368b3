#pragma once

#include "frame/time/DateTime.h"

namespace kestrun {

/// The device's clock as the game reads it: Unix time for cool-downs, and the local day, week and month keys that the
/// resets compare with stored ones. A date text is "yyyy-MM-dd".
class GameTimeHelper {
public:
    GameTimeHelper() = delete;

    /// Unix time, rounded to whole seconds; in milliseconds if `bflag` is false.
    static std::int64_t GetTimeStamp(bool bflag = true);
    static DateTime GetDateTime();
    /// An empty format means "yyyy-MM-dd HH:mm:ss".
    static std::string GetDateTimeString(std::string_view format = {});
    /// The date text `day` days after `begindata`, or after today if that is empty.
    static std::string GetDateTimeStringAfterDay(int day, std::string_view begindata = {});
    /// From now, or with `isZero` from 0:00 today, to 0:00 on that date.
    static TimeSpan GetTimeSpan(std::string_view timestr, bool isZero = false);
    static TimeSpan GetTimeSpan(DateTime endtime);
    /// Whether that date has come.
    static bool GetTimeOut(std::string_view timestr);

    static std::string GetDayStr();
    /// The day key that a preference holds; empty if it holds none.
    static std::string SavedDay(std::string_view preference);
    /// Whether today differs from the day stored under this preference; if so, today is stored there.
    static bool TakeNewDay(std::string_view preference);
    /// The date of this week's Monday.
    static std::string GetWeekDayStr();
    /// "yyyy-MM".
    static std::string GetMonthDayStr();

    /// The Monday on or before `date`, at the same time of day.
    static DateTime ConvertDateToWeek(DateTime date);
    static DayOfWeek GetNextDayOfWeek(DayOfWeek day);
    /// 0:00 on the next such day, which is never today.
    static DateTime GetNextWeekDay(DayOfWeek dayOfWeek);
};

} // namespace kestrun
