/*
 * Feeds a frame rate meter and a clock line with fixed values and compares the text that comes
 * out.
 */
#include <gtest/gtest.h>

#include "engine/base/NumberText.h"
#include "qa/debug/PointerInput.h"
#include "qa/debug/TimeDebug.h"

namespace {

std::string Measured(int frames, float secondsEach) {
    FrameRateMeter meter;
    bool measured = false;
    // AddFrame stands left of the || so that it still runs for each frame after a first
    // measurement has come.
    for (int i = 0; i < frames; ++i) measured = meter.AddFrame(secondsEach) || measured;
    return measured ? NumberText::Format(meter.Fps(), "0.0") : "none";
}

TEST(FrameRateMeter, ASteadyRateReadsTheSameAtEveryMeasurement) {
    EXPECT_EQ(Measured(61, 1.0f / 240), "240.0");
    EXPECT_EQ(Measured(60, 1.0f / 60), "60.0");
    EXPECT_EQ(Measured(61, 1.0f / 60), "60.0");
    // 15 frames of 1/60 s make 0.25 s and yield nothing, while 61 of 1/240 s, about 0.254 s, yield
    // a rate.
    EXPECT_EQ(Measured(15, 1.0f / 60), "none");
    FrameRateMeter meter;
    EXPECT_TRUE(meter.AddFrame(0.5f));
    EXPECT_FLOAT_EQ(meter.Fps(), 2);
}

// Hours below a day get a plus or a minus; a whole day and zero show no plus.
TEST(GameClockLine, ShowsTheOffsetWithItsSign) {
    const DateTime now = *DateTime::Parse("2026-12-24 18:30:05");
    const std::pair<double, std::string> cases[] = {
        {5, "2026/12/24 18:30:05 (+05:00:00)"},
        {-3, "2026/12/24 18:30:05 (-03:00:00)"},
        {24, "2026/12/24 18:30:05 (1.00:00:00)"},
        {0, "2026/12/24 18:30:05 (00:00:00)"},
    };
    for (const auto& [hours, line] : cases) EXPECT_EQ(GameClockLine(now, TimeSpan::FromHours(hours)), line);
}

}  // namespace
