/*
 * Turns a slider position into an age, shows it, and stores it when the player confirms.
 * SetAgeText must have run before SetAge, since SetAge reads the number that SetAgeText left in
 * ageInt and not the slider itself.
 */
#include "promo/privacy/AgeGate.h"

#include "core/privacy/CCPA.h"
#include "device/Preferences.h"
#include "device/backend/BackendSdk.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "services/analytics/MWAnalyticsAdapter.h"

namespace {

constexpr int kOldestAge = 65;
constexpr int kYoungestAgeForCollection = 16;
constexpr int kLanguageThatShowsTerms = 5;

}  // namespace

void AgeGate::Describe(Schema<AgeGate>& s) {
    s.Field("ageTxt", &AgeGate::ageTxt).Required();
    s.Field("ageSlider", &AgeGate::ageSlider).Required();
    s.Field("okButton", &AgeGate::okButton).Required();
    s.Field("tos", &AgeGate::tos);
    s.Action("SetAgeText", &AgeGate::SetAgeText);
    s.Action("SetAge", &AgeGate::SetAge);
}

void AgeGate::OnStart() {
    if (tos && Localization::Get().SelectedLanguage() == kLanguageThatShowsTerms) tos->SetActive(true);
}

void AgeGate::SetAgeText() {
    ageInt = static_cast<int>(ageSlider->Value());
    // At 65 the label reads "65+", as the top value also stands for older players; 64 reads "64"
    // and 0 reads "- -".
    ageTxt->text = ageInt > 0 ? fmt::format("{}{}", ageInt, ageInt == kOldestAge ? "+" : "") : "- -";
    okButton->SetActive(ageInt != 0);
}

void AgeGate::SetAge() {
    // The stored age stays within 1 to 65, even if this runs while the slider is still at 0, in
    // which case 1 is stored.
    const int age = std::clamp(ageInt, 1, kOldestAge);
    Prefs().SetInt(CCPA::kPlayerAgeKey, age);
    if (ageInt >= kYoungestAgeForCollection) Service<BackendSdk>().SetAnalyticsCollectionEnabled(true);
    MWAnalyticsAdapter::SendEvent("AgeGate_Set", {{"age", age}});
}
