/*
 * Offers the language switches, a change of the sample's material and the current language's code
 * as actions. The switches go through `Select` to the shared `Localization`, so they affect the
 * whole game and not just the sample text.
 */
#include "ui/localization/LocalizationTest.h"

#include "ui/localization/LocalizeMarrowText.h"

void LocalizationTest::Describe(Schema<LocalizationTest>& s) {
    s.Field("Text", &LocalizationTest::Text).Required();
    s.Action("ChangeToEnglish", &LocalizationTest::ChangeToEnglish);
    s.Action("ChangeToJapanese", &LocalizationTest::ChangeToJapanese);
    s.Action("ChangeToSpanish", &LocalizationTest::ChangeToSpanish);
    s.Action("ChangeToFrench", &LocalizationTest::ChangeToFrench);
    s.Action("ChangeToGerman", &LocalizationTest::ChangeToGerman);
    s.Action("ChangeToPortuguese", &LocalizationTest::ChangeToPortuguese);
    s.Action("ChangeToRussian", &LocalizationTest::ChangeToRussian);
    s.Action("ChangeToKorean", &LocalizationTest::ChangeToKorean);
    s.Action("ChangeToMalay", &LocalizationTest::ChangeToMalay);
    s.Action("ChangeToChineseSim", &LocalizationTest::ChangeToChineseSim);
    s.Action("ChangeToChineseTrad", &LocalizationTest::ChangeToChineseTrad);
    s.Action("ChangeMaterialIndex", &LocalizationTest::ChangeMaterialIndex);
    s.Action("GetCurrentLanguage", &LocalizationTest::GetCurrentLanguage);
}

void LocalizationTest::ChangeMaterialIndex(int index) {
    // The order matters: `LocalizeMarrowText::SetText` reads `MaterialId` as it writes the text,
    // so the sample has to be localized again after the index is set, or it would keep the old
    // material.
    Text->MaterialId = index;
    Text->OnLocalize();
}

std::string LocalizationTest::GetCurrentLanguage() const {
    return Localization::Get().CurrentLanguage().languageCode;
}

void LocalizationTest::Select(std::string_view code) {
    Localization::Get().SelectLanguage(code);
}
