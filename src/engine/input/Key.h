#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// A key of the keyboard. One that prints has the value of its lower-case character: `KeyOf('p')`.
enum class Key : std::uint8_t {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    /// Also a phone's back key.
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt,
};

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character);
}

/// Reads "Escape", "back", "enter", "left", "a" and the like, in any case.
std::optional<Key> KeyFromName(std::string_view name);
