/*
 * Looks up a key by its written name: one printable character goes straight through `KeyOf`,
 * anything else is matched against a table.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Key> kNames[] = {
    {"backspace", Key::Backspace}, {"tab", Key::Tab},       {"enter", Key::Enter},
    {"return", Key::Enter},        {"escape", Key::Escape}, {"back", Key::Escape},
    {"space", Key::Space},         {"delete", Key::Delete}, {"left", Key::Left},
    {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
    {"home", Key::Home},           {"end", Key::End},       {"shift", Key::Shift},
    {"control", Key::Control},     {"alt", Key::Alt},
};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= ' ' && name[0] <= '~') return KeyOf(name[0]);
    for (const auto& [known, key] : kNames) {
        // `KeyOf` folds capitals on both sides, so "ESCAPE" matches "escape"; a different length
        // never matches, so an empty name finds nothing.
        if (std::ranges::equal(known, name, {}, KeyOf, KeyOf)) return key;
    }
    return std::nullopt;
}
