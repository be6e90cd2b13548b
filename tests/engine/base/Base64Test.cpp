/*
 * Checks encoding and decoding against known pairs and all byte values, and that malformed text
 * gives no value.
 */
#include <gmock/gmock.h>

#include "engine/base/Base64.h"

namespace {

TEST(Base64, RoundTripsEveryLengthAndByte) {
    const std::pair<std::string, std::string_view> known[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\0", 3), "//4A"}};
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    std::string all;
    // 256 bytes leave one over after groups of three, so a padded ending is covered too.
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RefusesWhatIsNoBase64) {
    // Covers missing, misplaced and early padding as well as foreign characters.
    for (const char* broken : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm 9v"}) {
        EXPECT_EQ(Base64::Decode(broken), std::nullopt) << broken;
    }
}

}  // namespace
