/*
 * Offers the general tester commands: Define ties an id, a caption and parameter names to each
 * static method. The methods check or complete their text input and pass the work on, mainly to
 * CheatsManager and the popup stack, and keep no state of their own. The two privacy popups lead
 * to SetGDPRTracking or SetCCPATracking, and opting out there ends in the dialog of QuitApp.
 */
#include "cheats/server/MarrowframeworkCheats.h"

#include "cheats/server/CheatsManager.h"
#include "core/hub/Marrow.h"
#include "core/privacy/CCPA.h"
#include "device/NativeDialogs.h"
#include "device/Settings.h"
#include "engine/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "engine/text/localization/Localization.h"
#include "promo/codes/PasswordController.h"
#include "qa/debug/PointerInput.h"
#include "services/ads/MedlarAds.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

const ContentName kCcpaHeading{"string", "CCPA_Heading"};
const ContentName kCcpaBody{"string", "CCPA_Body"};
const ContentName kGdprHeading{"string", "GDPR_Heading"};
const ContentName kGdprBody{"string", "GDPR_Body"};
const ContentName kOptOut{"string", "GDPR_OptOut"};
const ContentName kReturn{"string", "GDPR_Return"};
const ContentName kClosingApp{"string", "Closing_App"};
const ContentName kOk{"string", "GenericOk"};
const ContentName kLanguagePanel{"asset", "Debug/LocalizationTest"};

constexpr std::size_t kKeyLength = 6;

/// Six characters that read as a whole number, a sign included.
bool IsKey(const std::string& key) {
    // "123456" and "-12345" pass; "12345" fails on its length and "12a456" on its content. The key
    // stays text, so leading zeros reach the server.
    return key.size() == kKeyLength && NumberText::ParseInt(key).has_value();
}

void Refuse(const std::string& text) {
    Service<NativeDialogs>().ShowToast(text);
    Log::Error("{}", text);
}

}  // namespace

CheatClass MarrowframeworkCheats::Define() {
    // For methods with arguments, the names in the last braces stand in the order of the C++
    // parameters, so the two lists have to change together.
    return CheatClassBuilder("MarrowframeworkCheats", {"9D99A232-12D2-4E5C-B411-698E98A24CE7",
                                                       "Contains the cheats for any Marrowframework based game"})
        .Method({"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", "ñVaultKeysX: Snapshots, GodMode...", true}, "ShowCheatsPopup",
                &ShowCheatsPopup)
        .Method({"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", true}, "RunCheat", &RunCheat,
                {"cheat", "parameter"})
        .Method({"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", true}, "SubscribeUser",
                &SubscribeUser, {"email"})
        .Method({"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", true}, "VerifyUser",
                &VerifyUser, {"key"})
        .Method({"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", true}, "DownloadSnapshot",
                &DownloadSnapshot, {"key"})
        .Method({"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F", "Show touch points in screen. Param: With cross = true", true},
                "ToggleTouchOverlay", &ToggleTouchOverlay, {"withCross"})
        .Method({"4ED13DC3-8578-436B-B207-66BEDFF9606B", "Open CCPA Popup", true}, "OpenCCPAPopup", &OpenCCPAPopup)
        .Method({"F306C6F4-969E-459F-86F0-293556639FA0", "Open GDPR Popup", true}, "OpenGDPRPopup", &OpenGDPRPopup)
        .Method({"0A97D69C-45AB-4A94-AEA8-93023DA4ACBC", "Open Bramwell TestSuite", true}, "OpenAdTestSuite",
                &OpenAdTestSuite)
        .Method({"5B1E7C3A-2F64-4D8B-9A0E-C6D4F2B81E37", "Open the language test panel", true}, "OpenLocalizationTest",
                &OpenLocalizationTest);
}

void MarrowframeworkCheats::ShowCheatsPopup() {
    // Closing comes first, because afterwards it would shut the cheats popup as well.
    if (const Ref<PopupNavigationController> stack = Marrow::PopUp()) stack->CloseAll();
    if (const Ref<CheatsManager> manager = Marrow::CheatsManager()) manager->ShowCheatsMenu();
}

void MarrowframeworkCheats::RunCheat(std::string cheat, std::string parameter) {
    // No failure callback is given, so a redeem that fails shows up only in the log.
    CheatsManager::RequestRedeem(cheat, parameter);
}

