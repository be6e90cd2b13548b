/*
 * Serves texts in the selected language and fills in their parameters. GetText() gets the raw text
 * through the key index, which reads the current language back from here, and then replaces each
 * {name}. Detect() and SelectLanguage() both end in SwitchTo(), which announces a change of
 * language.
 */
#include "engine/text/localization/Localization.h"

#include "engine/base/Strings.h"
#include "engine/object/AppState.h"
#include "engine/text/localization/FontMaterialPack.h"

Localization& Localization::Get() {
    return Service<Localization>();
}

Localization::Localization() : tables(StringTables::Load()) {}

std::string Localization::GetText(std::string_view key, const TextParameters& parameters, bool fallbackOnly) const {
    std::string text = Index().GetText(key, fallbackOnly);
    // One pass, so that a value with braces in it, such as a name that the player typed, is shown as it is.
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at)) {
        const std::size_t close = text.find('}', at);
        if (close == text.npos) break;
        const std::string* value = FindParameter(std::string_view(text).substr(at + 1, close - at - 1), parameters);
        if (value) text.replace(at, close - at + 1, *value);
        // Goes on after the inserted value, or one past a brace whose name is unknown, which stays
        // as written. With 0 set to 5, "{{0}" first looks for "{0", finds nothing, and then turns
        // the rest into "{5".
        at += value ? value->size() : 1;
    }
    return text;
}

bool Localization::FallsBack(std::string_view key) const {
    const std::optional<int> index = Index().IndexOf(key);
    // An unknown key doesn't count as falling back, since no language has it.
    return index && !CurrentLanguage().GetText(*index);
}

std::optional<std::string> Localization::GetCommand(std::string_view key, std::string_view name) const {
    return Index().GetParameter(key, name);
}

void Localization::SetGlobalParameter(std::string name, std::string value) {
    globalParameters[std::move(name)] = std::move(value);
}

void Localization::Detect(std::string_view storedCode, std::string_view deviceCode) {
    const std::string_view withoutRegion = deviceCode.substr(0, deviceCode.find_first_of("-_"));
    // Tries "pt-BR", then "pt", then the first language. The result is kept even when the stored
    // code wins below.
    detectedLanguage = LanguageIndexOf(deviceCode).value_or(LanguageIndexOf(withoutRegion).value_or(0));
    SwitchTo(LanguageIndexOf(storedCode).value_or(detectedLanguage));
}

bool Localization::SelectLanguage(std::string_view code) {
    const std::optional<int> language = LanguageIndexOf(code);
    if (!language) {
        Log::Warning("There are no texts in the language \"{}\"", code);
        return false;
    }
    // Raised before the switch, so listeners still see the old language, and also when the same
    // language is chosen again.
    OnLanguageSelected.Raise(tables->languages[*language].languageCode);
    SwitchTo(*language);
    return true;
}

TextDirection Localization::Direction() const {
    const bool rightToLeft = Strings::EqualsIgnoreCase(CurrentLanguage().languageDirection, "rtl");
    return rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

const TextMaterial* Localization::Material(const LanguageObject& language, int materialId) const {
    const auto pack = tables->materialPacks.find(language.languageCode);
    return pack == tables->materialPacks.end() || !pack->second ? nullptr : pack->second->GetMaterial(materialId);
}

void Localization::SwitchTo(int language) {
    // The new index is stored before the event, so listeners already read the new language.
    if (std::exchange(selectedLanguage, language) != language) OnLanguageChanged.Raise();
}

const std::string* Localization::FindParameter(std::string_view name, const TextParameters& parameters) const {
    // The call's own parameters come first and hide global ones of the same name.
    for (const TextParameters* source : {&parameters, &globalParameters}) {
        if (const auto found = source->find(name); found != source->end()) return &found->second;
    }
    return nullptr;
}
