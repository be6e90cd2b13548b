#pragma once

// The calendar tests of which a date modifier is made.

#include <string>
#include <vector>

#include "engine/base/DateTime.h"

enum class NDateLapseFlags { Date = 1, Month = 2, MonthDay = 4, WeekDay = 8, Hour = 16, Event = 32 };
enum class NModifierLapseMode { Multiple, Range };
enum class Month {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December,
};
enum class WeekDay { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

constexpr NDateLapseFlags operator|(NDateLapseFlags a, NDateLapseFlags b) {
    return static_cast<NDateLapseFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// One test of a moment against the calendar.
class NModifierLapse {
public:
    /// Whether `value` lies from `from` to `to` on a dial of `total` steps.
    static bool CheckIfIsInRange(int from, int to, int total, int value);

    virtual ~NModifierLapse() = default;
    virtual NDateLapseFlags Type() const = 0;
    virtual bool TimeInRange(DateTime time) const = 0;

    NModifierLapseMode mode = NModifierLapseMode::Multiple;
};

/// A lapse over one numbered part of a date: a `Range` of two numbers, which may wrap, or `Multiple` entries.
class NNumberedLapse : public NModifierLapse {
public:
    /// How the part is counted.
    struct Dial {
        int firstNumber;
        int total;
        /// What to add to a `Multiple` entry to get its number: months and weekdays are listed from 0.
        int entryOffset;
    };

    bool TimeInRange(DateTime time) const final;
    /// Its numbers in ascending order; none for a range that wraps.
    std::vector<int> GetFullLapse() const;
    /// Whether every number is on the dial, and a range has two.
    bool IsValid() const;

    std::vector<int> lapse;

protected:
    /// Both 0 when the full list is empty.
    int Smallest() const;
    int Largest() const;

private:
    virtual Dial GetDial() const = 0;
    virtual int NumberOf(DateTime time) const = 0;
};

class NMonthLapse final : public NNumberedLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Month; }
    int GetFirstUpcomingMonth() const { return Smallest(); }
    int GetLastUpcomingMonth() const { return Largest(); }

private:
    Dial GetDial() const override { return {1, 12, 1}; }
    int NumberOf(DateTime time) const override { return time.Month(); }
};

class NMonthDayLapse final : public NNumberedLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::MonthDay; }
    /// Both are held to the days of that month.
    int GetFirstUpcomingDay(int year, int month) const;
    int GetLastUpcomingDay(int year, int month) const;

private:
    Dial GetDial() const override { return {1, 31, 0}; }
    int NumberOf(DateTime time) const override { return time.Day(); }
};

/// Its numbers are those of `WeekDay`.
class NWeekDayLapse final : public NNumberedLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::WeekDay; }
    int GetLastUpcomingWeekDay() const { return Largest(); }

private:
    Dial GetDial() const override { return {1, 7, 1}; }
    int NumberOf(DateTime time) const override;
};

class NHourLapse final : public NNumberedLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Hour; }
    int GetFirstUpcomingHour() const { return Smallest(); }
    int GetLastUpcomingHour() const { return Largest(); }

private:
    Dial GetDial() const override { return {0, 24, 0}; }
    int NumberOf(DateTime time) const override { return time.Hour(); }
};

/// The same span of days in every year, which may run over the new year. The years of its two dates do not count.
class NDateLapse final : public NModifierLapse {
public:
    struct MonthAndDay {
        int month = 1;
        int day = 1;

        auto operator<=>(const MonthAndDay&) const = default;
    };

    NDateLapseFlags Type() const override { return NDateLapseFlags::Date; }
    bool TimeInRange(DateTime time) const override;

    MonthAndDay GetFirstUpcomingDate() const { return {fromDate.Month(), fromDate.Day()}; }
    MonthAndDay GetLastUpcomingDate() const { return {toDate.Month(), toDate.Day()}; }
    /// None for a span that runs over the new year.
    std::vector<int> GetFullMonthLapse() const;
    std::vector<int> GetFullDayLapse(int month, int daysInMonth) const;

    DateTime fromDate;
    DateTime toDate;
};

/// A cycle of `waitDays` off and `showDays` on, counted from the first day of the calendar.
class NDaysEventLapse final : public NModifierLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Event; }
    bool TimeInRange(DateTime time) const override;

    int waitDays = 1;
    int showDays = 1;
};

/// The numbers from `first` to `last`; none when `last` is the smaller.
std::vector<int> CountUp(int first, int last);
