/*
 * Runs the privacy centre and its opt-out panel. At each showing the centre works out from age,
 * currency and consent status which opt-out buttons to display. Its buttons lead to the consent
 * form, to the opt-out panel or, through OutOfGamePopup, to the policy and the terms. The panel
 * stores the opt-out, shows a notice, and quits once the notice is confirmed.
 */
#include "promo/privacy/PrivacyCenterPopup.h"

#include "core/hub/Marrow.h"
#include "core/privacy/CCPA.h"
#include "core/startup/BasicSetupData.h"
#include "device/ConsentSdk.h"
#include "device/Settings.h"
#include "engine/App.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "promo/links/OutOfGamePopup.h"
#include "promo/privacy/PrivacyButtons.h"
#include "promo/privacy/PrivacyCenterController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

// This is wider than the check behind the settings screen's buttons, which accepts Obtained alone.
// Here a player whose consent is still Required can reach the form too.
bool ConsentFormApplies() {
    const ConsentStatus status = Service<ConsentSdk>().Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::Required;
}

}  // namespace

void OptOutPopup::Describe(Schema<OptOutPopup>& s) {
    s.Field("optOutBtn", &OptOutPopup::optOutBtn).Required();
    s.Field("closeBtn", &OptOutPopup::closeBtn).Required();
    s.Field("resetAppMessage", &OptOutPopup::resetAppMessage).Required();
    s.Field("optoutResetBtn", &OptOutPopup::optoutResetBtn).Required();
}

void OptOutPopup::OnCreate() {
    optOutBtn->onClick.Add(this, &OptOutPopup::OnOptOutClicked);
    closeBtn->onClick.Add(this, &OptOutPopup::OnCloseClicked);
    optoutResetBtn->onClick.Add(this, &OptOutPopup::OnOptOutSuccess);
}

// The opt-out is passed on here, before the notice appears, so it does not depend on the player
// confirming the notice.
void OptOutPopup::OnOptOutClicked() {
    Owner().SetActive(false);
    CCPA::GDPROptOut(true);
    resetAppMessage->SetActive(true);
}

// The notice and the centre are both closed before the app is asked to quit.
void OptOutPopup::OnOptOutSuccess() {
    resetAppMessage->SetActive(false);
    PrivacyCenterController::ClosePrivacyCenter();
    App::Quit();
}

void PrivacyCenterPopup::Describe(Schema<PrivacyCenterPopup>& s) {
    s.Extends<AlertPopup>();
    s.Field("ratingIconGlobal", &PrivacyCenterPopup::ratingIconGlobal).Required();
    s.Field("ratingIconKids", &PrivacyCenterPopup::ratingIconKids).Required();
    s.Field("doNotSellBtn", &PrivacyCenterPopup::doNotSellBtn).Required();
    s.Field("privacyOptionsBtn", &PrivacyCenterPopup::privacyOptionsBtn).Required();
    s.Field("privacyPolicyBtn", &PrivacyCenterPopup::privacyPolicyBtn).Required();
    s.Field("termsOfServiceBtn", &PrivacyCenterPopup::termsOfServiceBtn).Required();
    s.Field("closeBtn", &PrivacyCenterPopup::closeBtn).Required();
    s.Field("privacyUrl", &PrivacyCenterPopup::privacyUrl);
    s.Field("termsUrl", &PrivacyCenterPopup::termsUrl);
    s.Field("optOutPopup", &PrivacyCenterPopup::optOutPopup).Required();
    s.Field("outAppPopupRoute", &PrivacyCenterPopup::outAppPopupRoute).Names("popup");
    s.Field("outAppMessage", &PrivacyCenterPopup::outAppMessage).Names("string");
}

void PrivacyCenterPopup::OnCreate() {
    AlertPopup::OnCreate();
    // An address set on the popup wins, and the setting fills in only an empty one. This happens
    // before the listeners are added, so the link buttons find the final addresses.
    if (privacyUrl.empty()) privacyUrl = Service<Settings>().Text("privacyUrl");
    if (termsUrl.empty()) termsUrl = Service<Settings>().Text("termsUrl");
    doNotSellBtn->onClick.Add(this, &PrivacyCenterPopup::OpenPrivacyOptions);
    privacyOptionsBtn->onClick.Add(this, &PrivacyCenterPopup::OpenGDPRPopup);
    privacyPolicyBtn->onClick.Add(this, &PrivacyCenterPopup::OpenPrivacyPolicy);
    termsOfServiceBtn->onClick.Add(this, &PrivacyCenterPopup::OpenTermsOfService);
    closeBtn->onClick.Add(this, &PrivacyCenterPopup::DoClosePopup);
}

void PrivacyCenterPopup::OnShown() {
    AlertPopup::OnShown();
    const Ref<BasicSetupData> setup = BasicSetupData::Load();
    // Without setup data both rating icons are hidden, as if the rating were not verified.
    const bool rated = setup && setup->RatingBoardVerified;
    ratingIconGlobal->Owner().SetActive(rated);
    ratingIconKids->Owner().SetActive(rated);

    const bool adult = !CCPA::isMinor();
    // The two buttons are independent and can show together. An adult with currency USD and status
    // Required gets both, and then both open the consent form, because OpenPrivacyOptions prefers
    // it.
    doNotSellBtn->Owner().SetActive(adult && DoNotSellOfferApplies());
    privacyOptionsBtn->Owner().SetActive(adult && ConsentFormApplies());
}

void PrivacyCenterPopup::OpenPrivacyOptions() {
    // The status is checked again at the tap, so the choice follows its current value and not the
    // one seen when the popup was shown.
    if (ConsentFormApplies()) return OpenGDPRPopup();
    OpenCcpaPopup();
}

void PrivacyCenterPopup::OpenGDPRPopup() {
    Service<ConsentSdk>().ShowPrivacyOptionsForm();
}

void PrivacyCenterPopup::OpenCcpaPopup() {
    optOutPopup->Owner().SetActive(true);
}

void PrivacyCenterPopup::OpenPrivacyPolicy() {
    OpenURL(privacyUrl);
}

void PrivacyCenterPopup::OpenTermsOfService() {
    OpenURL(termsUrl);
}

void PrivacyCenterPopup::DoClosePopup() {
    Marrow::PopUp()->PopNavigationItem();
}

void PrivacyCenterPopup::OpenURL(const std::string& url) const {
    // An empty message key makes OpenLink open the address at once, even for a minor.
    OutOfGamePopup::OpenLink(url, outAppPopupRoute, outAppMessage);
}
