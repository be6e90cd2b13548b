/*
 * Selects a language on a tap and tints the flag by whether that language is the selected one. The
 * tap itself draws nothing: the tint is worked out anew when the button is shown and when
 * `OnLanguageChanged` is raised.
 */
#include "ui/localization/LanguageButton.h"

#include "engine/text/localization/Localization.h"
#include "engine/widgets/Image.h"

void LanguageButton::Describe(Schema<LanguageButton>& s) {
    s.Field("language", &LanguageButton::language).Required().Names("language");
    s.Field("flag", &LanguageButton::flag);
    s.Field("notActive", &LanguageButton::notActive);
    s.Field("isActive", &LanguageButton::isActive);
    s.Action("OnTap", &LanguageButton::OnTap);
}

void LanguageButton::OnStart() {
    Localization::Get().OnLanguageChanged.Add(this, &LanguageButton::OnLocalize);
}

void LanguageButton::OnTap() {
    Localization::Get().SelectLanguage(language);
}

void LanguageButton::DrawLanguage() {
    if (!flag) flag = GetComponent<Image>();
    const Localization& localization = Localization::Get();
    // Both tints are white by default, so the two states look alike until the fields are set.
    flag->color = localization.LanguageIndexOf(language) == localization.SelectedLanguage() ? isActive : notActive;
}
