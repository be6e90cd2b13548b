#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Schema.h"

/// What a window counts: the hour (0 to 23), the day of the week (Sunday is 0), the date or the year. Dates are
/// numbered as in a leap year, whatever the year: 29 February is 60 and 31 December is 366.
enum class Modifier { none = -1, hour, day, date, year };

/// A window of time, with both ends included. All kinds but years may wrap: hours 22 to 2.
struct NewGenericTimeInfo {
    static void Describe(Schema<NewGenericTimeInfo>& s);

    NewGenericTimeInfo() = default;
    /// This year for `year`, else 0 to 1.
    explicit NewGenericTimeInfo(Modifier type);
    NewGenericTimeInfo(Modifier type, int from, int to) : fromLapse(from), toLapse(to), lapseType(type) {}

    /// On a match, `diference` is how many more hours, days or years the window has.
    bool Evaluate(DateTime date, int& diference) const;
    /// The last second of the window, when `date` is within it.
    std::optional<DateTime> EndAfter(DateTime date) const;
    static bool circularRange(int first, int last, int elements, int numToTest, int& diference);

    int fromLapse = 0;
    int toLapse = 1;
    Modifier lapseType = Modifier::hour;
};

/// A condition on the time. Windows of one kind are alternatives, and every kind that is present must match.
class NTimeModifier {
public:
    static void Describe(Schema<NTimeModifier>& s);

    /// True with no windows.
    bool Evaluate(DateTime date) const;
    /// The last second for which the latest `Evaluate` holds: the earliest end among the kinds. It is the zero date
    /// after a false answer, and with no windows.
    DateTime FinishDate() const { return finishDate; }
    /// From `date` to `FinishDate`, or zero.
    TimeSpan TicksToConclude(DateTime date) const { return finishDate > date ? finishDate - date : TimeSpan(); }

    void AddHours(int from, int to) { AddLapse({Modifier::hour, from, to}); }
    void AddDays(int from, int to) { AddLapse({Modifier::day, from, to}); }
    void AddDates(int from, int to) { AddLapse({Modifier::date, from, to}); }
    void AddYears(int from, int to) { AddLapse({Modifier::year, from, to}); }
    void AddLapse(const NewGenericTimeInfo& window) { lapses.push_back(window); }

    /// These give false, and change nothing, when there is no window at `index`.
    bool ChangeHours(int index, int from, int to) { return ChangeLapse(index, {Modifier::hour, from, to}); }
    bool ChangeDays(int index, int from, int to) { return ChangeLapse(index, {Modifier::day, from, to}); }
    bool ChangeDates(int index, int from, int to) { return ChangeLapse(index, {Modifier::date, from, to}); }
    bool ChangeYear(int index, int from, int to) { return ChangeLapse(index, {Modifier::year, from, to}); }
    bool ChangeLapse(int index, const NewGenericTimeInfo& window);
    bool RemoveLapse(int index);

    std::vector<NewGenericTimeInfo> lapses;

private:
    enum class lapseState { excluded = -1, notExist, included };

    /// What the windows of one kind say together.
    struct timeDescription {
        lapseState state = lapseState::notExist;
        DateTime end;
    };

    timeDescription Summarise(Modifier kind, DateTime date) const;

    mutable DateTime finishDate;
};
