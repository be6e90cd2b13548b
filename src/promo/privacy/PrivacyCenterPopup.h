#pragma once

#include "ui/popups/AlertPopup.h"

class Image;

/// The privacy centre's opt-out panel, which ends in a notice and quits the game.
class OptOutPopup : public Component {
public:
    static void Describe(Schema<OptOutPopup>& s);

    void OnCreate() override;

    void OnOptOutClicked();
    void OnOptOutSuccess();
    void OnCloseClicked() { Owner().SetActive(false); }

private:
    Ref<Button> optOutBtn;
    Ref<Button> closeBtn;
    /// It shows while the panel is hidden, so it must not be one of its children.
    Ref<GameObject> resetAppMessage;
    Ref<Button> optoutResetBtn;
};

/// Links to the policy and the terms, and whichever ways to opt out apply to this player.
class PrivacyCenterPopup : public AlertPopup {
public:
    static void Describe(Schema<PrivacyCenterPopup>& s);

    void OnCreate() override;
    void OnShown() override;

    /// The consent form where there is one, else the opt-out panel.
    void OpenPrivacyOptions();
    void OpenGDPRPopup();
    void OpenCcpaPopup();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();
    void DoClosePopup();

private:
    void OpenURL(const std::string& url) const;

    Ref<Image> ratingIconGlobal;
    Ref<Image> ratingIconKids;
    Ref<Button> doNotSellBtn;
    Ref<Button> privacyOptionsBtn;
    Ref<Button> privacyPolicyBtn;
    Ref<Button> termsOfServiceBtn;
    Ref<Button> closeBtn;
    /// Left empty, they are the settings of the same names.
    std::string privacyUrl;
    std::string termsUrl;
    Ref<OptOutPopup> optOutPopup;
    /// The popup that a minor confirms before a link opens, and the key of its message.
    std::string outAppPopupRoute;
    std::string outAppMessage;
};
