#pragma once

#include <optional>
#include <string>
#include <vector>

/// The texts of one language, in the order of the key index.
struct LanguageObject {
    explicit LanguageObject(std::string language) : language(std::move(language)) {}

    /// None for a key that has no translation.
    std::optional<std::string> GetText(int keyIndex) const;
    void addText(std::string text) { Values.push_back(std::move(text)); }
    std::string GetAllTexts() const;
    const std::vector<std::string>& GetAllTextsList() const { return Values; }
    /// Each character that the texts use, once, in order of first appearance.
    std::string GetAllCharacters() const;

    int index = 0;
    std::string languageCode;
    std::string languageHeader;
    std::string language;
    std::string languageOrig;
    std::string languageDirection;
    std::string fontTTF;
    std::string fontGLT;
    /// An empty text means no translation.
    std::vector<std::string> Values;
};
