#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrun {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A length of time, which may be negative. Its pieces are cut towards zero.
struct TimeSpan {
    static constexpr std::int64_t millisecondsPerDay = 86'400'000;

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * 1000}; }

    int Days() const { return static_cast<int>(milliseconds / millisecondsPerDay); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t milliseconds = 0;
};

/// What a calendar and a wall clock show. It knows no time zone, so every day is 24 hours long, also one on which
/// daylight saving begins.
class DateTime {
public:
    /// 0:00 on 1 January 1970.
    DateTime() = default;
    /// 0:00 on that day; throws if there is no such day.
    DateTime(int year, int month, int day);
    /// Reads "yyyy-MM-dd", with or without " HH:mm:ss"; throws on anything else.
    static DateTime Parse(std::string_view text);
    /// What the device's clock shows at that moment.
    static DateTime FromUnixMilliseconds(std::int64_t utcMilliseconds);

    int Year() const;
    int Month() const;
    int Day() const;
    DayOfWeek GetDayOfWeek() const;
    /// 0:00 on the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    /// Fills in "yyyy", "MM", "dd", "HH", "mm" and "ss".
    std::string ToString(std::string_view format) const;

    DateTime AddDays(int days) const { return *this + TimeSpan{days * TimeSpan::millisecondsPerDay}; }
    DateTime operator+(TimeSpan span) const { return DateTime(milliseconds + span.milliseconds); }
    TimeSpan operator-(DateTime earlier) const { return {milliseconds - earlier.milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t milliseconds) : milliseconds(milliseconds) {}

    std::int64_t milliseconds = 0;
};

} // namespace kestrun
