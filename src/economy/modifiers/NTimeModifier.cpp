/*
 * Decides whether a moment falls within a set of recurring or yearly time windows, and when that
 * will stop being so. Windows of the same kind are alternatives, while the different kinds must
 * all agree; a kind with no windows sets no condition. Each matching window yields its last
 * second, and these are combined into finishDate, which belongs to the latest Evaluate call.
 */
#include "economy/modifiers/NTimeModifier.h"

#include "core/time/NTimeManager.h"

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerLeapYear = 366;
// The number of 29 February in a leap year: 31 + 29.
constexpr int kLeapDay = 60;

// Gives a calendar date the same number in each year. 1 March is day 60 of a common year but is
// numbered 61 here, as in a leap year, so 60 stands for 29 February alone.
int DateNumber(DateTime date) {
    const int day = date.DayOfYear();
    return !DateTime::IsLeapYear(date.Year()) && day >= kLeapDay ? day + 1 : day;
}

// A year that DateTime cannot hold gives the latest possible time.
DateTime StartOfYear(int year) {
    return DateTime::FromParts(year, 1, 1).value_or(DateTime::Max());
}

/// The midnight that ends the date of that number. In a common year, 29 February ends with the 28th.
DateTime EndOfDate(int year, int number) {
    const bool skipsLeapDay = !DateTime::IsLeapYear(year) && number >= kLeapDay;
    return StartOfYear(year).AddDays(skipsLeapDay ? number - 1 : number);
}

}  // namespace

void NewGenericTimeInfo::Describe(Schema<NewGenericTimeInfo>& s) {
    s.Field("lapseType", &NewGenericTimeInfo::lapseType);
    s.Field("fromLapse", &NewGenericTimeInfo::fromLapse);
    s.Field("toLapse", &NewGenericTimeInfo::toLapse);
}

NewGenericTimeInfo::NewGenericTimeInfo(Modifier type) : lapseType(type) {
    if (type != Modifier::year) return;
    fromLapse = NTimeManager::CurrentTime().Year();
    toLapse = fromLapse;
}

// Both ends are inclusive, and a range may run past the wrap. For hours 22 to 2 tested at 1, the
// hour becomes 25 and the end 26, so it matches with 1 hour left.
bool NewGenericTimeInfo::circularRange(int first, int last, int elements, int numToTest, int& diference) {
    if (numToTest < first) numToTest += elements;
    if (last < first) last += elements;
    const bool matched = first <= numToTest && numToTest <= last;
    diference = (matched ? last : first) - numToTest;
    return matched;
}

bool NewGenericTimeInfo::Evaluate(DateTime date, int& diference) const {
    switch (lapseType) {
        case Modifier::hour: return circularRange(fromLapse, toLapse, kHoursPerDay, date.Hour(), diference);
        case Modifier::day: return circularRange(fromLapse, toLapse, kDaysPerWeek, int(date.DayOfWeek()), diference);
        case Modifier::date: return circularRange(fromLapse, toLapse, kDaysPerLeapYear, DateNumber(date), diference);
        // Years do not recur, so this range has no wrap.
        case Modifier::year: {
            const bool matched = fromLapse <= date.Year() && date.Year() <= toLapse;
            diference = matched ? toLapse - date.Year() : date.Year() - fromLapse;
            return matched;
        }
        case Modifier::none: break;
    }
    diference = 0;
    return false;
}

// The end is the window's last second. For hours 22 to 2 at 23:15, 3 hours are left, so the window
// is over at 27:00 counted from midnight, and the result is 02:59:59 the next day.
std::optional<DateTime> NewGenericTimeInfo::EndAfter(DateTime date) const {
    int left = 0;
    if (!Evaluate(date, left)) return std::nullopt;

    DateTime over;
    if (lapseType == Modifier::hour) over = date.Date().AddHours(date.Hour() + left + 1);
    if (lapseType == Modifier::day) over = date.Date().AddDays(left + 1);
    // A window that runs over New Year ends next year if its last date has already passed in this
    // one.
    if (lapseType == Modifier::date) over = EndOfDate(date.Year() + (toLapse < DateNumber(date) ? 1 : 0), toLapse);
    if (lapseType == Modifier::year) over = StartOfYear(toLapse + 1);
    return over.AddSeconds(-1);
}

void NTimeModifier::Describe(Schema<NTimeModifier>& s) {
    s.Field("lapses", &NTimeModifier::lapses);
}

NTimeModifier::timeDescription NTimeModifier::Summarise(Modifier kind, DateTime date) const {
    timeDescription summary;
    for (const NewGenericTimeInfo& window : lapses) {
        if (window.lapseType != kind) continue;
        if (const std::optional<DateTime> end = window.EndAfter(date)) {
            // A match outweighs misses before and after it, and among matching windows the latest
            // end wins.
            summary = {lapseState::included, std::max(summary.end, *end)};
        } else if (summary.state == lapseState::notExist) {
            summary.state = lapseState::excluded;
        }
    }
    return summary;
}

bool NTimeModifier::Evaluate(DateTime date) const {
    // Cleared first, so that a false result does not leave the end from an earlier call.
    finishDate = {};
    std::optional<DateTime> earliestEnd;
    for (const Modifier kind : {Modifier::hour, Modifier::day, Modifier::date, Modifier::year}) {
        const timeDescription summary = Summarise(kind, date);
        if (summary.state == lapseState::excluded) return false;
        // The first kind to run out ends the whole match, hence the earliest end.
        if (summary.state == lapseState::included)
            earliestEnd = std::min(summary.end, earliestEnd.value_or(summary.end));
    }
    finishDate = earliestEnd.value_or(DateTime());
    return true;
}

bool NTimeModifier::ChangeLapse(int index, const NewGenericTimeInfo& window) {
    if (index < 0 || index >= std::ssize(lapses)) return false;
    lapses[index] = window;
    return true;
}

// Later windows move down one place, so indices kept by a caller shift. finishDate stays as it was
// until the next Evaluate.
bool NTimeModifier::RemoveLapse(int index) {
    if (index < 0 || index >= std::ssize(lapses)) return false;
    lapses.erase(lapses.begin() + index);
    return true;
}
