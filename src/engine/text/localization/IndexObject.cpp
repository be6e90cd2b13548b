/*
 * Gives each key a position and each lookup turns its key into that position first. The position
 * then selects a text from the current or fallback language, or parameters from the command table,
 * all reached through Localization. Localization's own GetText() calls back into this one, so the
 * service must exist before texts are looked up. The language list is separate and is read by
 * column.
 */
#include "engine/text/localization/IndexObject.h"

#include "engine/object/Schema.h"
#include "engine/text/localization/Localization.h"

void IndexObject::LanguageDefinition::Describe(Schema<LanguageDefinition>& s) {
    s.Field("languageCode", &LanguageDefinition::languageCode).Required();
    s.Field("languageHeader", &LanguageDefinition::languageHeader);
    s.Field("languageEnName", &LanguageDefinition::languageEnName);
    s.Field("languageOrig", &LanguageDefinition::languageOrig);
    s.Field("languageDirection", &LanguageDefinition::languageDirection);
    s.Field("fontTTF", &LanguageDefinition::fontTTF);
    s.Field("fontGLT", &LanguageDefinition::fontGLT);
}

// An unknown key such as "play" comes back as "[play]". With `fallbackOnly` the current language's
// text is passed over, but it is still looked up, because the warning is only for a text that it
// lacks.
std::string IndexObject::GetText(std::string_view key, bool fallbackOnly) const {
    const std::optional<int> index = IndexOf(key);
    if (!index) return fmt::format(KeyNotFound, key);

    const LanguageObject& current = Localization::Get().CurrentLanguage();
    const std::optional<std::string> text = current.GetText(*index);
    if (text && !fallbackOnly) return *text;

    const LanguageObject& fallback = Localization::Get().FallbackLanguage();
    const std::optional<std::string> fallbackText = fallback.GetText(*index);
    if (!text) {
        Log::Warning("Could not find key {} for current language {}. Falling back to {} with {}", key, current.index,
                     fallback.index, fallbackText.value_or(""));
    }
    return fallbackText ? *fallbackText : fmt::format(KeyNotFound, key);
}

std::optional<int> IndexObject::IndexOf(std::string_view key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? std::nullopt : std::optional(found->second);
}

bool IndexObject::AddKey(std::string key) {
    // The position is the size before the key is added, so the third key gets 2 and keys[2] is
    // that key. A duplicate changes neither container, which keeps later positions in step with
    // the language tables.
    if (!positions.emplace(key, static_cast<int>(keys.size())).second) {
        Log::Info("Key {} already exist", key);
        return false;
    }
    keys.push_back(std::move(key));
    return true;
}

std::optional<std::vector<std::string>> IndexObject::GetParameters(std::string_view key) const {
    const std::optional<int> index = IndexOf(key);
    return index ? Localization::Get().Commands().GetParameters(*index) : std::nullopt;
}

std::optional<std::string> IndexObject::GetParameter(std::string_view key, std::string_view name) const {
    const std::optional<int> index = IndexOf(key);
    return index ? Localization::Get().Commands().GetParameter(*index, name) : std::nullopt;
}

void IndexObject::AddLanguage(std::string code, std::string englishName, std::string ownName, std::string direction,
                              std::string fontTTF, std::string fontGLT) {
    // The values go in by field order, with an empty languageHeader second. All are strings, so
    // reordering the fields would still compile and mix them up.
    Language.push_back({std::move(code), "", std::move(englishName), std::move(ownName), std::move(direction),
                        std::move(fontTTF), std::move(fontGLT)});
}

std::vector<std::string> IndexObject::EnglishLanguageNames(const std::vector<int>& indices) const {
    return Column(&LanguageDefinition::languageEnName, indices);
}

std::vector<std::string> IndexObject::LocalizedLanguageNames(const std::vector<int>& indices) const {
    return Column(&LanguageDefinition::languageOrig, indices);
}

std::vector<std::string> IndexObject::LanguageCodes(const std::vector<int>& indices) const {
    return Column(&LanguageDefinition::languageCode, indices);
}

std::vector<std::string> IndexObject::Column(std::string LanguageDefinition::*field,
                                             const std::vector<int>& indices) const {
    std::vector<std::string> column;
    column.reserve(indices.empty() ? Language.size() : indices.size());
    // Keeps the order and repeats of `indices`; at() throws std::out_of_range for an index that
    // has no language.
    for (const int index : indices) column.push_back(Language.at(index).*field);
    if (!indices.empty()) return column;
    for (const LanguageDefinition& definition : Language) column.push_back(definition.*field);
    return column;
}
