/*
 * Converts bytes to Base64 text and back, with `=` as padding. Both directions go through a 24-bit
 * group, which is three bytes on one side and four digits of 6 bits on the other. `Decode` gives
 * nothing for a wrong length, a foreign character or misplaced padding.
 */
#include "engine/base/Base64.h"

#include <algorithm>
#include <cstdint>

namespace Base64 {

namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitValue(char digit) {
    const std::size_t found = kDigits.find(digit);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Without the cast, a byte above 127 could be sign-extended over the bytes before it.
            group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        // `count` bytes need `count` + 1 digits, so a single byte gives two digits and `==`.
        for (std::size_t k = 0; k < 4; ++k) out.push_back(k <= count ? kDigits[group >> (18 - 6 * k) & 63] : '=');
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char digit = text[i + k];
            // Padding may stand only in the last two places of the text, and in the third place of
            // a group only if the fourth has it too.
            if (digit == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int value = DigitValue(digit);
            if (value < 0 || padding > 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // Each `=` takes one byte off the group: `TQ==` decodes to the single byte `M`.
        for (int k = 0; k < 3 - padding; ++k) out.push_back(static_cast<char>(group >> (16 - 8 * k) & 0xff));
    }
    return out;
}

}  // namespace Base64
