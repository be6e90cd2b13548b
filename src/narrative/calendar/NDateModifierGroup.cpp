/*
 * Decides whether a moment lies in a calendar window, searches for the window's coming dates, and
 * reads windows from data. `lapseFlags` governs all of it: a lapse without its flag sets no limit,
 * whatever its fields hold. Reading sets the flag together with the lapse. Start and end dates are
 * put together from month, day and hour, with the game clock filling in a month or day that no
 * lapse gives, while the search for the next date tries one hour after another against the whole
 * window.
 */
#include "narrative/calendar/NDateModifierGroup.h"

#include "core/time/NTimeManager.h"
#include "narrative/Lists.h"

namespace {

using Flag = NDateLapseFlags;

constexpr int kMonths = 12;
constexpr int kHours = 24;
/// Far enough to meet a 29 February.
constexpr int kSearchDays = 8 * 366;
/// Dates that data writes without a year get this one, which has every day.
constexpr std::string_view kLeapYearPrefix = "2000-";

/// A day that the month lacks becomes its last.
DateTime ClampedDate(int year, NDateLapse::MonthAndDay date, TimeSpan timeOfDay) {
    // Day 31 in April becomes 30, and a day below 1 becomes 1. The month is not corrected, so it
    // must already be from 1 to 12.
    return DateTime(year, date.month, std::clamp(date.day, 1, DateTime::DaysInMonth(year, date.month))) + timeOfDay;
}

/// The full list of a range that wraps is empty, so its two ends stand in.
int MonthOrEnd(const NMonthLapse& months, int month, std::size_t end) {
    // Month 0 means that none was found. For the range [11, 2], `end` 0 then gives 11 and `end` 1
    // gives 2.
    if (month == 0 && end < months.lapse.size()) month = months.lapse[end];
    return std::clamp(month, 1, kMonths);
}

void ReadNumbers(NNumberedLapse& lapse, const Json& json, Reader& reader) {
    const Json* range = json.Find("range");
    lapse.mode = range ? NModifierLapseMode::Range : NModifierLapseMode::Multiple;
    for (const Json& number : (range ? *range : json["multiple"]).Items()) lapse.lapse.push_back(number.AsInt(-1));
    // Exactly one key is allowed, so "range" and "multiple" together are a problem. The numbers
    // are stored before this check and stay in the lapse when it fails.
    if (json.Entries().size() == 1 && lapse.IsValid()) return;
    reader.Problem(json,
                   "expected a \"range\" of two numbers or \"multiple\" ones, all on the calendar; months and weekdays "
                   "count from 1 in a range and from 0 otherwise");
}

std::optional<DateTime> ParseDay(const Json& json) {
    // "02-29" is read as 2000-02-29. Text with a year of its own does not fit the exact format
    // once prefixed, and goes to the general parser.
    const std::optional<DateTime> withoutYear =
        DateTime::ParseExact(std::string(kLeapYearPrefix) + json.AsString(), "yyyy-MM-dd");
    return withoutYear ? withoutYear : DateTime::Parse(json.AsString());
}

void ReadDates(NDateLapse& lapse, const Json& json, Reader& reader) {
    const bool isPair = json.Items().size() == 2;
    const std::optional<DateTime> from = isPair ? ParseDay(json.Items()[0]) : std::nullopt;
    const std::optional<DateTime> to = isPair ? ParseDay(json.Items()[1]) : std::nullopt;
    // Both days must be readable before either is stored, so a bad pair leaves the lapse
    // unchanged.
    if (!from || !to) return reader.Expected(json, "a first and a last day, such as [\"12-20\", \"01-10\"]");
    lapse.fromDate = *from;
    lapse.toDate = *to;
}

void ReadCycle(NDaysEventLapse& lapse, const Json& json, Reader& reader) {
    lapse.waitDays = json["waitDays"].AsInt(-1);
    lapse.showDays = json["showDays"].AsInt(-1);
    // No wait at all is allowed, but at least one day must show. The fallback of -1 fails both
    // tests.
    if (lapse.waitDays < 0 || lapse.showDays < 1) reader.Expected(json, "\"waitDays\" and \"showDays\"");
}

}  // namespace

