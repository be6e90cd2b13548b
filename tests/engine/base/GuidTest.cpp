/*
 * Checks that Guid::Parse takes dashed, braced and bare upper-case text alike, that ToString
 * writes one lower-case dashed form, and that near misses give no value.
 */
#include "engine/base/Guid.h"

#include <gtest/gtest.h>

TEST(Guid, ReadsEveryFormAndWritesOne) {
    const std::string plain = "0aa137ee-33c7-4e97-bba1-06ea1454825f";
    for (const std::string& text : {plain, "{" + plain + "}", std::string(" 0AA137EE33C74E97BBA106EA1454825F ")}) {
        EXPECT_EQ(Guid::Parse(text).value().ToString(), plain);
    }
    for (const std::string& text : {plain + "0", "{" + plain + ")", "g" + plain.substr(1), plain.substr(1) + "0"}) {
        EXPECT_FALSE(Guid::Parse(text)) << text;
    }
}
