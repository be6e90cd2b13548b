#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Random;

/// A 128-bit identifier. The default one is empty: all zeros.
class Guid {
public:
    constexpr Guid() = default;
    constexpr Guid(std::uint64_t high, std::uint64_t low) : high(high), low(low) {}

    /// Reads 32 hexadecimal digits in either case: bare, hyphenated, or hyphenated within braces or parentheses.
    static std::optional<Guid> Parse(std::string_view text);
    /// A version 4 identifier, as repeatable as the generator. Not for secrets.
    static Guid Generate(Random& random);

    constexpr bool IsEmpty() const { return high == 0 && low == 0; }
    /// Lower case and hyphenated.
    std::string ToString() const;
    constexpr std::size_t Hash() const { return static_cast<std::size_t>(high ^ (low * 0x9e3779b97f4a7c15)); }

    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

template <>
struct std::hash<Guid> {
    std::size_t operator()(const Guid& guid) const noexcept { return guid.Hash(); }
};