bool NDateModifierGroup::TimeInRange(DateTime time) const {
    const NModifierLapse* lapses[] = {&internalMonth,   &internalMonthDay, &internalDate,
                                      &internalWeekDay, &internalHour,     &internalDaysEvent};
    // With no flags set, every moment passes.
    return std::ranges::all_of(lapses, [&](auto* lapse) { return !Has(lapse->Type()) || lapse->TimeInRange(time); });
}

std::optional<DateTime> NDateModifierGroup::FindMostNearestDateTo(DateTime time) const {
    // The hours must stay in ascending order for the `upper_bound` below, and erasing keeps them
    // so.
    std::vector<int> hours = CountUp(0, kHours - 1);
    if (Has(Flag::Hour))
        std::erase_if(hours, [&](int hour) { return !internalHour.TimeInRange(DateTime().AddHours(hour)); });

    for (int day = 0; day <= kSearchDays; ++day) {
        // Today just the hours after the current one count, so a time inside the window still
        // gives a later one. With hours 6 and 18, 10:30 leads to 18:00 today, and 18:30 finds
        // nothing left and moves on to 6:00 tomorrow. Later days are tried at their first
        // permitted hour alone.
        const auto hour = day == 0 ? std::ranges::upper_bound(hours, time.Hour()) : hours.begin();
        if (hour == hours.end()) continue;
        const DateTime candidate = time.Date() + TimeSpan(day, *hour, 0, 0);
        if (TimeInRange(candidate)) return candidate;
    }
    return std::nullopt;
}

DateTime NDateModifierGroup::FindLastUpcomingDate() const {
    const DateTime exactNow = NTimeManager::CurrentTime();
    // Ends fall on whole seconds, so the fraction is dropped. Otherwise, half a second after
    // 23:59:59, an end at 23:59:59 would seem past and move to the next year.
    const DateTime now = exactNow - TimeSpan::FromTicks(exactNow.Ticks() % TimeSpan::kTicksPerSecond);
    const int month =
        Has(Flag::Month) ? MonthOrEnd(internalMonth, internalMonth.GetLastUpcomingMonth(), 1) : now.Month();
    // The last hour counts in full, up to its final second.
    const TimeSpan timeOfDay(Has(Flag::Hour) ? internalHour.GetLastUpcomingHour() : kHours - 1, 59, 59);
    const auto endIn = [&](int year) {
        const NDateLapse::MonthAndDay date{month, FindLastUpcomingDay(now.Day(), year, month)};
        // A date lapse replaces both the month and the day worked out above.
        return ClampedDate(year, Has(Flag::Date) ? internalDate.GetLastUpcomingDate() : date, timeOfDay);
    };
    const DateTime end = endIn(now.Year());
    // If the last day is 10 January and now is 25 December, this year's end has passed and next
    // year's is taken. The day is worked out anew, because the length of February may differ.
    return end < now ? endIn(now.Year() + 1) : end;
}

// Stays in the current year, so the result may lie before or after now. The first hour starts at
// its first minute.
DateTime NDateModifierGroup::FindStartDate() const {
    const DateTime now = NTimeManager::CurrentTime();
    const int month =
        Has(Flag::Month) ? MonthOrEnd(internalMonth, internalMonth.GetFirstUpcomingMonth(), 0) : now.Month();
    const NDateLapse::MonthAndDay date{month, FindFirstUpcomingDay(now.Day(), now.Year(), month)};
    const TimeSpan timeOfDay(Has(Flag::Hour) ? internalHour.GetFirstUpcomingHour() : 0, 0, 0);
    return ClampedDate(now.Year(), Has(Flag::Date) ? internalDate.GetFirstUpcomingDate() : date, timeOfDay);
}

int NDateModifierGroup::FindFirstUpcomingDay(int currentDay, int year, int month) const {
    return Has(Flag::MonthDay) ? internalMonthDay.GetFirstUpcomingDay(year, month) : currentDay;
}

