#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded with "=".
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Nothing when the text holds anything but the alphabet and its padding, or stops short of a whole group.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64
