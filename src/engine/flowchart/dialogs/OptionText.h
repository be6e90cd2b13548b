#pragma once

#include <string>
#include <string_view>

/// The text of a menu option, with its "<price>40</price>" taken out.
struct OptionText {
    static OptionText Parse(std::string_view text);
    static std::string WithPrice(std::string_view label, std::string_view price);

    std::string label;
    /// Empty for no price, and for a price of "0".
    std::string price;
};

/// Picks among the alternatives of each "[one|two|three]" in `text` by chance.
std::string SelectTextVariations(std::string_view text);
