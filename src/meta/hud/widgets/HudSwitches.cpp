/*
 * Three small widgets that set themselves up once, in `OnStart`, from references and string keys
 * that the content must supply. None of them listens for later changes, so the state at that
 * moment decides what they show.
 */
#include "meta/hud/widgets/HudSwitches.h"

#include "core/privacy/CCPA.h"
#include "engine/text/localization/Localization.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void RateMEButtonSelector::Describe(Schema<RateMEButtonSelector>& s) {
    s.Field("NoThanks", &RateMEButtonSelector::NoThanks).Required();
    s.Field("LeaveFeedback", &RateMEButtonSelector::LeaveFeedback).Required();
}

void RateMEButtonSelector::OnStart() {
    NoThanks->SetActive(false);
    LeaveFeedback->SetActive(true);
}

void KN_Option_Blocker::Describe(Schema<KN_Option_Blocker>& s) {
    s.Field("button", &KN_Option_Blocker::button).Required();
    s.Field("blocker", &KN_Option_Blocker::blocker).Required();
}

void KN_Option_Blocker::OnStart() {
    // The button is asked only here, so a button that becomes usable later does not lift the
    // blocker by itself.
    blocker->SetActive(!button->Interactable());
}

void ChangeTextIfMinor::Describe(Schema<ChangeTextIfMinor>& s) {
    s.Field("textToChange", &ChangeTextIfMinor::textToChange).Required();
    s.Field("minorText", &ChangeTextIfMinor::minorText).Required().Names("string");
    s.Field("adultText", &ChangeTextIfMinor::adultText).Required().Names("string");
}

void ChangeTextIfMinor::OnStart() {
    const std::string& key = CCPA::isMinor() ? minorText : adultText;
    // A text kept in the current language keeps this one, through the next change of language too.
    if (const Ref<LocalizedText> localized = textToChange->GetComponent<LocalizedText>()) return localized->SetKey(key);
    // Without a `LocalizedText` the words are looked up once, and this widget does not refresh
    // them when the language changes.
    textToChange->text = Localization::Get().GetText(key);
}
