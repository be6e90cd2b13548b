/*
 * Decides whether a moment meets a calendar rule: a numbered part of the date, a yearly span or a
 * repeating cycle of days. For numbered lapses a subclass supplies the dial and the moment's
 * number, and the shared code compares that with the entries. `Multiple` entries are stored
 * without the dial's offset, while the ends of a `Range` are true numbers, so the two modes need
 * different handling.
 */
#include "narrative/calendar/NModifierLapse.h"

#include <algorithm>

#include "narrative/Lists.h"

std::vector<int> CountUp(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

bool NModifierLapse::CheckIfIsInRange(int from, int to, int total, int value) {
    // Both a value and an end that lie before `from` move one turn on. For 22 to 5 of 24, the
    // value 3 becomes 27 and the end 29, so it is inside; 21 becomes 45 and is outside.
    if (value < from) value += total;
    return from <= value && value <= (to < from ? to + total : to);
}

bool NNumberedLapse::TimeInRange(DateTime time) const {
    const Dial dial = GetDial();
    if (mode == NModifierLapseMode::Multiple) return Lists::Has(lapse, NumberOf(time) - dial.entryOffset);
    return lapse.size() >= 2 && CheckIfIsInRange(lapse[0], lapse[1], dial.total, NumberOf(time));
}

std::vector<int> NNumberedLapse::GetFullLapse() const {
    if (mode == NModifierLapseMode::Range) return lapse.size() >= 2 ? CountUp(lapse[0], lapse[1]) : std::vector<int>();
    std::vector<int> numbers = lapse;
    for (int& number : numbers) number += GetDial().entryOffset;
    // `Smallest` and `Largest` take the two ends of this list, so it must be sorted.
    std::ranges::sort(numbers);
    return numbers;
}

bool NNumberedLapse::IsValid() const {
    const Dial dial = GetDial();
    const bool isRange = mode == NModifierLapseMode::Range;
    // Months as `Multiple` may be 0 to 11, as a `Range` 1 to 12. The order of a range's ends is
    // not tested, since it may wrap.
    const int lowest = dial.firstNumber - (isRange ? 0 : dial.entryOffset);
    const auto isOnDial = [&](int entry) { return lowest <= entry && entry < lowest + dial.total; };
    return (isRange ? lapse.size() == 2 : !lapse.empty()) && std::ranges::all_of(lapse, isOnDial);
}

int NNumberedLapse::Smallest() const {
    const std::vector<int> numbers = GetFullLapse();
    return numbers.empty() ? 0 : numbers.front();
}

int NNumberedLapse::Largest() const {
    const std::vector<int> numbers = GetFullLapse();
    return numbers.empty() ? 0 : numbers.back();
}

int NMonthDayLapse::GetFirstUpcomingDay(int year, int month) const {
    // A first day of 31 becomes 30 in a month of 30 days.
    return std::clamp(Smallest(), 1, DateTime::DaysInMonth(year, month));
}

int NMonthDayLapse::GetLastUpcomingDay(int year, int month) const {
    return std::clamp(Largest(), 1, DateTime::DaysInMonth(year, month));
}

int NWeekDayLapse::NumberOf(DateTime time) const {
    const DayOfWeek day = time.DayOfWeek();
    // Sunday closes the week as 7. The other days keep their value, so `DayOfWeek` must count
    // Monday to Saturday as 1 to 6.
    return day == DayOfWeek::Sunday ? static_cast<int>(WeekDay::Sunday) : static_cast<int>(day);
}

bool NDateLapse::TimeInRange(DateTime time) const {
    const MonthAndDay from = GetFirstUpcomingDate();
    const MonthAndDay to = GetLastUpcomingDate();
    const MonthAndDay day{time.Month(), time.Day()};
    // From 20 December to 5 January, `from` is the greater, and a day need only pass one end: 3
    // January passes the second.
    return from <= to ? from <= day && day <= to : from <= day || day <= to;
}

std::vector<int> NDateLapse::GetFullMonthLapse() const {
    return CountUp(fromDate.Month(), toDate.Month());
}

std::vector<int> NDateLapse::GetFullDayLapse(int month, int daysInMonth) const {
    if (month == fromDate.Month()) return CountUp(fromDate.Day(), daysInMonth);
    return CountUp(1, month == toDate.Month() ? std::min(toDate.Day(), daysInMonth) : daysInMonth);
}

bool NDaysEventLapse::TimeInRange(DateTime time) const {
    const int cycleDays = waitDays + showDays;
    // With 2 days off and 3 on, remainders 0 and 1 are off, 2 to 4 on. The first test prevents a
    // division by zero.
    return cycleDays > 0 && (time - DateTime::Min()).Days() % cycleDays >= waitDays;
}
