/*
 * Converts numbers to and from text without consulting the locale. Reading trims the text, deals
 * with signs, special words and group commas, then requires the standard parser to use up what
 * remains. Writing by pattern has two stages: the pattern becomes a Picture, either from a letter
 * code or from a drawn layout, and Draw then lays the rounded digits out by it.
 */
#include "engine/base/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Strings.h"

namespace NumberText {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr std::size_t kGroupSize = 3;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads the whole text, with a sign of either kind. A word, such as "inf", is no number.
template <class T>
std::optional<T> ParseSigned(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    // This keeps out a second sign, as in "+-5", and the words "inf" and "nan", which from_chars
    // would accept for real types.
    if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return {};
    // from_chars takes a leading minus but refuses a plus.
    if (text.starts_with('+')) text = digits;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Strings::Trim(text);
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();

    const std::size_t firstComma = text.find(',');
    if (firstComma == std::string_view::npos) return ParseSigned<T>(text);
    // Commas may stand only before the fraction or exponent, and the first must follow a digit.
    // With neither present the search gives npos, which no comma position exceeds. Group lengths
    // are not checked, so "1,23" reads as 123.
    if (firstComma == 0 || !IsDigit(text[firstComma - 1]) || text.rfind(',') > text.find_first_of(".eE")) return {};
    return ParseSigned<T>(Strings::Replace(text, ",", ""));
}

std::string General(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also lands here and loses its sign.
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

std::string WithGroups(std::string digits, std::string_view separator) {
    // Working from the right keeps the positions still to come valid: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (std::size_t end = digits.size(); end > kGroupSize;) {
        end -= kGroupSize;
        digits.insert(end, separator);
    }
    return digits;
}

struct Picture {
    std::size_t minWhole = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    // Both texts are views into the pattern, which must outlive the picture.
    std::string_view prefix;
    std::string_view suffix;
};

std::optional<Picture> LetterPicture(std::string_view pattern) {
    constexpr int kMaxCount = 99;
    const std::string letter = Strings::ToUpper(pattern.substr(0, 1));
    // A lone "D" means one digit and other lone letters two. A drawn pattern such as "#,##0" fails
    // to parse after its first character, so the caller falls back to DrawnPicture.
    const std::optional<int> count = pattern.size() == 1 ? (letter == "D" ? 1 : 2) : ParseInt(pattern.substr(1));
    if (!count || *count < 0 || *count > kMaxCount) return {};
    const auto size = static_cast<std::size_t>(*count);
    if (letter == "D") return Picture{.minWhole = std::max<std::size_t>(size, 1)};
    if (letter != "F" && letter != "N") return {};
    return Picture{.minDecimals = size, .maxDecimals = size, .grouped = letter == "N"};
}

Picture DrawnPicture(std::string_view pattern) {
    const std::size_t first = std::min(pattern.find_first_of("#0."), pattern.size());
    // With no digit marks, npos + 1 wraps to 0 and the maximum lifts the end back to the start,
    // leaving an empty or valid range.
    const std::size_t end = std::max(pattern.find_last_of("#0") + 1, first);
    const std::string_view body = pattern.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    return {.minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = Strings::Contains(whole, ","),
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end)};
}

std::string Draw(double value, const Picture& picture) {
    // Rounding happens here, on the magnitude, so the sign can later go before the prefix. With
    // "#,##0.##", 1234.5 becomes "1234.50", is trimmed to "1234" and "5", and ends as "1,234.5".
    const auto pieces = Strings::Split(fmt::format("{:.{}f}", std::abs(value), picture.maxDecimals), '.');
    const std::string_view whole = Strings::TrimStart(pieces[0], "0");
    const std::string_view decimals = pieces.size() > 1 ? Strings::TrimEnd(pieces[1], "0") : "";
    // A negative value that rounds to nothing gets no minus: -0.004 with "F2" gives "0.00".
    const bool negative = value < 0 && !(whole.empty() && decimals.empty());

    // The inner minimum keeps the unsigned subtraction from wrapping when there are more digits
    // than the picture asks for.
    std::string number(picture.minWhole - std::min(picture.minWhole, whole.size()), '0');
    number += whole;
    if (picture.grouped) number = WithGroups(number, ",");
    if (!decimals.empty() || picture.minDecimals > 0) {
        number += fmt::format(".{:0<{}}", decimals, std::max(picture.minDecimals, decimals.size()));
    }
    return fmt::format("{}{}{}{}", negative ? "-" : "", picture.prefix, number, picture.suffix);
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseSigned<std::int32_t>(Strings::Trim(text));
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseSigned<std::int64_t>(Strings::Trim(text));
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Strings::Trim(text);
    if (Strings::EqualsIgnoreCase(text, "True")) return true;
    if (Strings::EqualsIgnoreCase(text, "False")) return false;
    return {};
}

std::string FromFloat(float value) {
    return General(value, kFloatDigits);
}

std::string FromDouble(double value) {
    return General(value, kDoubleDigits);
}

std::string FromBool(bool value) {
    return value ? "True" : "False";
}

std::string Grouped(std::int64_t value, std::string_view separator) {
    // Stripping the sign from the text avoids negating the lowest 64-bit value, which has no
    // positive counterpart. It also keeps a separator from following the minus, as in "-,123,456".
    const std::string digits(Strings::TrimStart(std::to_string(value), "-"));
    return (value < 0 ? "-" : "") + WithGroups(digits, separator);
}

std::string Format(double value, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(value)) return FromDouble(value);
    // A valid letter code wins over a drawn picture.
    return Draw(value, LetterPicture(pattern).value_or(DrawnPicture(pattern)));
}

}  // namespace NumberText
