// Dates and spans to and from text.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"

namespace {

// A tick is 100 ns, so a second has exactly seven decimal digits of ticks.
constexpr std::size_t kFractionDigits = 7;
constexpr std::size_t kShortNameLength = 3;
// The order is that of `DayOfWeek`, since `DayName` uses the enum's value as the index.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

/// A run of one pattern letter, or (with no letter) text that stands for itself.
struct Field {
    char letter = 0;
    std::string_view text;

    std::size_t Width() const { return text.size(); }
    // Three letters give the short form and longer runs the full name: "MMM" makes "January" into
    // "Jan", and "MMMM" leaves it whole.
    std::string_view Name(std::string_view full) const {
        return Width() == kShortNameLength ? full.substr(0, kShortNameLength) : full;
    }
};

// Cuts the next field off the front of the pattern, which must not be empty. "yyyy-MM" yields the
// letter 'y' with the text "yyyy", then a literal "-", then 'M' with "MM". Formatting and parsing
// both split their patterns here, so the two agree on what a pattern means.
Field TakeField(std::string_view& pattern) {
    const char first = pattern.front();
    std::size_t length = 1;
    Field field{0, pattern.substr(0, 1)};
    if (first == '\\') {
        field.text = pattern.substr(1, 1);
        length = 2;
    } else if (first == '\'') {
        // For "'at' HH" the closing quote is at 3, so the text is the two characters "at" and four
        // are taken in all. Without a closing quote the text runs to the end of the pattern.
        field.text = pattern.substr(1, pattern.find('\'', 1) - 1);
        length = field.text.size() + 2;
    } else if (Strings::Contains("yMdHhmsft", {&first, 1})) {
        field = {first, pattern.substr(0, pattern.find_first_not_of(first))};
        length = field.text.size();
    }
    // A trailing backslash or an unclosed quote makes `length` run past the end, and removing more
    // than there is would be undefined.
    pattern.remove_prefix(std::min(length, pattern.size()));
    return field;
}

std::string FormatField(DateTime date, Field field) {
    // The width is a minimum: month 5 under "MM" gives "05", and month 12 under "M" still gives
    // "12".
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, field.Width()); };
    const bool named = field.Width() >= kShortNameLength;
    switch (field.letter) {
        case 'y': return padded(field.Width() <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return named ? std::string(field.Name(kMonthNames[date.Month() - 1])) : padded(date.Month());
        case 'd': return named ? std::string(field.Name(DayName(date.DayOfWeek()))) : padded(date.Day());
        case 'H': return padded(date.Hour());
        // Maps 0 to 23 onto 12, 1 to 11, twice over. Hour 0 gives 11 % 12 + 1 = 12, and hour 13
        // gives 24 % 12 + 1 = 1.
        case 'h': return padded((date.Hour() + 11) % 12 + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        // The ticks are padded to seven digits before the cut, so a quarter of a second is
        // "2500000" and "fff" shows "250". Finer digits are cut off, not rounded.
        case 'f': return fmt::format("{:07}", date.Ticks() % TimeSpan::kTicksPerSecond).substr(0, field.Width());
        case 't': return date.Hour() < 12 ? "AM" : "PM";
        default: return std::string(field.text);
    }
}

/// Takes pieces off the front of a text. A piece that is required and missing marks the whole reading as failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    // Text left over counts as a failure too, so a reading has to account for the whole input.
    bool Succeeded() const { return !failed && rest.empty(); }
    bool AtEnd() const { return rest.empty(); }
    void Require(bool condition) { failed |= !condition; }
    void SkipBlanks() { rest = Strings::TrimStart(rest); }
    // The search gives `npos` when only digits remain, hence the limit to the text's size.
    std::size_t DigitsAhead() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

    // On a mismatch the text stays as it was, so callers can try one word after another.
    bool Take(std::string_view word) {
        if (!Strings::EqualsIgnoreCase(rest.substr(0, word.size()), word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    // Takes as many digits as there are, up to `maxDigits`. With too few it marks the failure but
    // still returns a number, so callers read on and check `Succeeded` once at the end. The
    // callers ask for seven digits at most, which fit an int.
    int Number(std::size_t minDigits, std::size_t maxDigits) {
        const std::size_t count = std::min(DigitsAhead(), maxDigits);
        Require(count >= minDigits);
        int number = 0;
        for (const char digit : rest.substr(0, count)) number = number * 10 + (digit - '0');
        rest.remove_prefix(count);
        return number;
    }

    /// The digits after a decimal point, as a part of a second. Those finer than a tick are dropped.
    TimeSpan Fraction(std::size_t digits) {
        // At least one digit is asked for, so a decimal point with nothing after it fails. "250"
        // is read as 250 and then multiplied by ten four times, giving 2,500,000 ticks.
        const std::size_t kept = std::clamp<std::size_t>(digits, 1, kFractionDigits);
        std::int64_t ticks = Number(kept, kept);
        for (std::size_t i = kept; i < kFractionDigits; ++i) ticks *= 10;
        for (std::size_t i = kept; i < digits; ++i) Number(1, 1);
        return TimeSpan::FromTicks(ticks);
    }

    /// The position of the name that comes next.
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names, Field field) {
        // The test itself removes the name it matches, and the search stops at the first match, so
        // no more than one name is taken.
        const auto found = std::ranges::find_if(names, [&](std::string_view name) { return Take(field.Name(name)); });
        Require(found != names.end());
        return static_cast<int>(found - names.begin());
    }

private:
    std::string_view rest;
    bool failed = false;
};

// What the text leaves out keeps its default, so a time alone falls on 1 January of year 1.
struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    TimeSpan fraction;
    TimeSpan utcOffset;
    std::optional<bool> afternoon;

    std::optional<DateTime> Assemble() const {
        // Beside AM or PM an hour such as 13 is refused rather than reinterpreted.
        if (afternoon && hour > 12) return {};
        // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 1 PM is 13.
        const int hour24 = afternoon ? hour % 12 + (*afternoon ? 12 : 0) : hour;
        const std::optional<DateTime> date = DateTime::FromParts(year, month, day, hour24, minute, second);
        if (!date) return {};
        // Local time is ahead of UTC by the offset, so 10:00 at +02:00 becomes 08:00.
        return *date + fraction - utcOffset;
    }
};

// The marker is optional here. `ReadField` demands it, while `Parse` ignores the result.
bool ReadHalfOfDay(Scanner& in, Parts& parts) {
    if (in.Take("AM")) {
        parts.afternoon = false;
    } else if (in.Take("PM")) {
        parts.afternoon = true;
    }
    return parts.afternoon.has_value();
}

// The counterpart of `FormatField`: each letter fills its place in `parts`, and nothing is checked
// against the calendar until `Assemble`.
void ReadField(Scanner& in, Field field, Parts& parts) {
    const auto number = [&] { return in.Number(field.Width(), 2); };
    const bool named = field.Width() >= kShortNameLength;
    switch (field.letter) {
        // Two-digit years belong to this century: "99" is 2099.
        case 'y': parts.year = field.Width() <= 2 ? 2000 + number() : in.Number(4, 4); break;
        case 'M': parts.month = named ? in.Name(kMonthNames, field) + 1 : number(); break;
        case 'd':
            // A weekday's name has to be a known one but sets nothing, since the date follows from
            // the other fields.
            if (named) in.Name(kDayNames, field);
            if (!named) parts.day = number();
            break;
        case 'H':
        case 'h': parts.hour = number(); break;
        case 'm': parts.minute = number(); break;
        case 's': parts.second = number(); break;
        case 'f': parts.fraction = in.Fraction(field.Width()); break;
        case 't': in.Require(ReadHalfOfDay(in, parts)); break;
        default: in.Require(in.Take(field.text));
    }
}

void ReadDate(Scanner& in, Parts& parts) {
    const auto afterSeparator = [&](std::size_t minDigits, std::size_t maxDigits) {
        in.Require(in.Take("-") || in.Take("/") || in.Take("."));
        return in.Number(minDigits, maxDigits);
    };
    // Four leading digits mean that the year comes first, as in "2024-03-05". Otherwise the order
    // is month, day, year, as in "3/5/2024".
    if (in.DigitsAhead() == 4) {
        parts.year = in.Number(4, 4);
        parts.month = afterSeparator(1, 2);
        parts.day = afterSeparator(1, 2);
    } else {
        parts.month = in.Number(1, 2);
        parts.day = afterSeparator(1, 2);
        parts.year = afterSeparator(4, 4);
    }
}

void ReadClock(Scanner& in, Parts& parts) {
    parts.hour = in.Number(1, 2);
    in.Require(in.Take(":"));
    parts.minute = in.Number(1, 2);
    // Without a second colon the time ends at the minutes, and whatever follows is left to the
    // caller.
    if (!in.Take(":")) return;
    parts.second = in.Number(1, 2);
    if (in.Take(".")) parts.fraction = in.Fraction(in.DigitsAhead());
}

TimeSpan ReadUtcOffset(Scanner& in) {
    if (in.AtEnd() || in.Take("Z")) return {};
    const bool behind = in.Take("-");
    in.Require(behind || in.Take("+"));
    const int hours = in.Number(1, 2);
    // The colon and the minutes are both optional, so "+05:30", "+0530" and "+5" can all be read.
    in.Take(":");
    const TimeSpan offset(hours, in.Number(0, 2), 0);
    return behind ? -offset : offset;
}

}  // namespace

