#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class Schema;

/// The keys and the languages. A key's position is its place in every language's table and in the parameters table,
/// which the lookups read from the app's `Localization`.
class IndexObject {
public:
    struct LanguageDefinition {
        static void Describe(Schema<LanguageDefinition>& s);

        std::string languageCode;
        std::string languageHeader;
        std::string languageEnName;
        /// The language's own name.
        std::string languageOrig;
        /// "ltr" or "rtl".
        std::string languageDirection;
        /// Font names, for plain and for rich text; empty for the game's own font.
        std::string fontTTF;
        std::string fontGLT;
    };

    static constexpr std::string_view KeyNotFound = "[{0}]";

    /// One line-ending character, or the pair that some platforms write.
    static bool IsLineBreak(std::string_view text) { return text == "\r" || text == "\n" || text == "\r\n"; }

    /// The current language's text, else the fallback language's with a warning, else the key in brackets.
    std::string GetText(std::string_view key, bool fallbackOnly = false) const;
    bool KeyExist(std::string_view key) const { return positions.contains(key); }
    std::optional<int> IndexOf(std::string_view key) const;
    const std::string& GetKey(int index) const { return keys.at(index); }
    const std::vector<std::string>& Keys() const { return keys; }
    bool AddKey(std::string key);

    std::optional<std::vector<std::string>> GetParameters(std::string_view key) const;
    std::optional<std::string> GetParameter(std::string_view key, std::string_view name) const;

    void AddLanguage(std::string code = {}, std::string englishName = {}, std::string ownName = {},
                     std::string direction = {}, std::string fontTTF = {}, std::string fontGLT = {});
    /// Of the languages at `indices`, or of all when there are none.
    std::vector<std::string> EnglishLanguageNames(const std::vector<int>& indices = {}) const;
    std::vector<std::string> LocalizedLanguageNames(const std::vector<int>& indices = {}) const;
    std::vector<std::string> LanguageCodes(const std::vector<int>& indices = {}) const;

    std::vector<LanguageDefinition> Language;

private:
    std::vector<std::string> Column(std::string LanguageDefinition::*field, const std::vector<int>& indices) const;

    std::vector<std::string> keys;
    std::map<std::string, int, std::less<>> positions;
};
