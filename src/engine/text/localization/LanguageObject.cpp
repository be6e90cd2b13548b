/*
 * Looks up one language's texts by key position and collects the characters they use.
 */
#include "engine/text/localization/LanguageObject.h"

#include "engine/base/Strings.h"

std::optional<std::string> LanguageObject::GetText(int keyIndex) const {
    if (keyIndex < 0 || keyIndex >= std::ssize(Values) || Values[keyIndex].empty()) return std::nullopt;
    return Values[keyIndex];
}

std::string LanguageObject::GetAllTexts() const {
    return Strings::Join(Values, "");
}

std::string LanguageObject::GetAllCharacters() const {
    std::u32string distinct;
    // Decoded first, so that a character of several bytes counts as one: "abca" gives "abc".
    for (const char32_t character : Strings::DecodeUtf8(GetAllTexts())) {
        if (distinct.find(character) == distinct.npos) distinct += character;
    }
    return Strings::EncodeUtf8(distinct);
}
