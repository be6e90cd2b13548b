/*
 * Treats text as UTF-8, one code point at a time: `TakeCodePoint` decodes and shortens the view it
 * is given, `AppendUtf8` encodes, and case mapping, caseless comparison, counting and cutting are
 * loops around one or both. Splitting, trimming and plain searching compare bytes instead. The
 * functions share nothing but constant tables.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

namespace Strings {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;
/// By the number of bytes after the first: the smallest code point that needs as many.
constexpr std::array<char32_t, 4> kFirstCodePoint{0, 0x80, 0x800, 0x10000};

/// A run of capitals whose small letters follow at a fixed distance.
struct Capitals {
    char32_t first, last, distance;
};
// The runs leave out U+00D7, so `×` does not turn into `÷`, which lies 32 places on. `А` (U+0410)
// needs 32 to reach `а`, but `Ѐ` (U+0400) needs 80 to reach `ѐ`.
constexpr std::array<Capitals, 8> kCapitals{{{U'A', U'Z', 32},
                                             {U'À', U'Ö', 32},
                                             {U'Ø', U'Þ', 32},
                                             {U'Œ', U'Œ', 1},
                                             {U'Α', U'Ρ', 32},
                                             {U'Σ', U'Ω', 32},
                                             {U'Ѐ', U'Џ', 80},
                                             {U'А', U'Я', 32}}};

char32_t Lower(char32_t letter) {
    for (const Capitals& run : kCapitals) {
        if (letter >= run.first && letter <= run.last) return letter + run.distance;
    }
    return letter;
}

// Tests against each run moved by its distance, that is, its small letters: `b` (98) lies in 97 to
// 122 and gives 66.
char32_t Upper(char32_t letter) {
    for (const Capitals& run : kCapitals) {
        if (letter >= run.first + run.distance && letter <= run.last + run.distance) return letter - run.distance;
    }
    return letter;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) AppendUtf8(out, map(TakeCodePoint(text)));
    return out;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 again and again without shortening the text, so
        // it counts as not found and the whole text is one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == Empty::Keep) pieces.emplace_back(piece);
        // Leaving here keeps `npos` out of the sum below.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, Empty empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When the text holds nothing but `characters`, `npos` is cut to the size, since `substr`
    // throws beyond the end.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // When every character is to go, `npos + 1` wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in is not searched again: "aaa" with "aa" replaced by "b" splits into "" and "a"
    // and joins to "ba".
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Upper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (Lower(TakeCodePoint(a)) != Lower(TakeCodePoint(b))) return false;
    }
    return a.empty() && b.empty();
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte count the whole sequence: 0xe2 has three, so two bytes
    // follow. A stray continuation byte has one and gives 0, which is refused below.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following == 0 || following >= kFirstCodePoint.size() || following > text.size()) return kReplacementCharacter;
    // For the euro sign, e2 82 ac, the mask 0x0f leaves 2, and the two rounds make 0x82 and then
    // 0x20ac.
    char32_t codePoint = lead & (0x3f >> following);
    for (const char byte : text.substr(0, following)) {
        // Only the first byte has been taken so far, so the next call reads on right behind it.
        if ((byte & 0xc0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3f);
    }
    text.remove_prefix(following);
    // A complete sequence can still be refused: c0 80 decodes to 0, below the 0x80 where two bytes
    // begin. All its bytes are used up then.
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    const bool valid = codePoint >= kFirstCodePoint[following] && codePoint <= kLastCodePoint && !surrogate;
    return valid ? codePoint : kReplacementCharacter;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    constexpr std::array<char32_t, 4> kLeadBits{0, 0xc0, 0xe0, 0xf0};
    if (codePoint > kLastCodePoint) codePoint = kReplacementCharacter;
    // Goes down from the longest form and stops at 0 at the latest, as nothing is below the first
    // entry. 0x20ac ends at 2.
    std::size_t following = kFirstCodePoint.size() - 1;
    while (codePoint < kFirstCodePoint[following]) --following;
    out += static_cast<char>(kLeadBits[following] | codePoint >> 6 * following);
    while (following-- > 0) out += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3f));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::string_view Left(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    // What the loop took off is the prefix, so no well-formed character is cut in two, and too
    // large a `count` gives the whole text.
    return text.substr(0, text.size() - rest.size());
}

std::optional<int> HexDigit(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return {};
}

std::string PercentEncode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            out += c;
        } else {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) && HexDigit(text[i + 2])) {
            out += static_cast<char>(*HexDigit(text[i + 1]) << 4 | *HexDigit(text[i + 2]));
            // With the loop's own step this passes all three characters, so what was decoded is
            // not read again: "%2541" gives "%41".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace Strings