void MarrowframeworkCheats::SubscribeUser(std::string email) {
    std::string address = Strings::ToLower(email);
    // A bare name is completed from the settings: "QA7" becomes "qa7@" followed by the configured
    // domain. The check below sees the completed address, so a name that gives no valid one is
    // refused with the full text shown.
    if (!Strings::Contains(address, "@")) address += "@" + Service<Settings>().Text("cheatsMailDomain");
    // The false keeps the messaging token check on; only the dialog in SubscribeTester turns it
    // off.
    if (IsValidEmail(address)) return CheatsManager::SubscribeTester(address, false);
    Service<NativeDialogs>().ShowToast("EnrolDevice: Not subscribed (Invalid email address: " + address + ")");
    Log::Error("ñEnrolDevice - Invalid email address: {}", address);
}

void MarrowframeworkCheats::VerifyUser(std::string key) {
    // Both callbacks are empty, which Run skips, so the tester learns the result from the toast
    // alone.
    if (IsKey(key)) return CheatsManager::VerifyMe(key, {}, {});
    Refuse("VerifyUser - Invalid key: " + key);
}

void MarrowframeworkCheats::DownloadSnapshot(std::string key) {
    if (!IsKey(key)) return Refuse("DownloadSnapshot - Invalid key: " + key);
    CheatsManager::DownloadSnapshot(key);
}

void MarrowframeworkCheats::ToggleTouchOverlay(bool withCross) {
    // Each call flips the overlay, so the same command shows and hides it.
    PointerInput::SetActive(!PointerInput::IsShown(), withCross);
}

void MarrowframeworkCheats::OpenCCPAPopup() {
    // Opting out passes false, which records the opt-out and leads to closing the app. Returning
    // passes true, which clears an earlier opt-out instead of leaving the choice as it was.
    Service<NativeDialogs>().Show({Localized(kCcpaHeading),
                                   Localized(kCcpaBody),
                                   {Localized(kOptOut), [] { SetCCPATracking(false); }},
                                   NativeDialog::Choice{Localized(kReturn), [] { SetCCPATracking(true); }}});
}

void MarrowframeworkCheats::OpenGDPRPopup() {
    Service<NativeDialogs>().Show({Localized(kGdprHeading),
                                   Localized(kGdprBody),
                                   {Localized(kOptOut), [] { SetGDPRTracking(false); }},
                                   NativeDialog::Choice{Localized(kReturn), [] { SetGDPRTracking(true); }}});
}

void MarrowframeworkCheats::OpenAdTestSuite() {
    MedlarAds::OpenTestSuite();
}

void MarrowframeworkCheats::OpenLocalizationTest() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    const Ref<GameObject> panel = Assets().Load<GameObject>(kLanguagePanel);
    // Both are checked before the stack is closed, so a missing panel leaves the open popups
    // alone.
    if (!stack || !panel) return Log::Warning("There is no popup canvas for the language panel");
    stack->CloseAll();
    // Closing the panel hides it, so the one opened before is shown again.
    if (const Ref<GameObject> shown = stack->Owner().Find(panel->Name() + "(Clone)")) return shown->SetActive(true);
    // Placed under the stack's owner, where the search above looks. It finds the copy by the
    // asset's name with "(Clone)" added, so renaming the copy would produce a second panel on the
    // next call.
    Instantiate(panel, Ref<GameObject>(&stack->Owner()));
}

bool MarrowframeworkCheats::IsValidEmail(std::string_view text) {
    return PasswordController::IsValidEmail(text);
}

void MarrowframeworkCheats::SetGDPRTracking(bool value) {
    // The value says whether tracking is allowed, while the call takes the opt-out, hence the
    // negation: false here means opted out.
    CCPA::GDPROptOut(!value);
    if (!value) QuitApp();
}

void MarrowframeworkCheats::SetCCPATracking(bool value) {
    CCPA::CCPAOptOut(!value);
    if (!value) QuitApp();
}

void MarrowframeworkCheats::QuitApp() {
    // The app ends only when the button is pressed; until then it keeps running behind the dialog.
    Service<NativeDialogs>().Show({"", Localized(kClosingApp), {Localized(kOk), [] { App::Quit(); }}});
}
