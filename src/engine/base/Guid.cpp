/*
 * Reads, generates and prints 128-bit identifiers held as two 64-bit halves, with the first digit
 * of the text in the top bits of `high`.
 */
#include "engine/base/Guid.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace {

constexpr std::size_t kDigits = 32;
constexpr std::size_t kHyphenatedLength = 36;

bool IsEnclosed(std::string_view text) {
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
}

bool IsHyphenPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    text = Strings::Trim(text);
    // The length is checked along with the brackets, so bare digits within braces are refused.
    if (text.size() == kHyphenatedLength + 2 && IsEnclosed(text)) text = text.substr(1, kHyphenatedLength);
    const bool hyphenated = text.size() == kHyphenatedLength;
    if (!hyphenated && text.size() != kDigits) return {};

    Guid guid;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (hyphenated && IsHyphenPosition(i)) {
            if (text[i] != '-') return {};
            continue;
        }
        const std::optional<int> digit = Strings::HexDigit(text[i]);
        if (!digit) return {};
        // Shifts all 128 bits left by one digit. The top four bits of `low` move into `high`, so
        // `high` has to be updated first.
        guid.high = guid.high << 4 | guid.low >> 60;
        guid.low = guid.low << 4 | static_cast<std::uint64_t>(*digit);
    }
    return guid;
}

Guid Guid::Generate(Random& random) {
    constexpr std::uint64_t kVersionMask = 0xf000, kVersion4 = 0x4000, kVariantBit = std::uint64_t{1} << 63;
    const std::uint64_t high = (random.Next() & ~kVersionMask) | kVersion4;
    // The shift clears the two top bits and the mask sets the first, which leaves the "10" that
    // marks the standard variant.
    return {high, random.Next() >> 2 | kVariantBit};
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffff'ffff'ffff);
}
