/*
 * Checks the price and time modifiers as plain objects, with no game running. Prices are scaled or
 * shifted and then cut to whole numbers. A time modifier is given a list of windows and a moment;
 * it tells whether it holds then, and when that spell ends. The moments are fixed dates, so the
 * results do not depend on the real clock.
 */
#include <gtest/gtest.h>

#include "economy/modifiers/NEconomyModifier.h"

namespace {

using enum Modifier;

TEST(PriceModifier, TruncatesTowardZero) {
    NEconomyModifier modifier;
    modifier.costPriceMultiplier = 0.5f;
    // 75 * 0.5 = 37.5 becomes 37, and 1 * 0.5 becomes 0, so a price can drop to nothing.
    EXPECT_EQ(modifier.GetPrices({75, 1}), (Amounts{37, 0}));
    modifier.costAdditive = true;
    modifier.costAdditiveAmount = -10.5f;
    // In additive mode the multiplier set above no longer counts: 100 - 10.5 = 89.5 gives 89. For
    // 5 - 10.5 = -5.5 the result is -5, where rounding down would give -6; negative prices are not
    // raised to zero.
    EXPECT_EQ(modifier.GetPrices({100, 5}), (Amounts{89, -5}));
}

TEST(TimeModifier, HoldsWithinItsWindowsAndKnowsWhenTheyEnd) {
    struct Case {
        const char* what;
        std::vector<NewGenericTimeInfo> windows;
        const char* now;
        /// Null when it does not hold.
        const char* finish;
    };
    // Both ends of a window are included, and a start above its end wraps round. Windows of one
    // kind are alternatives, and the latest end among those that match counts; different kinds
    // must all match, and the earliest end counts. Dates are days of a leap year, so 60 is 29
    // February and 1 March is 61 even in 2025.
    const Case cases[] = {
        {"no windows", {}, "2025-06-11 12:00", "0001-01-01"},
        {"ignored kind", {{none, 5, 6}}, "2025-06-11 12:00", "0001-01-01"},
        {"before midnight", {{hour, 22, 2}}, "2025-06-11 23:30", "2025-06-12 02:59:59"},
        {"after midnight", {{hour, 22, 2}}, "2025-06-12 02:59", "2025-06-12 02:59:59"},
        {"night is over", {{hour, 22, 2}}, "2025-06-12 03:10", nullptr},
        {"the latest match",
         {{hour, 8, 10}, {hour, 18, 21}, {hour, 19, 20}},
         "2025-06-11 19:00",
         "2025-06-11 21:59:59"},
        {"office hours", {{hour, 9, 17}, {day, 1, 5}}, "2025-06-11 12:00", "2025-06-11 17:59:59"},
        {"Saturday", {{hour, 9, 17}, {day, 1, 5}}, "2025-06-14 10:00", nullptr},
        {"Friday ends first", {{hour, 22, 2}, {day, 1, 5}}, "2025-06-13 23:30", "2025-06-13 23:59:59"},
        {"weekend", {{day, 6, 0}}, "2025-06-14 10:00", "2025-06-15 23:59:59"},
        {"into the new year", {{date, 350, 10}}, "2025-12-31 12:00", "2026-01-10 23:59:59"},
        {"in the new year", {{date, 350, 10}}, "2026-01-01 12:00", "2026-01-10 23:59:59"},
        {"holidays are over", {{date, 350, 10}}, "2026-01-11 00:00", nullptr},
        {"December's last day", {{date, 336, 366}}, "2025-12-31 12:00", "2025-12-31 23:59:59"},
        {"January is not December", {{date, 336, 366}}, "2026-01-01 00:00", nullptr},
        {"leap day", {{date, 60, 60}}, "2024-02-29 12:00", "2024-02-29 23:59:59"},
        {"no leap day", {{date, 60, 60}}, "2025-03-01 12:00", nullptr},
        {"common February", {{date, 32, 60}}, "2025-02-20 12:00", "2025-02-28 23:59:59"},
        {"over a missing leap day", {{date, 50, 61}}, "2025-02-20 12:00", "2025-03-01 23:59:59"},
        {"into a leap year", {{date, 350, 61}}, "2023-12-20 12:00", "2024-03-01 23:59:59"},
        {"years", {{year, 2023, 2025}}, "2024-05-05 12:00", "2025-12-31 23:59:59"},
        {"the year ends first", {{year, 2025, 2025}, {date, 350, 10}}, "2025-12-20 12:00", "2025-12-31 23:59:59"},
    };
    for (const Case& each : cases) {
        NTimeModifier condition;
        condition.lapses = each.windows;
        // FinishDate takes no moment, so Evaluate has to run first to settle which spell is meant.
        EXPECT_EQ(condition.Evaluate(*DateTime::Parse(each.now)), each.finish != nullptr) << each.what;
        // A default DateTime is 0001-01-01, the same end that a modifier without effective windows
        // reports although it holds.
        const DateTime finish = each.finish ? *DateTime::Parse(each.finish) : DateTime();
        EXPECT_EQ(condition.FinishDate().ToString(), finish.ToString()) << each.what;
    }
}

TEST(TimeModifier, FollowsAClockSetBackAndItsOwnEdits) {
    const DateTime morning(2025, 6, 11, 7);
    NTimeModifier condition;
    condition.AddHours(9, 17);
    EXPECT_TRUE(condition.Evaluate(morning.AddHours(10)));
    // The window's last hour, 17, runs to 17:59:59, which leaves 59 minutes and 59 seconds from
    // 17:00.
    EXPECT_EQ(condition.TicksToConclude(morning.AddHours(10)), TimeSpan(0, 59, 59));
    // This moment lies before the one just evaluated, so an end remembered from that call must not
    // be reused.
    EXPECT_FALSE(condition.Evaluate(morning));
    EXPECT_EQ(condition.TicksToConclude(morning), TimeSpan());

    // The first argument is a position in the list. Just one window exists, at 0, so changing
    // position 1 is refused.
    EXPECT_FALSE(condition.ChangeHours(1, 0, 23));
    EXPECT_TRUE(condition.ChangeDays(0, 3, 3));
    // The hours window has been turned into Wednesday alone, and 11 June 2025 is a Wednesday, so 7
    // o'clock now holds.
    EXPECT_TRUE(condition.Evaluate(morning));
}

}  // namespace
