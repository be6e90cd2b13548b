/*
 * Converts between ticks and the calendar with the help of `std::chrono`. Calendar parts are
 * worked out from the ticks on each call, by way of a day count from the Unix epoch, and
 * `FromParts` goes the opposite way. The constructor and `AddMonths` build on `FromParts`, so its
 * range checks hold for them as well. Spans given as fractional amounts all pass through one
 * rounding step.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kLastYear = 9999;

// Not-a-number is handled first because clamping would let it through. The clamp comes before the
// rounding, as `llrint` has no defined result for a value outside its range.
TimeSpan Scaled(double amount, std::int64_t ticksPerUnit) {
    if (std::isnan(amount)) return {};
    constexpr auto limit = static_cast<double>(DateTime::kMaxTicks);
    return TimeSpan::FromTicks(std::llrint(std::clamp(amount * static_cast<double>(ticksPerUnit), -limit, limit)));
}

// Cutting back to midnight matters before 1970: 18:00 on 31 December 1969 is a quarter of a day
// before the epoch and would otherwise truncate to day 0 instead of -1.
std::chrono::sys_days DaysOf(DateTime date) {
    return std::chrono::sys_days{std::chrono::days{(date.Date() - DateTime::UnixEpoch()).Days()}};
}

std::chrono::year_month_day CalendarOf(DateTime date) {
    return DaysOf(date);
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double amount) {
    return Scaled(amount, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double amount) {
    return Scaled(amount, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double amount) {
    return Scaled(amount, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double amount) {
    return Scaled(amount, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double amount) {
    return Scaled(amount, kTicksPerDay);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::optional<DateTime> date = FromParts(year, month, day, hour, minute, second);
    if (!date || !Within(millisecond, 0, 999)) {
        throw std::out_of_range(
            fmt::format("no such date: {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second, millisecond));
    }
    ticks = date->ticks + millisecond * TimeSpan::kTicksPerMillisecond;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before the day because `DaysInMonth` throws for a month outside 1 to
    // 12.
    if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, DaysInMonth(year, month))) return {};
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return {};
    const std::chrono::sys_days days = std::chrono::year{year} / month / day;
    return UnixEpoch() + TimeSpan(static_cast<int>(days.time_since_epoch().count()), hour, minute, second);
}

bool DateTime::IsLeapYear(int year) {
    return std::chrono::year{year}.is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(month, 1, 12)) throw std::out_of_range(fmt::format("no such month: {}", month));
    return static_cast<int>(unsigned{(std::chrono::year{year} / month / std::chrono::last).day()});
}

int DateTime::Year() const {
    return int{CalendarOf(*this).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarOf(*this).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarOf(*this).day()});
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // `c_encoding` counts from Sunday as 0, which is the order of the enum.
    return static_cast<::DayOfWeek>(std::chrono::weekday{DaysOf(*this)}.c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months in one number, in 64 bits so that a large argument cannot overflow. 31 January
    // 2024 plus one month is 24289, which gives year 2024 and remainder 1, so February, and the
    // day drops to 29.
    const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
    if (index / 12 < 1) return Min();
    if (index / 12 > kLastYear) return Max();
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}
