/*
 * Collects an age digit by digit and stores it when accepted. Number taps and the back button both
 * go through SetAgeButton, which keeps the number, the label and the accept button in step.
 */
#include "promo/privacy/AgeGateNumpad.h"

#include "core/privacy/CCPA.h"
#include "device/Preferences.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void AgeGateNumpad::Describe(Schema<AgeGateNumpad>& s) {
    s.Field("ageText", &AgeGateNumpad::ageText).Required();
    s.Field("numPadButtons", &AgeGateNumpad::numPadButtons).Required();
    s.Field("backButton", &AgeGateNumpad::backButton).Required();
    s.Field("okButton", &AgeGateNumpad::okButton).Required();
    s.Field("agegateUI", &AgeGateNumpad::agegateUI);
}

void AgeGateNumpad::OnCreate() {
    // With nothing typed yet, this keeps the age at 0, shows the placeholder and disables
    // accepting.
    SetAgeButton(0);
    for (const Ref<Button>& button : numPadButtons) {
        button->onClick.Clear();
        // The button is captured by value, since the handler outlives the loop variable.
        button->onClick.Add(this, [this, button] { OnNumberTap(button); });
    }
    backButton->onClick.Clear();
    backButton->onClick.Add(this, &AgeGateNumpad::OnBackTap);
    okButton->onClick.Add(this, &AgeGateNumpad::OnAcceptTap);
}

void AgeGateNumpad::SetAgeButton(int value) {
    // A digit pushes out the older of two: 12 followed by 5 gives 2 * 10 + 5 = 25. Deleting from
    // 25 leaves 2, and deleting again leaves 0.
    ageInt = value >= 0 ? ageInt % 10 * 10 + value : ageInt / 10;
    ageText->text = ageInt > 0 ? std::to_string(ageInt) : "- -";
    okButton->SetInteractable(ageInt > 0);
}

void AgeGateNumpad::OnNumberTap(Ref<Button> button) {
    SetAgeButton(NumberText::ParseInt(button->GetComponentInChildren<Text>()->text).value());
}

void AgeGateNumpad::OnAcceptTap() {
    Log::Info("AGE INT {}", ageInt);
    Prefs().SetInt(CCPA::kPlayerAgeKey, ageInt);
    (agegateUI ? *agegateUI : Owner()).SetActive(false);
}
