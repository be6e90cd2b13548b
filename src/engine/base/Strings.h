#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. None depends on the machine's locale. A view that is returned points into the argument.
namespace Strings {

enum class Empty { Keep, Drop };

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Keeping empty pieces, there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These know the letters of Western European languages, Greek and Russian.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Takes one character off the front of `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
/// In characters, not bytes.
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Left(std::string_view text, std::size_t count);

std::optional<int> HexDigit(char character);
/// Escapes everything but letters, digits and "-._~", for use inside an address.
std::string PercentEncode(std::string_view text);
/// A "%" without two hexadecimal digits after it stays as it is, and so does "+".
std::string PercentDecode(std::string_view text);

}  // namespace Strings
