/*
 * Gives each of eleven languages a method without arguments, which hands a fixed code to `Select`.
 */
#pragma once

#include "engine/scene/Component.h"

class LocalizeMarrowTextCanvas;

/// A tester's panel that switches the language, and the material of a sample text.
class LocalizationTest final : public Component {
public:
    static void Describe(Schema<LocalizationTest>& s);

    void ChangeToEnglish() { Select("en"); }
    void ChangeToJapanese() { Select("ja"); }
    void ChangeToSpanish() { Select("es"); }
    void ChangeToFrench() { Select("fr"); }
    void ChangeToGerman() { Select("de"); }
    void ChangeToPortuguese() { Select("pt"); }
    void ChangeToRussian() { Select("ru"); }
    void ChangeToKorean() { Select("ko"); }
    void ChangeToMalay() { Select("ms"); }
    // The two Chinese entries differ by script, simplified or traditional, and not by region.
    void ChangeToChineseSim() { Select("zh-Hans"); }
    void ChangeToChineseTrad() { Select("zh-Hant"); }
    void ChangeMaterialIndex(int index);
    std::string GetCurrentLanguage() const;

private:
    static void Select(std::string_view code);

    // Has to be set, as `ChangeMaterialIndex` uses it without a check.
    Ref<LocalizeMarrowTextCanvas> Text;
};
