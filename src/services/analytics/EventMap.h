#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/NumberText.h"

/// One entry of an analytics event. Whatever its value is, it is sent as text.
struct EventEntry {
    EventEntry(std::string_view key, std::string_view value) : key(key), text(value) {}

    template <class Number>
    requires std::is_arithmetic_v<Number> EventEntry(std::string_view key, Number value) : key(key) {
        if constexpr (std::same_as<Number, bool>) {
            text = NumberText::FromBool(value);
        } else if constexpr (std::same_as<Number, float>) {
            text = NumberText::FromFloat(value);
        } else if constexpr (std::floating_point<Number>) {
            text = NumberText::FromDouble(value);
        } else {
            text = std::to_string(value);
        }
    }

    std::string key;
    std::string text;
};

/// The entries keep their order.
using EventMap = std::vector<EventEntry>;
