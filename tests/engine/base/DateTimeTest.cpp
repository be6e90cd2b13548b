/*
 * Checks dates and time spans against fixed texts and numbers: the range, calendar arithmetic,
 * lenient reading, and strict reading and writing by pattern. Parsing gives an empty result for
 * bad text, whereas the constructor throws for a day that does not exist.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00.0000000");
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
    // 2100 is no leap year, being divisible by 100 but not by 400.
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticKeepsToTheCalendar) {
    // A day the target month lacks becomes its last day, and the hour is kept.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    // Results beyond either end of the range stop at that end instead of wrapping or throwing.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::Min());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::Max());
    EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 3, 4, 5)).ToString(), "-1.03:04:05");
}

TEST(DateTime, ReadsTheCommonForms) {
    // With slashes and the year last, the month comes first. An offset is taken off to give UTC,
    // so 01:00 at +02:30 is 22:30 the day before, and digits beyond the seventh are cut, not
    // rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05 17:08:09.1234567", "2024-03-05 17:08:09.1234567"},
        {" 2024-3-5 ", "2024-03-05 00:00:00.0000000"},
        {"2024/03/05 17:08", "2024-03-05 17:08:00.0000000"},
        {"03/05/2024 12:08 am", "2024-03-05 00:08:00.0000000"},
        {"2024-03-05T17:08:09.5Z", "2024-03-05 17:08:09.5000000"},
        {"2024-03-05T01:00:00.123456789+02:30", "2024-03-04 22:30:00.1234567"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    // "13/01/2024" is refused, not read with the day first.
    for (const char* text : {"", "soon", "2023-02-29", "13/01/2024", "2024-03-05 24:00", "2024-03-05 1:00 x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, WritesAndReadsByPattern) {
    const DateTime date(2024, 3, 5, 17, 8);
    // Quotes and the backslash keep letters as plain text, as in 'at' and \h.
    const std::pair<const char*, const char*> cases[] = {
        {"MM/dd/yyyy h:mm tt", "03/05/2024 5:08 PM"},
        {"yyyy-MM-ddTHH:mm:ssZ", "2024-03-05T17:08:00Z"},
        {"yyyyMMddHHmm", "202403051708"},
        {"dddd d MMM yy 'at' H\\hmm", "Tuesday 5 Mar 24 at 17h08"},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(date.ToString(pattern), text);
        EXPECT_EQ(DateTime::ParseExact(text, pattern), date) << pattern;
    }
    // dd needs two digits, and even a trailing space counts as a mismatch.
    EXPECT_FALSE(DateTime::ParseExact("5/03/2024", "dd/MM/yyyy"));
    EXPECT_FALSE(DateTime::ParseExact("05/03/2024 ", "dd/MM/yyyy"));
}

TEST(TimeSpan, ReadsWhatItWrites) {
    // The last value needs a day part: 2 days and 07:33:20.5.
    for (const double seconds : {0.0, 59.25, -3600.0, 200'000.5}) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span.ToString();
    }
    // A lone number means days, and minutes stop at 59.
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
    EXPECT_FALSE(TimeSpan::Parse("00:60:00"));
}
