#pragma once

#include "device/ConsentSdk.h"
#include "engine/scene/Component.h"

/// The stand-in: a short form in the game's own look. Like a consent service, it asks only where the law wants consent:
/// in the region that the start-up stored as "UserType" "EU" it shows the form at each launch until it is answered;
/// elsewhere consent is not required and no form shows. Until the flow has run in a launch, the status is the one kept
/// from before: `Obtained` once answered, else `Unknown`.
/// Its calls are "Consent.RunConsentFlow" and "Consent.ShowPrivacyOptionsForm".
class LocalConsentSdk final : public ConsentSdk {
public:
    /// The preference that holds the answer: 1 for consent, 0 for refusal.
    static constexpr std::string_view kAnswerKey = "ConsentAnswer";
    /// The additional-consent text that a consent platform keeps for the ads to read: its version, the ad-tech
    /// providers consented to, by their registry numbers, and an end mark.
    static constexpr std::string_view kAdditionalConsentKey = "Consent_Additional";
    static constexpr std::string_view kConsentedProviders = "2~4242~dv.";
    static constexpr std::string_view kNoProviders = "2~~dv.";
    /// Where the start-up keeps the player's region, "EU" or "WW"; with none stored, consent is asked for.
    static constexpr std::string_view kRegionKey = "UserType";
    static constexpr std::string_view kRegionOutsideConsentLaws = "WW";

    void SetDebugMode(bool on) override;
    Routine RunConsentFlow() override;
    void ShowPrivacyOptionsForm() override;
    ConsentStatus Status() const override;

private:
    void ShowForm();
    static bool ConsentRequiredHere();

    bool asked = false;
    Ref<GameObject> form;
};

/// The root of the stand-in's form.
class LocalConsentForm final : public Component {
public:
    static void Describe(Schema<LocalConsentForm>& s);

    void Answer(bool consents);
};
