/*
 * Pins the text that numbers become and the text they are read from. Writing drops digits beyond a
 * type's precision, reading takes a whole text or gives no value, and patterns choose digits,
 * grouping and decimals.
 */
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NumberText;

TEST(NumberText, KeepsSevenOrFifteenDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},           {1e7f, "1E+07"}, {9999999.0f, "9999999"},  {1e-5f, "1E-05"}, {1e-4f, "0.0001"},
        {1.0f / 3, "0.3333333"}, {-0.0f, "0"},    {-INFINITY, "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FromFloat(value), text);
    EXPECT_EQ(FromDouble(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(FromDouble(-1.5e15), "-1.5E+15");
}

TEST(NumberText, ReadsOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // 2147483648 is one more than an int holds, so it is refused rather than wrapped.
    for (const char* text : {"", "1,000", "2.5", "2147483648", "+-1", "4 2"}) EXPECT_FALSE(ParseInt(text)) << text;

    EXPECT_EQ(ParseDouble("1,234.5"), 1234.5);
    EXPECT_EQ(ParseDouble("-.5E+01"), -5);
    EXPECT_TRUE(std::isnan(ParseFloat("NaN").value()));
    // Commas may only stand between digits of the whole part, and 1e999 is beyond the range of a
    // double.
    for (const char* text : {"inf", ",1", "1.2,3", "1e999", "."}) EXPECT_FALSE(ParseDouble(text)) << text;

    EXPECT_EQ(ParseBool(" tRUE "), true);
    EXPECT_FALSE(ParseBool("1").has_value());
}

TEST(NumberText, WritesByPattern) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {7, "00", "07"},       {7, "D3", "007"},       {1234567, "###,###", "1,234,567"},
        {0, "###,###", ""},    {0, "###,##0", "0"},    {2, "0.0", "2.0"},
        {-0.04, "0.0", "0.0"}, {2.5, "x0.##", "x2.5"}, {-1234.5, "N2", "-1,234.50"},
        {2.5, "F0", "2"},      {1.5, "", "1.5"},
    };
    // Under F0 the tie 2.5 goes to the even 2, and -0.04 rounds to zero and loses its sign.
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(Format(value, pattern), text) << pattern;
    EXPECT_EQ(Grouped(-123456, " "), "-123 456");
}
