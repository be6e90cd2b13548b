/*
 * Gives each character a level of 0, 1 or 2 and turns levels into an order from left to right.
 * `Levels` cuts the text into paragraphs; in each, `KindsOf` sorts the characters into kinds, and
 * `AppendLevels` takes the direction of the first letter and settles the rest around it.
 * `VisualOrder` works on the levels of a single line, so it comes after line breaking.
 */
#include "engine/text/Bidi.h"

#include <hb.h>

#include <algorithm>
#include <numeric>

namespace {

enum class Kind { Neutral, Left, Right, Number, Mark };

Kind KindOf(char32_t code) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, code);
    if (category == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER) return Kind::Number;
    if (category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK) return Kind::Mark;
    const hb_script_t script = hb_unicode_script(unicode, code);
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED) return Kind::Neutral;
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL ? Kind::Right : Kind::Left;
}

/// Marks go with their letter, and a number takes in its separators and its percent sign.
std::vector<Kind> KindsOf(std::u32string_view paragraph) {
    std::vector<Kind> kinds(paragraph.size());
    std::ranges::transform(paragraph, kinds.begin(), KindOf);
    // Kinds are settled in place from the start, so `before` is final: in "1.5%" the point becomes
    // a number first, and the percent sign then joins the 5.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Kind before = i > 0 ? kinds[i - 1] : Kind::Neutral;
        const bool separatesDigits = i + 1 < kinds.size() && kinds[i + 1] == Kind::Number &&
                                     std::u32string_view(U".,:/").find(paragraph[i]) != paragraph.npos;
        const bool joinsNumber = before == Kind::Number && (separatesDigits || paragraph[i] == U'%');
        if (kinds[i] == Kind::Mark || joinsNumber) kinds[i] = before;
    }
    return kinds;
}

bool IsLetter(Kind kind) {
    return kind == Kind::Left || kind == Kind::Right;
}

void AppendLevels(std::u32string_view paragraph, std::vector<std::uint8_t>& levels) {
    const std::vector<Kind> kinds = KindsOf(paragraph);
    const auto firstLetter = std::ranges::find_if(kinds, IsLetter);
    const Kind base = firstLetter == kinds.end() ? Kind::Left : *firstLetter;

    // A number leans the way of the last letter, so only a letter of the other direction ends a run.
    Kind lastLetter = base;
    for (auto at = kinds.begin(); at != kinds.end(); ++at) {
        if (IsLetter(*at)) lastLetter = *at;
        Kind direction = lastLetter;
        if (*at == Kind::Neutral && lastLetter != base) {
            // In a left-to-right paragraph, a space between two Hebrew words stays at level 1,
            // while one between a Hebrew and a Latin word falls back to level 0.
            const auto next = std::find_if(at, kinds.end(), [](Kind kind) { return kind != Kind::Neutral; });
            if (next == kinds.end() || *next == base) direction = base;
        }
        if (direction == Kind::Right) {
            levels.push_back(*at == Kind::Number ? 2 : 1);
        } else {
            // Left-to-right text in a right-to-left paragraph gets 2, so that `VisualOrder`
            // reverses it twice and it reads forwards.
            levels.push_back(base == Kind::Right ? 2 : 0);
        }
    }
}

}  // namespace

std::vector<std::uint8_t> Bidi::Levels(std::u32string_view text) {
    std::vector<std::uint8_t> levels;
    while (!text.empty()) {
        // The newline belongs to the paragraph it ends. Without one, `find` gives the largest
        // value, and the length becomes that of the whole text.
        const std::size_t length = std::min(text.find(U'\n'), text.size() - 1) + 1;
        AppendLevels(text.substr(0, length), levels);
        text.remove_prefix(length);
    }
    return levels;
}

std::vector<int> Bidi::VisualOrder(std::span<const std::uint8_t> levels) {
    std::vector<int> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    // The higher level must come first. Levels 1 2 2 1 turn 0 1 2 3 into 0 2 1 3, then into 3 1 2
    // 0, which keeps the inner pair in reading order.
    for (const int level : {2, 1}) {
        const auto isInRun = [&](int index) { return levels[index] >= level; };
        for (auto run = order.begin(); run != order.end();) {
            run = std::find_if(run, order.end(), isInRun);
            const auto end = std::find_if_not(run, order.end(), isInRun);
            std::reverse(run, end);
            run = end;
        }
    }
    return order;
}
