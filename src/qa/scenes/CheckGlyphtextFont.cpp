/*
 * Compares the characters typed into `sample` with the glyphs of seven installed fonts and logs
 * what each one lacks. `CheckTyped` decodes the text once, fills one list per font through
 * `FindMissingChars`, and `LogLists` prints them all. The lists live in the component and are
 * replaced by each check.
 */
#include "qa/scenes/CheckGlyphtextFont.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/text/Font.h"
#include "engine/widgets/TextField.h"

namespace {

std::string Joined(const CheckGlyphtextFont::CharList& list) {
    return Strings::EncodeUtf8(std::u32string(list.begin(), list.end()));
}

}  // namespace

void CheckGlyphtextFont::Describe(Schema<CheckGlyphtextFont>& s) {
    s.Field("fontCN", &CheckGlyphtextFont::fontCN);
    s.Field("fontJP", &CheckGlyphtextFont::fontJP);
    s.Field("fontKO", &CheckGlyphtextFont::fontKO);
    s.Field("fontORG", &CheckGlyphtextFont::fontORG);
    s.Field("fontRU", &CheckGlyphtextFont::fontRU);
    s.Field("fontTH", &CheckGlyphtextFont::fontTH);
    s.Field("fontVT", &CheckGlyphtextFont::fontVT);
    s.Field("tempFont", &CheckGlyphtextFont::tempFont);
    s.Field("sample", &CheckGlyphtextFont::sample);
    s.Action("CheckTyped", &CheckGlyphtextFont::CheckTyped);
}

CheckGlyphtextFont::CharList CheckGlyphtextFont::FindMissingChars(std::u32string_view chars, const FontFace* font) {
    CharList missing;
    // For the text "abca" and a font that has only "b", the result is "a", "c": the second "a" is
    // already in the list. With a null font it would be "a", "b", "c".
    for (const char32_t code : chars) {
        if (font && font->Has(code)) continue;
        if (std::ranges::find(missing, code) == missing.end()) missing.push_back(code);
    }
    return missing;
}

void CheckGlyphtextFont::OnStart() {
    for (CharList* list : {&missingCharsCN, &missingCharsJP, &missingCharsKO, &missingCharsORG, &missingCharsRU,
                           &missingCharsTH, &missingCharsVT})
        list->clear();
    // At this point all seven lists are empty, so the log shows the labels alone.
    LogLists();
}

void CheckGlyphtextFont::CheckTyped() {
    // The text is decoded to code points so that a character of several UTF-8 bytes is looked up
    // as one. Without a `sample` field the text is empty, and so are all the lists.
    const std::u32string chars = Strings::DecodeUtf8(sample ? sample->Value() : std::string());
    const auto check = [&](CharList& list, const std::string& name) {
        const FontFace* font = Fonts::Find(name);
        // The check goes on after the warning with a null font, so the list then holds every
        // distinct character typed. The warning tells this apart from a font that is installed but
        // lacks them.
        if (!font) Log::Warning("CheckGlyphtextFont: the font \"{}\" is not installed", name);
        list = FindMissingChars(chars, font);
    };
    check(missingCharsCN, fontCN);
    check(missingCharsJP, fontJP);
    check(missingCharsKO, fontKO);
    check(missingCharsORG, fontORG);
    check(missingCharsRU, fontRU);
    check(missingCharsTH, fontTH);
    check(missingCharsVT, fontVT);
    LogLists();
}

void CheckGlyphtextFont::LogLists() const {
    Log::Info("China: {}", Joined(missingCharsCN));
    Log::Info("Japan: {}", Joined(missingCharsJP));
    Log::Info("Korean: {}", Joined(missingCharsKO));
    Log::Info("Original: {}", Joined(missingCharsORG));
    Log::Info("Russian: {}", Joined(missingCharsRU));
    Log::Info("Thai: {}", Joined(missingCharsTH));
    Log::Info("Vietnamese: {}", Joined(missingCharsVT));
}
