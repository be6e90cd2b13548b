/*
 * Checks splitting, trimming, replacing, UTF-8 handling and percent-encoding, with the stress on
 * empty and malformed input.
 */
#include "engine/base/Strings.h"

#include <gmock/gmock.h>

using namespace Strings;
using testing::ElementsAre;

TEST(Strings, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("::a::::b", "::", Empty::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(Trim(" \t\n"), "");
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, WorksInCharactersNotBytes) {
    const std::string text = "añ€🐟";
    EXPECT_EQ(DecodeUtf8(text), U"añ€🐟");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(Left(text, 3), "añ€");
    EXPECT_EQ(ToUpper("piña ÷ ёж"), "PIÑA ÷ ЁЖ");
    // The overlong pair C0 80 becomes one replacement character, the cut-off E2 82 one for each
    // byte.
    EXPECT_EQ(DecodeUtf8("\xc0\x80z\xe2\x82"), U"\ufffdz\ufffd\ufffd");
}

TEST(Strings, PercentEncodingRoundTrips) {
    EXPECT_EQ(PercentEncode("a b&ñ~"), "a%20b%26%C3%B1~");
    // A plus sign and incomplete escapes stay as they are.
    EXPECT_EQ(PercentDecode("a%20b%26%c3%B1+%zz%4"), "a b&ñ+%zz%4");
}
