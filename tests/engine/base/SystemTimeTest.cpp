#include "engine/base/SystemTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

/// Gives the C library a zone for as long as it lasts: a rule rather than a zone file, which the machine may not have.
class ZoneRule {
public:
    explicit ZoneRule(const char* rule) {
        if (const char* zone = std::getenv("TZ")) previous = zone;
        setenv("TZ", rule, 1);
        tzset();
    }
    ZoneRule(const ZoneRule&) = delete;
    ZoneRule& operator=(const ZoneRule&) = delete;
    ~ZoneRule() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(SystemTime, ReadsDatesAndSummerTimePastJanuary2038) {
    // An hour ahead of UTC, and two from the last Sunday of March to the last Sunday of October.
    const ZoneRule zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        SystemTime::Moment moment;
        DateTime utc;
        int offsetHours;
    };
    const Case cases[] = {
        {{1'751'371'200}, DateTime(2025, 7, 1, 12), 2},
        {{2'147'483'648, 999'999'999}, DateTime(2038, 1, 19, 3, 14, 8) + TimeSpan::FromTicks(9'999'999), 1},
        {{2'218'104'000}, DateTime(2040, 4, 15, 12), 2},
        {{2'236'593'600}, DateTime(2040, 11, 15, 12), 1},
    };
    for (const auto& [moment, utc, offsetHours] : cases) {
        EXPECT_EQ(SystemTime::UtcDate(moment), utc) << moment.seconds;
        EXPECT_EQ(SystemTime::UtcOffsetAt(moment.seconds).TotalHours(), offsetHours) << utc.ToString();
    }
    EXPECT_EQ(SystemTime::UtcDate({-70'000'000'000}), DateTime::Min());
}

}  // namespace
