/*
 * Does calendar arithmetic on one number, the milliseconds since 0:00 on 1 January 1970 as a local
 * clock would show them. Dates and texts are turned into that number on the way in, and `DayOf`
 * cuts it back into days for the calendar getters. The zone offset enters only in
 * `FromUnixMilliseconds`; after that, adding and comparing are plain integer operations.
 */
#include "frame/time/DateTime.h"

#include "engine/app/Clock.h"
#include "engine/base/Strings.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

namespace chrono = std::chrono;

chrono::local_days DayOf(std::int64_t milliseconds) {
    // Rounding down, not towards zero, keeps moments before 1970 on the right day: -1 ms belongs
    // to day -1, 31 December 1969, while a plain division would give day 0.
    return chrono::floor<chrono::days>(chrono::local_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

std::int64_t StartOf(chrono::local_days day) {
    return day.time_since_epoch().count() * TimeSpan::millisecondsPerDay;
}

} // namespace

DateTime::DateTime(int year, int month, int day) {
    const auto date = chrono::year(year) / month / day;
    if (!date.ok())
        throw std::invalid_argument(fmt::format("{}-{}-{} is not a date", year, month, day));
    milliseconds = StartOf(chrono::local_days(date));
}

DateTime DateTime::Parse(std::string_view text) {
    const auto halves = Split(text, ' ');
    const auto date = Split(halves[0], '-');
    const auto time = Split(halves.size() > 1 ? halves[1] : "0:0:0", ':');
    if (date.size() != 3 || time.size() != 3)
        throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
    // A time of 1:02:03 becomes (1 * 60 + 2) * 60 + 3 = 3723 seconds after 0:00.
    return DateTime(ParseInt(date[0]), ParseInt(date[1]), ParseInt(date[2])) +
           TimeSpan::FromSeconds((std::int64_t{ParseInt(time[0])} * 60 + ParseInt(time[1])) * 60 + ParseInt(time[2]));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t utcMilliseconds) {
    // The offset is asked for at the given moment, not for now, because daylight saving can make
    // the two differ.
    return DateTime(utcMilliseconds) + TimeSpan::FromSeconds(Use<Clock>().LocalOffsetSeconds(utcMilliseconds / 1000));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(milliseconds)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(milliseconds)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(milliseconds)).day()));
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // The cast relies on `DayOfWeek` starting with Sunday as 0, as `c_encoding` does.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(milliseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(StartOf(DayOf(milliseconds)));
}

std::string DateTime::ToString(std::string_view format) const {
    const TimeSpan time = TimeOfDay();
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},       {"MM", Month()},
                                                       {"dd", Day()},          {"HH", time.Hours()},
                                                       {"mm", time.Minutes()}, {"ss", time.Seconds()}};
    std::string text(format);
    // The marker's length is also the padded width, so March fills "MM" as "03". Markers are
    // case-sensitive, which keeps months and minutes apart. The values are digits, so a filled-in
    // field cannot be taken for a later marker.
    for (const auto& [marker, value] : fields)
        text = ReplaceAll(text, marker, fmt::format("{:0{}}", value, marker.size()));
    return text;
}

} // namespace kestrun
