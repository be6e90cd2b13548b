/*
 * Decides which privacy choices a settings screen offers and carries out the player's answers. The
 * stored currency, the tester flag, the consent status and the age check choose what is visible.
 * Answers go to the consent form or to the opt-out flags in CCPA, and refusing through the native
 * dialog leads on to a notice that quits the game.
 */
#include "promo/privacy/PrivacyButtons.h"

#include "cheats/server/MarrowframeworkCheats.h"
#include "core/privacy/CCPA.h"
#include "device/ConsentSdk.h"
#include "device/NativeDialogs.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/App.h"
#include "engine/assets/ContentName.h"
#include "engine/text/localization/Localization.h"

namespace {

// This is the fallback when no currency has been stored, so it must stay equal to what
// DoNotSellOfferApplies compares with.
constexpr std::string_view kUnknownCurrency = "nan";

const ContentName kDoNotSellTitle{"string", "DoNotSell_Title"};
const ContentName kDoNotSellText{"string", "DoNotSell_Text"};
const ContentName kOptOut{"string", "DoNotSell_OptOut"};
const ContentName kReturn{"string", "DoNotSell_Return"};
const ContentName kResetText{"string", "PrivacyReset_Text"};
const ContentName kResetAccept{"string", "PrivacyReset_Accept"};

std::string CurrencyCode() {
    return Prefs().GetString("CountryCurrencyCode", kUnknownCurrency);
}

bool ConsentObtained() {
    return Service<ConsentSdk>().Status() == ConsentStatus::Obtained;
}

}  // namespace

// With no tester flag, "USD" gives true, "EUR" gives false, and a currency that was never stored
// reads as "nan" and gives true. Age is not checked here, so callers combine this with
// CCPA::isMinor.
bool DoNotSellOfferApplies() {
    const std::string currency = CurrencyCode();
    return Prefs().GetInt("IsQAPlaying") == 1 || currency == "USD" || currency == kUnknownCurrency;
}

void ShowCCPAOrConsentForm::Describe(Schema<ShowCCPAOrConsentForm>& s) {
    s.Field("_doNotSellMyDataButton", &ShowCCPAOrConsentForm::_doNotSellMyDataButton).Required();
    s.Field("_privacyOptionsButton", &ShowCCPAOrConsentForm::_privacyOptionsButton).Required();
    s.Action("OpenPrivacyOptionsSettings", &ShowCCPAOrConsentForm::OpenPrivacyOptionsSettings);
    s.Action("OpenDoNotSellMyDataSettings", &ShowCCPAOrConsentForm::OpenDoNotSellMyDataSettings);
}

// The consent form comes first: an adult with consent obtained sees the options button even when
// the currency is USD. Without it, USD shows "do not sell" and EUR shows neither. A minor sees
// neither. Both buttons are set at each showing, so a changed status or age is picked up.
void ShowCCPAOrConsentForm::OnShown() {
    const bool adult = !CCPA::isMinor();
    const bool options = adult && ConsentObtained();
    Log::Info("CCPA {}", CurrencyCode());
    _privacyOptionsButton->SetActive(options);
    _doNotSellMyDataButton->SetActive(adult && !options && DoNotSellOfferApplies());
}

void ShowCCPAOrConsentForm::OpenPrivacyOptionsSettings() {
    Service<ConsentSdk>().ShowPrivacyOptionsForm();
}

// The accept side of the dialog is the refusal: it passes false to SetCCPATracking, while
// returning passes true and so writes the choice as well.
void ShowCCPAOrConsentForm::OpenDoNotSellMyDataSettings() {
    Service<NativeDialogs>().Show({
        .title = Localized(kDoNotSellTitle),
        .message = Localized(kDoNotSellText, Service<Settings>().Text("privacyUrl")),
        .accept = {Localized(kOptOut), [] { SetCCPATracking(false); }},
        .decline = {{Localized(kReturn), [] { SetCCPATracking(true); }}},
    });
}

void ShowCCPAOrConsentForm::SetCCPATracking(bool allowed) {
    // The parameter says whether tracking is allowed but the call takes an opt-out, hence the
    // negation: allowed = false stores an opt-out of true.
    CCPA::CCPAOptOut(!allowed);
    // The notice has no title and no decline entry, so quitting is the only answer it offers. The
    // choice has been passed on before it appears.
    if (!allowed) Service<NativeDialogs>().Show({"", Localized(kResetText), {Localized(kResetAccept), QuitApp}, {}});
}

void ShowCCPAOrConsentForm::QuitApp() {
    App::Quit();
}

void ConsentSettings::Describe(Schema<ConsentSettings>& s) {
    s.Field("button", &ConsentSettings::button).Required();
    s.Action("OpenConsentSettings", &ConsentSettings::OpenConsentSettings);
}

// The status is read once, when the component is created, and not again at each showing.
void ConsentSettings::OnCreate() {
    if (!ConsentObtained()) button->SetActive(false);
}

void ConsentSettings::OpenConsentSettings() {
    Service<ConsentSdk>().ShowPrivacyOptionsForm();
}

void ShowOnlyUSDandQA::Describe(Schema<ShowOnlyUSDandQA>& s) {
    s.Field("objectsToShow", &ShowOnlyUSDandQA::objectsToShow);
    s.Action("OnClickCCPA", &ShowOnlyUSDandQA::OnClickCCPA);
}

// This only switches objects on. Those that must stay hidden from other players have to start
// inactive in the scene.
void ShowOnlyUSDandQA::OnShown() {
    if (!DoNotSellOfferApplies()) return;
    for (const Ref<GameObject>& object : objectsToShow) {
        if (!CCPA::isMinor()) object->SetActive(true);
    }
}

void ShowOnlyUSDandQA::OnClickCCPA() {
    Log::Info("{} - OnClick", Owner().Name());
    MarrowframeworkCheats::OpenCCPAPopup();
}

void SetPrivacyPreferences::Describe(Schema<SetPrivacyPreferences>& s) {
    s.Action("EnableGDPRTracking", &SetPrivacyPreferences::EnableGDPRTracking);
    s.Action("DisableGDPRTracking", &SetPrivacyPreferences::DisableGDPRTracking);
    s.Action("EnableCCPATracking", &SetPrivacyPreferences::EnableCCPATracking);
    s.Action("DisableCCPATracking", &SetPrivacyPreferences::DisableCCPATracking);
}

// The argument is an opt-out, so enabling passes false.
void SetPrivacyPreferences::EnableGDPRTracking() {
    CCPA::GDPROptOut(false);
}

void SetPrivacyPreferences::DisableGDPRTracking() {
    CCPA::GDPROptOut(true);
}
