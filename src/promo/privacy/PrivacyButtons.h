#pragma once

// The small components that put privacy choices on a settings screen.

#include "engine/scene/Component.h"

/// Whether adults are offered "do not sell": for a tester, where the currency is the US dollar, or where it is unknown.
bool DoNotSellOfferApplies();

/// Shows an adult at most one of two buttons: the consent form's options, else "do not sell".
class ShowCCPAOrConsentForm : public Component {
public:
    static void Describe(Schema<ShowCCPAOrConsentForm>& s);

    /// Refusing shows a notice that quits the game.
    static void SetCCPATracking(bool allowed);
    static void QuitApp();

    void OnShown() override;

    void OpenPrivacyOptionsSettings();
    void OpenDoNotSellMyDataSettings();

private:
    Ref<GameObject> _doNotSellMyDataButton;
    Ref<GameObject> _privacyOptionsButton;
};

/// A button for the consent form's options, hidden from a player who never answered that form.
class ConsentSettings : public Component {
public:
    static void Describe(Schema<ConsentSettings>& s);

    void OnCreate() override;
    void OpenConsentSettings();

private:
    Ref<GameObject> button;
};

/// Shows its objects to the adults who are offered "do not sell".
class ShowOnlyUSDandQA : public Component {
public:
    static void Describe(Schema<ShowOnlyUSDandQA>& s);

    void OnShown() override;
    void OnClickCCPA();

private:
    std::vector<Ref<GameObject>> objectsToShow;
};

/// Button targets that only store the choice. Both pairs write the GDPR flag.
class SetPrivacyPreferences : public Component {
public:
    static void Describe(Schema<SetPrivacyPreferences>& s);

    void EnableGDPRTracking();
    void DisableGDPRTracking();
    void EnableCCPATracking() { EnableGDPRTracking(); }
    void DisableCCPATracking() { DisableGDPRTracking(); }
};
