#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text, the same on every machine: "." before the fraction and "," between groups.
namespace NumberText {

/// White space around, a sign, digits. Anything else, or a number that does not fit, gives nothing.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// These also take group separators, a fraction, an exponent, "NaN", "Infinity" and "-Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// At most 7 significant digits: "0.3333333", "1E+07", "1E-05".
std::string FromFloat(float value);
/// At most 15 significant digits.
std::string FromDouble(double value);
/// "True" or "False".
std::string FromBool(bool value);
/// "1,234,567"
std::string Grouped(std::int64_t value, std::string_view separator = ",");

/// Writes by a pattern; an empty one is `FromDouble`. Halves round to even.
/// - "D3" pads a whole number, "F2" fixes the decimals, and "N0" also groups.
/// - In a picture such as "00", "0.0" or "#,##0.##", "0" is a digit that is always written, "#" one that is written
/// when
///   it matters, and "," turns grouping on. Text before and after the picture is kept.
std::string Format(double value, std::string_view pattern);

}  // namespace NumberText
