/*
 * Splits the price from an option's text, joins the two again, and picks random wordings.
 */
#include "engine/flowchart/dialogs/OptionText.h"

#include <fmt/format.h>

#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace {

constexpr std::string_view kPriceStart = "<price>";
constexpr std::string_view kPriceEnd = "</price>";

}  // namespace

OptionText OptionText::Parse(std::string_view text) {
    const std::size_t start = text.find(kPriceStart);
    // Without a start tag `start` is npos and this search fails too, so the one test below covers
    // either tag missing.
    const std::size_t end = text.find(kPriceEnd, start);
    if (end == text.npos) return {std::string(text), ""};

    // For "Buy<price>40</price>", `start` is 3 and `end` is 12, which leaves "40" from position
    // 10. Text after the end tag is dropped.
    const std::string_view price = text.substr(0, end).substr(start + kPriceStart.size());
    std::string label(text.substr(0, start));
    std::erase_if(label, [](char character) { return character == '\n' || character == '\r'; });
    return {label, price == "0" ? "" : std::string(price)};
}

std::string OptionText::WithPrice(std::string_view label, std::string_view price) {
    return fmt::format("{}{}{}{}", label, kPriceStart, price, kPriceEnd);
}

std::string SelectTextVariations(std::string_view text) {
    std::string result;
    for (std::size_t end = text.find(']'); end != text.npos; end = text.find(']')) {
        // Takes the nearest "[" before the "]", so "[a[b|c]" keeps "[a" and picks b or c. Brackets
        // without a "|", as in "[sic]", stay as they are.
        const std::size_t start = text.rfind('[', end);
        const std::string_view inside = start == text.npos ? "" : text.substr(start + 1, end - start - 1);
        if (const std::vector<std::string> choices = Strings::Split(inside, '|'); choices.size() > 1) {
            result += text.substr(0, start);
            result += choices[Chance().Index(choices.size())];
        } else {
            result += text.substr(0, end + 1);
        }
        text.remove_prefix(end + 1);
    }
    return result += text;
}
