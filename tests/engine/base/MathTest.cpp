/*
 * Converts known colours to Hsv and back, comparing within small tolerances because the channels
 * are floats.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"

namespace {

TEST(Hsv, ReadsTheHueOfEachSideOfTheWheelAndComesBack) {
    const std::tuple<const char*, float, float, float> cases[] = {
        {"#ff0000", 0, 1, 1},
        {"#00ff00", 1 / 3.0f, 1, 1},
        {"#0000ff", 2 / 3.0f, 1, 1},
        {"#ff00ff", 5 / 6.0f, 1, 1},
        {"#808080", 0, 0, 128 / 255.0f},
        {"#000000", 0, 0, 0},
        {"#f2705e", 0.0193f, 0.6116f, 0.949f},
    };
    for (const auto& [text, h, s, v] : cases) {
        SCOPED_TRACE(text);
        const Color color = Color::Parse(text).value();
        const Hsv hsv = ToHsv(color);
        EXPECT_NEAR(hsv.h, h, 1e-3);
        EXPECT_NEAR(hsv.s, s, 1e-3);
        EXPECT_NEAR(hsv.v, v, 1e-3);
        // Hsv carries no alpha, so FromHsv takes it as an argument; 0.5 differs from the parsed
        // colour's and shows which one is used.
        const Color back = FromHsv(hsv, 0.5f);
        EXPECT_NEAR(back.r, color.r, 1e-4);
        EXPECT_NEAR(back.g, color.g, 1e-4);
        EXPECT_NEAR(back.b, color.b, 1e-4);
        EXPECT_EQ(back.a, 0.5f);
    }
}

}  // namespace
