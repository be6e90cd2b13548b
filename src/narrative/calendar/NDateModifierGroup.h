#pragma once

#include "engine/object/Codec.h"
#include "narrative/calendar/NModifierLapse.h"

/// A calendar window: the moments that pass every lapse whose flag is set.
///
/// Data names the lapses that it wants, which sets their flags:
///
///     { "hour": { "range": [22, 3] }, "weekDay": { "multiple": [5, 6] }, "date": ["12-20", "01-10"],
///       "event": { "waitDays": 2, "showDays": 1 } }      // also "month" and "monthDay"
struct NDateModifierGroup {
    bool Has(NDateLapseFlags flag) const { return (static_cast<int>(lapseFlags) & static_cast<int>(flag)) != 0; }
    bool TimeInRange(DateTime time) const;

    /// The first full hour after `time` that lies in the window, looking as far as the next leap day.
    std::optional<DateTime> FindMostNearestDateTo(DateTime time) const;
    /// When the window next ends, and when it starts in this year of the game clock.
    DateTime FindLastUpcomingDate() const;
    DateTime FindStartDate() const;
    int FindFirstUpcomingDay(int currentDay, int year, int month) const;
    int FindLastUpcomingDay(int currentDay, int year, int month) const;

    /// In calendar order from `currentMonth` on.
    std::vector<int> GetFullMonthLapse(int currentMonth) const;
    std::vector<int> GetFullHourLapse(int currentHour) const;
    std::vector<int> GetFullDayLapse(int month, int year) const;
    std::vector<WeekDay> GetWeekdays() const;
    TimeSpan GetTimeRemainingFromDate(DateTime) const { return {}; }

    NDateLapseFlags lapseFlags{};
    NMonthLapse internalMonth;
    NMonthDayLapse internalMonthDay;
    NDateLapse internalDate;
    NWeekDayLapse internalWeekDay;
    NHourLapse internalHour;
    NDaysEventLapse internalDaysEvent;
};

template <>
struct Codec<NDateModifierGroup> : CopiedByValue<NDateModifierGroup> {
    static void Read(NDateModifierGroup& group, const Json& json, Reader& reader);
    static Json Write(const NDateModifierGroup&) { return {}; }
};
