/*
 * Changes the letter case and word spacing of names, and resets an object's placement. The text
 * functions work on whole UTF-8 characters, mostly by splitting the text with `Characters` and
 * testing the pieces with the helpers below. The resets work in two layers: `GlobalReset` starts
 * with `LocalReset` and then corrects for the parent.
 */
#include "core/utils/ExtensionMethods.h"

#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"

namespace {

/// The digits, fractions and numerals of the scripts that the game can show.
constexpr std::pair<char32_t, char32_t> kNumberRanges[] = {
    {U'0', U'9'},   {0xB2, 0xB3},   {0xB9, 0xB9},     {0xBC, 0xBE},     {0x660, 0x669},   {0x6F0, 0x6F9},
    {0x966, 0x96F}, {0xE50, 0xE59}, {0x2150, 0x2182}, {0x2460, 0x249B}, {0xFF10, 0xFF19},
};

/// Each character as a text of its own.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) Strings::AppendUtf8(characters.emplace_back(), Strings::TakeCodePoint(text));
    return characters;
}

bool IsUpper(std::string_view character) {
    // A character without case, such as a digit, is neither upper nor lower.
    return Strings::ToLower(character) != character;
}

bool IsLower(std::string_view character) {
    return Strings::ToUpper(character) != character;
}

bool IsNumber(std::string_view character) {
    const char32_t code = Strings::TakeCodePoint(character);
    return std::ranges::any_of(kNumberRanges, [&](auto range) { return range.first <= code && code <= range.second; });
}

bool EndsWord(std::string_view character, std::string_view next) {
    // A word ends between a number and a capital, or between a small letter and a capital or
    // number. Two capitals in a row stay together.
    return (IsNumber(character) && IsUpper(next)) || (IsLower(character) && (IsUpper(next) || IsNumber(next)));
}

}  // namespace

std::string ExtensionMethods::SplitByCapital(std::string_view value) {
    std::string result;
    for (const std::string& character : Characters(value)) {
        if (!result.empty() && IsUpper(character)) result += ' ';
        result += character;
    }
    return result;
}

std::string ExtensionMethods::ToTitleCase(std::string_view value) {
    const std::vector<std::string> characters = Characters(value);
    std::string result = Strings::ToUpper(Strings::Left(value, 1));
    // Starts at 1 because the first character is already in the result, as a capital. "level2Boss"
    // becomes "Level 2 Boss".
    for (std::size_t i = 1; i < characters.size(); ++i) {
        result += characters[i];
        if (i + 1 < characters.size() && EndsWord(characters[i], characters[i + 1])) result += ' ';
    }
    return result;
}

std::string ExtensionMethods::ToCamelCase(std::string_view value) {
    const std::string_view first = Strings::Left(value, 1);
    // `first` is measured in bytes, so a first letter of several bytes is skipped whole.
    return Strings::ToLower(first).append(value.substr(first.size()));
}

std::string ExtensionMethods::ToTitleLowerCase(std::string_view value) {
    std::string result;
    // The title case comes first because it finds the words by their capitals, which lowering
    // would remove.
    for (const std::string& character : Characters(Strings::ToLower(ToTitleCase(value)))) {
        if (IsNumber(character)) result += ' ';
        result += character;
    }
    return result;
}

// Joins words at spaces and keeps the capitals inside them: "open the door" gives "OpenTheDoor".
std::string ExtensionMethods::ToPascalCase(std::string_view value) {
    std::string result;
    bool startsWord = true;
    for (const std::string& character : Characters(value)) {
        if (startsWord) {
            result += Strings::ToUpper(character);
        } else if (character != " ") {
            result += character;
        }
        startsWord = character == " ";
    }
    return result;
}

void ExtensionMethods::GlobalReset(GameObject& transform) {
    LocalReset(transform);
    transform.SetPosition({0, 0});
    if (const Ref<GameObject> parent = transform.Parent()) {
        // The world's x axis, seen from the parent, gives the local angle that cancels the
        // parent's turn: under a parent turned by 90 degrees it is -90. The scale stays 1 relative
        // to the parent.
        const Vec2 worldRight = parent->WorldMatrix().Inverse().Direction({1, 0});
        transform.SetLocalRotation(std::atan2(worldRight.y, worldRight.x) / kRadiansPerDegree);
    }
}

void ExtensionMethods::LocalReset(GameObject& transform) {
    transform.SetLocalPosition({0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1});
}