std::string_view DayName(DayOfWeek day) {
    return kDayNames.at(static_cast<std::size_t>(day));
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) text += FormatField(*this, TakeField(pattern));
    return text;
}

// The text is not trimmed, so blanks count and must match the pattern's own.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Scanner in(text);
    Parts parts;
    while (!pattern.empty()) ReadField(in, TakeField(pattern), parts);
    // After a failure the parts may hold leftover numbers, so they are assembled only when the
    // reading succeeded.
    return in.Succeeded() ? parts.Assemble() : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in(Strings::Trim(text));
    Parts parts;
    ReadDate(in, parts);
    // A date alone stands for its midnight.
    if (!in.AtEnd()) {
        in.Require(in.Take("T") || in.Take(" "));
        in.SkipBlanks();
        ReadClock(in, parts);
        in.SkipBlanks();
        // AM or PM has to be taken before the offset, which accepts only "Z", a sign or the end of
        // the text.
        ReadHalfOfDay(in, parts);
        in.SkipBlanks();
        parts.utcOffset = ReadUtcOffset(in);
    }
    return in.Succeeded() ? parts.Assemble() : std::nullopt;
}

std::string TimeSpan::ToString() const {
    // The parts carry the span's sign, so they are taken from its absolute value and the sign is
    // written once: minus 26 hours is "-1.02:00:00".
    const TimeSpan length = Abs();
    std::string text = ticks < 0 ? "-" : "";
    if (length.Days() != 0) text += fmt::format("{}.", length.Days());
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    if (const std::int64_t fraction = length.ticks % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // Seven digits keep the day count within an int and its ticks within 64 bits.
    constexpr std::size_t kMaxDayDigits = 7;
    text = Strings::Trim(text);
    const std::size_t colon = text.find(':');
    const bool hasClock = colon != std::string_view::npos;
    // A point before the colon ends the days, as in "1.02:00:00", while one after it starts the
    // fraction, as in "02:00:00.5". Without a colon the number is days.
    const bool hasDays = !hasClock || text.find('.') < colon;

    Scanner in(text);
    const bool negative = in.Take("-");
    const int days = hasDays ? in.Number(1, kMaxDayDigits) : 0;
    Parts clock;
    if (hasClock) {
        in.Require(!hasDays || in.Take("."));
        ReadClock(in, clock);
    }
    // Going through a date borrows its range checks, so "24:00" is refused. Only the time of day
    // is used afterwards.
    const std::optional<DateTime> time = clock.Assemble();
    if (!in.Succeeded() || !time) return {};
    const TimeSpan length = TimeSpan(days, 0, 0, 0) + time->TimeOfDay();
    return negative ? -length : length;
}
