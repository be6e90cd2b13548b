#pragma once

#include "device/ConsentSdk.h"
#include "engine/scene/Component.h"

/// The stand-in: a short form in the game's own look, shown at each launch until it is answered.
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

    void SetDebugMode(bool on) override;
    Routine RunConsentFlow() override;
    void ShowPrivacyOptionsForm() override;
    ConsentStatus Status() const override;

private:
    void ShowForm();

    bool asked = false;
    Ref<GameObject> form;
};

/// The root of the stand-in's form.
class LocalConsentForm final : public Component {
public:
    static void Describe(Schema<LocalConsentForm>& s);

    void Answer(bool consents);
};
