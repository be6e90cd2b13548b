#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// The order of mixed left-to-right and right-to-left text: the core of Unicode's rules, without explicit embeddings.
namespace Bidi {

/// A level for each character, odd where it runs right to left. A paragraph takes the direction of its first letter.
std::vector<std::uint8_t> Levels(std::u32string_view text);
/// The indices of one line's characters, from left to right.
std::vector<int> VisualOrder(std::span<const std::uint8_t> levels);

}  // namespace Bidi
