#pragma once

#include "engine/object/Event.h"
#include "engine/text/localization/StringTables.h"

struct TextMaterial;

enum class TextDirection { LeftToRight, RightToLeft };

/// What takes the place of each "{name}" in a text.
using TextParameters = std::map<std::string, std::string, std::less<>>;

/// The app's language, and its texts by key. See docs/localization.md.
class Localization {
public:
    static Localization& Get();

    Localization();

    /// An unknown key gives "[key]". Braces that name no parameter stay as they are.
    std::string GetText(std::string_view key, const TextParameters& parameters = {}, bool fallbackOnly = false) const;
    bool KeyExist(std::string_view key) const { return Index().KeyExist(key); }
    /// Whether `GetText` has to answer from the fallback language.
    bool FallsBack(std::string_view key) const;
    /// A value that the tables attach to the key, such as a line's "POSE".
    std::optional<std::string> GetCommand(std::string_view key, std::string_view name) const;
    /// A parameter that every text may use.
    void SetGlobalParameter(std::string name, std::string value);

    /// Starts in the language that the player once chose, else the device's, else the fallback.
    void Detect(std::string_view storedCode, std::string_view deviceCode);
    /// The player's choice. False, with a warning, for a language that the game does not have.
    bool SelectLanguage(std::string_view code);
    std::optional<int> LanguageIndexOf(std::string_view code) const { return tables->LanguageIndexOf(code); }
    int SelectedLanguage() const { return selectedLanguage; }
    /// The game's language that comes nearest to the device's.
    const std::string& DetectedLanguageCode() const { return tables->languages[detectedLanguage].languageCode; }

    const LanguageObject& CurrentLanguage() const { return tables->languages[selectedLanguage]; }
    const LanguageObject& FallbackLanguage() const { return tables->languages.front(); }
    TextDirection Direction() const;
    /// From the language's pack; null when it has none to give.
    const TextMaterial* Material(const LanguageObject& language, int materialId) const;
    const IndexObject& Index() const { return tables->index; }
    const ParametersObject& Commands() const { return tables->commands; }

    /// Texts that code has composed should be composed again.
    Event<> OnLanguageChanged;
    /// With the code of each choice, changed or not, for whoever stores it.
    Event<const std::string&> OnLanguageSelected;

private:
    void SwitchTo(int language);
    const std::string* FindParameter(std::string_view name, const TextParameters& parameters) const;

    Ref<StringTables> tables;
    TextParameters globalParameters;
    int selectedLanguage = 0;
    int detectedLanguage = 0;
};

/// "{0}", "{1}" and so on stand for the values.
template <class... Values>
TextParameters NumberedTextParameters(const Values&... values) {
    TextParameters parameters;
    (parameters.emplace(std::to_string(parameters.size()), fmt::to_string(values)), ...);
    return parameters;
}

/// The text of `key` in the current language: `Localized("Shop_Owned", count)`.
template <class... Values>
std::string Localized(std::string_view key, const Values&... values) {
    return Localization::Get().GetText(key, NumberedTextParameters(values...));
}
