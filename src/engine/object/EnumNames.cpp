/*
 * Splits the compiler's list of enum values into names with their numbers in the constructor; both
 * lookups then search those entries, and a miss gives nullopt or the number as text.
 */
#include "engine/object/EnumNames.h"

#include <algorithm>
#include <cctype>

// The signature ends in a list such as "= {(Mood)-1, Mood::Calm, (Mood)1}]": a value with no name ends in its number.
EnumNames::EnumNames(std::string_view signature) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    while (!isNamePart(signature.back())) signature.remove_suffix(1);
    // The text is cut from its end, so the values count down in step with it, starting at 126.
    for (int value = kFirst + kCount - 1; value >= kFirst; --value) {
        const std::size_t length =
            std::find_if_not(signature.rbegin(), signature.rend(), isNamePart) - signature.rbegin();
        const std::string_view name = signature.substr(signature.size() - length);
        // Mood::Calm leaves Calm, but (Mood)5 leaves 5 and (Mood)-1 leaves 1, so a leading digit
        // marks a value without a name.
        if (!std::isdigit(static_cast<unsigned char>(name.front()))) entries.push_back({value, std::string(name)});
        signature = signature.substr(0, signature.rfind(','));
    }
    std::ranges::reverse(entries);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

std::string EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? std::to_string(value) : found->name;
}
