#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks = ticks;
        return span;
    }
    /// These round to a tick. An amount longer than the whole calendar is held to that; not-a-number gives zero.
    static TimeSpan FromMilliseconds(double amount);
    static TimeSpan FromSeconds(double amount);
    static TimeSpan FromMinutes(double amount);
    static TimeSpan FromHours(double amount);
    static TimeSpan FromDays(double amount);
    /// Reads what `ToString` writes; the seconds may be left out, and a number alone counts days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The parts, as on a countdown: hours 0 to 23 and so on, all with the sign of the span.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan Abs() const { return FromTicks(ticks < 0 ? -ticks : ticks); }
    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day with no zone, in ticks of 100 ns from 1 January of year 1. It runs to the end of year 9999,
/// and arithmetic stops at either end. The present comes from the engine's time source, never from here.
///
/// Patterns are made of `yyyy` `yy`, `M` to `MMMM`, `d` to `dddd`, `H` `HH`, `h` `hh` with `tt`, `m` `mm`, `s` `ss` and
/// one to seven `f`. Any other character stands for itself, as does text in single quotes or after a backslash.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    /// The same as `Min()`.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a moment that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime date;
        date.ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        return date;
    }
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay); }

    /// Reads year-month-day or month/day/year (with "-", "/" or "."), then optionally a time after a blank or "T",
    /// with or without seconds, a fraction and AM or PM. A time that ends in "Z" or an offset is given in UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr std::int64_t UnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 for 1 January.
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// "yyyy-MM-dd HH:mm:ss.fffffff", the form in which dates are saved.
    std::string ToString() const;
    std::string ToString(std::string_view pattern) const;

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

/// The English name: "Monday".
std::string_view DayName(DayOfWeek day);
