#include "device/LocalConsentSdk.h"

#include "device/Preferences.h"
#include "device/StandIns.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"

namespace {

const ContentName kFormTemplate{"asset", "Privacy/ConsentForm"};

}  // namespace

void LocalConsentSdk::SetDebugMode(bool on) {
    Service<StandIns>().Call("Consent.SetDebugMode", on ? "on" : "off");
}

Routine LocalConsentSdk::RunConsentFlow() {
    // Shared with the callback, so that an answer that comes after the routine is gone still has a
    // place to be written.
    const auto outcome = std::make_shared<std::optional<Outcome>>();
    Service<StandIns>().Ask("Consent.RunConsentFlow", {}, [outcome](Outcome result) { *outcome = result; });
    co_await Until{[&] { return outcome->has_value(); }};
    if (*outcome != Outcome::Succeed) co_return;
    // This has to precede the call of Status, which does not give Required while it is false.
    asked = true;
    if (Status() == ConsentStatus::Required) ShowForm();
    // Ends at once when no form is up, whether because none was needed or because its template was
    // not found.
    co_await Until{[this] { return !form; }};
}

void LocalConsentSdk::ShowPrivacyOptionsForm() {
    Service<StandIns>().Ask("Consent.ShowPrivacyOptionsForm", {}, [this](Outcome outcome) {
        // Where consent is not required there are no options to change.
        if (outcome == Outcome::Succeed && Status() != ConsentStatus::NotRequired) ShowForm();
    });
}

ConsentStatus LocalConsentSdk::Status() const {
    // The region comes before the stored answer: once the flow has run, an earlier answer reads as
    // NotRequired where consent is not required.
    if (asked && !ConsentRequiredHere()) return ConsentStatus::NotRequired;
    if (Prefs().HasKey(kAnswerKey)) return ConsentStatus::Obtained;
    return asked ? ConsentStatus::Required : ConsentStatus::Unknown;
}

bool LocalConsentSdk::ConsentRequiredHere() {
    return Prefs().GetString(kRegionKey) != kRegionOutsideConsentLaws;
}

void LocalConsentSdk::ShowForm() {
    // A request made while a form is up keeps that form, so two never lie on top of each other.
    if (form) return;
    if (const Ref<GameObject> original = Assets().Require<GameObject>(kFormTemplate)) form = Instantiate(original);
}

void LocalConsentForm::Describe(Schema<LocalConsentForm>& s) {
    s.Action("Answer", &LocalConsentForm::Answer);
}

void LocalConsentForm::Answer(bool consents) {
    // The answer is stored before the form goes, so that whoever waits for the form to close finds
    // the status Obtained.
    Prefs().SetInt(LocalConsentSdk::kAnswerKey, consents ? 1 : 0);
    Prefs().SetString(LocalConsentSdk::kAdditionalConsentKey,
                      std::string(consents ? LocalConsentSdk::kConsentedProviders : LocalConsentSdk::kNoProviders));
    Owner().Destroy();
}