int NDateModifierGroup::FindLastUpcomingDay(int currentDay, int year, int month) const {
    return Has(Flag::MonthDay) ? internalMonthDay.GetLastUpcomingDay(year, month) : currentDay;
}

std::vector<int> NDateModifierGroup::GetFullMonthLapse(int currentMonth) const {
    std::vector<int> candidates = CountUp(1, kMonths);
    if (Has(Flag::Date)) candidates = internalDate.GetFullMonthLapse();
    // When both are set, the month lapse overrides the months of the date lapse.
    if (Has(Flag::Month)) candidates = internalMonth.GetFullLapse();

    // Filtering a rotated year puts the months in order: from month 11, the candidates 1, 2 and 12
    // come out as 12, 1, 2.
    std::vector<int> months = CountUp(currentMonth, kMonths);
    Lists::Append(months, CountUp(1, currentMonth - 1));
    std::erase_if(months, [&](int month) { return !Lists::Has(candidates, month); });
    return months;
}

std::vector<int> NDateModifierGroup::GetFullHourLapse(int currentHour) const {
    // An hour lapse gives its own list and order. `currentHour` matters just without one: 22 gives
    // 22, 23, then 0 to 21.
    if (Has(Flag::Hour)) return internalHour.GetFullLapse();
    std::vector<int> hours = CountUp(currentHour, kHours - 1);
    Lists::Append(hours, CountUp(0, currentHour - 1));
    return hours;
}

std::vector<int> NDateModifierGroup::GetFullDayLapse(int month, int year) const {
    const int daysInMonth = DateTime::DaysInMonth(year, month);
    if (Has(Flag::MonthDay)) {
        std::vector<int> days = internalMonthDay.GetFullLapse();
        // Drops days that this month lacks, such as 31 in April. Unlike in `ClampedDate`, they do
        // not become the last day.
        std::erase_if(days, [&](int day) { return day > daysInMonth; });
        return days;
    }
    return Has(Flag::Date) ? internalDate.GetFullDayLapse(month, daysInMonth) : CountUp(1, daysInMonth);
}

std::vector<WeekDay> NDateModifierGroup::GetWeekdays() const {
    std::vector<WeekDay> days;
    // An empty result here means that weekdays set no limit, not that no day fits.
    if (!Has(Flag::WeekDay)) return days;
    for (const int number : internalWeekDay.GetFullLapse()) days.push_back(static_cast<WeekDay>(number));
    return days;
}

void Codec<NDateModifierGroup>::Read(NDateModifierGroup& group, const Json& json, Reader& reader) {
    if (!json.IsObject()) return reader.Expected(json, "lapses by name");
    // Starts afresh, since the flags are combined and the numbers appended. Old ones would
    // otherwise mix with the new. Data that is not an object has left the group untouched by now.
    group = {};
    const auto use = [&]<class Lapse>(Lapse& lapse) -> Lapse& {
        // The flag is set before the lapse is read, so a lapse reported as a problem still limits
        // the window.
        group.lapseFlags = group.lapseFlags | lapse.Type();
        return lapse;
    };
    for (const auto& [name, lapse] : json.Entries()) {
        if (name == "month") {
            ReadNumbers(use(group.internalMonth), lapse, reader);
        } else if (name == "monthDay") {
            ReadNumbers(use(group.internalMonthDay), lapse, reader);
        } else if (name == "weekDay") {
            ReadNumbers(use(group.internalWeekDay), lapse, reader);
        } else if (name == "hour") {
            ReadNumbers(use(group.internalHour), lapse, reader);
        } else if (name == "date") {
            ReadDates(use(group.internalDate), lapse, reader);
        } else if (name == "event") {
            ReadCycle(use(group.internalDaysEvent), lapse, reader);
        } else {
            reader.Problem(lapse, fmt::format("there is no lapse \"{}\"; expected one of: month, monthDay, weekDay, "
                                              "hour, date, event",
                                              name));
        }
    }
}
