/*
 * Links the device to a cheats server: it enrols or verifies the device, fetches a cheat by its
 * code and applies the bundle that comes back. A redeem passes through RequestRedeem,
 * OnSuccessNew, RedeemJSONCheats and AddCheatUses. The last updates the shared use counts, and
 * these decide whether the snapshot folders, index and periodic routine are opened. Init brings
 * the counts back from the preferences, so it has to run before they are relied on. Replies arrive
 * in static handlers, which look the manager up again when they need the instance.
 */
#include "cheats/server/CheatsManager.h"

#include <regex>

#include "cheats/framework/CheatMethodInfo.h"
#include "cheats/snapshots/SnapShot.h"
#include "core/hub/Marrow.h"
#include "core/utils/CsvReader.h"
#include "core/utils/GameVersion.h"
#include "device/DataFolder.h"
#include "device/DeviceFacts.h"
#include "device/NativeDialogs.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/Codec.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "services/backend/CorbelManager.h"
#include "services/http/HttpRequestCore.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kPopupName = "CheatsPopup";
constexpr std::string_view kIndexFile = "SHDB.txt";
// OpenSnapshotTools makes these folders and RemoveSnapshotFiles deletes them with their contents,
// both below the data folder. A name added here therefore takes part in both.
constexpr std::string_view kSnapshotFolders[] = {"SnapShotsToAdd", "SnapShots"};

void Toast(const std::string& text, ToastLength length = ToastLength::Short) {
    Service<NativeDialogs>().ShowToast(text, length);
}

const std::string& DeviceId() {
    return Service<DeviceFacts>().uniqueIdentifier;
}

std::string DeviceDescription() {
    const DeviceFacts& device = Service<DeviceFacts>();
    return device.model + " (" + device.name + ")";
}

const std::string& BundleName() {
    return Service<Settings>().Text("bundleName");
}

/// Nothing when the server's reply is no object of that record.
template <class T>
std::optional<T> ReadReply(const WebRequest& request) {
    // The object test turns away a null, an array and a bare number alike, so callers handle one
    // empty result for all of them.
    const Json json = Json::ParseOrNull(request.body);
    if (!json.IsObject()) return std::nullopt;
    return FromJson<T>(json);
}

void Run(const Callback<>& action) {
    if (action) action();
}

/// Sends nothing, as every client does, while the server's address is not set.
Ref<HttpRequestCore> Http() {
    return CheatsManager::Domain().empty() ? Ref<HttpRequestCore>() : HttpRequestCore::Instance();
}

}  // namespace

void CheatsManager::Response::Describe(Schema<Response>& s) {
    s.Field("success", &Response::success);
    s.Field("code", &Response::code);
    s.Field("message", &Response::message);
    s.Field("insertId", &Response::insertId);
}

void CheatsManager::Device::Describe(Schema<Device>& s) {
    s.Field("email", &Device::email);
    s.Field("description", &Device::description);
    s.Field("OS", &Device::OS);
    s.Field("resH", &Device::resH);
    s.Field("resW", &Device::resW);
    s.Field("framerate", &Device::framerate);
}

void CheatsManager::Describe(Schema<CheatsManager>& s) {
    s.Field("MenuToShow", &CheatsManager::MenuToShow);
    s.Field("buttonTemplate", &CheatsManager::buttonTemplate);
    s.Action("ShowCheatsMenu", &CheatsManager::ShowCheatsMenu);
}

const std::string& CheatsManager::Domain() {
    return Service<Settings>().Text("cheatsServer");
}

void CheatsManager::Init() {
    // The key holds a device id, not a flag: a value stored for another device does not show the
    // button here.
    if (Prefs().HasKey(kMenuKey) && Prefs().GetString(kMenuKey) == DeviceId()) ShowButtonInMenu();
    const std::optional<CheatUses::Counts> stored = CheatUses::Read();
    // When nothing can be read, the counts already in memory stay, and the unlock test below runs
    // on those.
    if (stored) *cheats = *stored;
    if (CheatUses::HoldsUnlockCode(*cheats)) {
        OpenSnapshotTools();
    } else if (stored) {
        // Counts that cannot be read do not prove the tools locked, so their files stay.
        RemoveSnapshotFiles();
    }
}

void CheatsManager::OpenSnapshotTools() {
    if (!*snapshotToolsOpen) {
        const std::filesystem::path& data = Service<DataFolder>().path;
        for (const std::string_view folder : kSnapshotFolders) {
            std::error_code error;
            std::filesystem::create_directories(data / folder, error);
            // Leaves before the flag is set, so a later call tries again and the routine does not
            // start without its folders. A folder that already exists is no error for
            // create_directories.
            if (error) return Log::Fault("The snapshot folder {} cannot be made: {}", folder, error.message());
        }
        *snapshotToolsOpen = OpenDatabase();
    }
    // The routine lives with this object, so a new game after a restore starts its own.
    if (*snapshotToolsOpen && !snapshotRoutine.IsRunning()) {
        snapshotRoutine = StartRoutine(SaveSnapshot(SnapShotType::time));
    }
}

void CheatsManager::RemoveSnapshotFiles() {
    *snapshotToolsOpen = false;
    // The index is closed before its file is deleted below.
    CloseDatabase();
    const std::filesystem::path& data = Service<DataFolder>().path;
    std::error_code error;
    for (const std::string_view folder : kSnapshotFolders) {
        // A folder that does not exist is no error for remove_all, so this can run at each start
        // on a device that never had the tools. A failure is logged and the remaining files are
        // still tried.
        std::filesystem::remove_all(data / folder, error);
        if (error) Log::Error("The snapshot folder {} cannot be removed: {}", folder, error.message());
    }
    std::filesystem::remove(data / kIndexFile, error);
    if (error) Log::Error("The snapshot index cannot be removed: {}", error.message());
}

void CheatsManager::ShowButtonInMenu() {
    // One button per manager: Init and other callers may ask again without adding a second copy.
    if (menu) return;
    if (!MenuToShow || !buttonTemplate) return Log::Warning("CheatsManager: no menu to show the cheats button in");
    menu = Instantiate(buttonTemplate, MenuToShow);
    // The button is expected on the first child of the template. Without a child the copy stays in
    // the menu with no tap bound to it.
    if (menu->ChildCount() == 0) return;
    if (const Ref<Button> button = menu->Child(0)->GetComponent<Button>()) {
        button->onClick.Add(this, &CheatsManager::ShowCheatsMenu);
    }
}

void CheatsManager::HideButtonMenu() {
    if (menu) menu->Destroy();
    // Emptied so that ShowButtonInMenu passes its first test and can make a new copy.
    menu = {};
}

void CheatsManager::ShowCheatsMenu() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    if (!stack) return;
    const Ref<ModalWithClosePopup> popup = stack->GetPopup<ModalWithClosePopup>(kPopupName);
    if (!popup) return Log::Error("CheatsManager: there is no popup {}", kPopupName);
    // Accepting and closing both just take the popup off the stack.
    popup->SetOnAccept(stack->PopCallback());
    popup->SetonClose(stack->PopCallback());
    stack->PushNavigationItem(popup);
}

void CheatsManager::TriggerResultNotification(const std::string& message) {
    OnResultNotifyCheatSystem->Raise(message);
}

// Registration and verification

void CheatsManager::SubscribeTester(const std::string& user, bool disableTokenCheck) {
    const Ref<CorbelManager> backend = Marrow::Corbel();
    const bool messaging = backend && backend->UsesMessaging();
    // The backend hands out no messaging token yet.
    const std::string token;
    // Without messaging the tester gets a notice and the enrolment still goes out. With messaging
    // but no token, nothing is sent until the dialog is answered: "Continue" calls this method
    // again with the check off, which goes straight to the request, and "Cancel" asks the backend
    // for a token and sends no enrolment.
    if (!disableTokenCheck) {
        if (!messaging) {
            Toast(
                "Cloud messaging is not initialised: cheats over push notifications are not available for this "
                "device");
        } else if (token.empty()) {
            Log::Error("The cloud-messaging token is invalid");
            Service<NativeDialogs>().Show(
                {"Invalid cloud-messaging token",
                 "Tap 'Cancel' to request a new token or 'Continue' to no use the remote cheats feature for this "
                 "device",
                 {"Continue", [user] { SubscribeTester(user, true); }},
                 NativeDialog::Choice{"Cancel", [] {
                                          // Looked up again at the tap, because the dialog is
                                          // answered later and the backend may be gone by then.
                                          if (const Ref<CorbelManager> corbel = Marrow::Corbel()) {
                                              corbel->GetCMToken(true);
                                          }
                                      }}});
            return;
        }
    }
    const Ref<HttpRequestCore> http = Http();
    if (!http) return;
    Log::Info("DUI: {}", DeviceId());
    Log::Info("Device Description: {}", DeviceDescription());
    const Screen& screen = Service<Screen>();
    http->HTTPPOST(Domain() + "/game/devices",
                   HttpFields{{"deviceUniqueIdentifier", DeviceId()},
                              {"deviceDescription", DeviceDescription()},
                              {"OS", "Android"},
                              {"mailAddress", user},
                              {"tokenCM", messaging ? token : ""},
                              {"bundleName", BundleName()},
                              {"resH", std::to_string(screen.Height())},
                              {"resW", std::to_string(screen.Width())},
                              {"framerate", std::to_string(screen.RefreshRate())}},
                   [](const WebRequest& request) { OnSusbcribedSuccess(request, {}, {}); });
}

void CheatsManager::OnSusbcribedSuccess(const WebRequest& request, Callback<> onSuccess, Callback<> onError) {
    // An unfinished request is ignored completely: neither callback runs for it.
    if (!request.IsDone()) return;
    const std::optional<Response> response = ReadReply<Response>(request);
    if (!response) {
        Log::Error("EnrolDevice: the reply cannot be read: {}", request.body);
        return Run(onError);
    }
    // Any value but 0 counts as accepted here and in OnVerifiedSuccess, while OnSuccessNew takes
    // only 1. A reply with success 2 would enrol the device but not deliver a cheat.
    if (response->success != 0) {
        Toast("EnrolDevice: " + response->message);
        Log::Info("{}", response->message);
        // CheckTesterSubscription and RequestRedeem read this mark from the preferences, so the
        // enrolment outlasts a restart.
        Prefs().SetInt(kSubscribedKey, 1);
        return Run(onSuccess);
    }
    Toast("EnrolDevice: Not subscribed (" + response->message + ")");
    Log::Info("Not subscribed ({})", response->message);
    Run(onError);
}

void CheatsManager::VerifyMe(const std::string& key, Callback<> onSuccess, Callback<> onError) {
    const Ref<HttpRequestCore> http = Http();
    if (!http) return;
    http->HTTPPOST(Domain() + "/game/verifyDevice",
                   HttpFields{{"deviceUniqueIdentifier", DeviceId()}, {"bundleName", BundleName()}, {"key", key}},
                   [onSuccess, onError](const WebRequest& request) { OnVerifiedSuccess(request, onSuccess, onError); });
}

// Works like OnSusbcribedSuccess but stores nothing: verifying does not mark the device as
// subscribed, so a caller that needs the result must use the callbacks.
void CheatsManager::OnVerifiedSuccess(const WebRequest& request, Callback<> onSuccess, Callback<> onError) {
    if (!request.IsDone()) return;
    const std::optional<Response> response = ReadReply<Response>(request);
    if (!response) {
        Log::Error("VerifyMe: the reply cannot be read: {}", request.body);
        return Run(onError);
    }
    if (response->success != 0) {
        Log::Info("Verified");
        Toast("Verified");
        return Run(onSuccess);
    }
    Toast("VerifyMeError: Not subscribed (" + response->message + ")");
    Log::Info("Not subscribed ({})", response->message);
    Run(onError);
}

bool CheatsManager::CheckTesterSubscription(CheatUses::Counts& counts) {
    // Emptied first, so the caller never keeps old counts when the key is missing and the method
    // returns early.
    counts = {};
    if (!Prefs().HasKey(CheatUses::kKey)) return false;
    counts = CheatUses::Read().value_or(CheatUses::Counts{});
    return CheatUses::HoldsUnlockCode(counts) && Prefs().GetInt(kSubscribedKey, 0) == 1;
}

// Redeeming

void CheatsManager::RequestRedeem(const std::string& cheat, const std::string& parameters, Callback<> onFailure) {
    // Percent-encoding leaves dots as they are, and ".." as a path segment means the parent:
    // "/game/redeem/.." would resolve to "/game/". These codes are therefore stopped before a
    // request is built.
    if (cheat.empty() || cheat == "." || cheat == "..") {
        Log::Error("The cheat code \"{}\" is refused", cheat);
        return Run(onFailure);
    }
    const Ref<HttpRequestCore> http = Http();
    if (!http) {
        Log::Warning("The cheat \"{}\" cannot be redeemed: no cheats server is set", cheat);
        return Run(onFailure);
    }
    HttpFields fields;
    // The device id goes along only after the server has accepted this device; other devices
    // redeem without it.
    if (Prefs().GetInt(kSubscribedKey, 0) == 1) fields.emplace_back("dui", DeviceId());
    fields.emplace_back("bundleName", BundleName());
    fields.emplace_back("version", GameVersion());
    // The number of earlier redeems of this code on this device. The count rises only after the
    // cheat has run, so the first request sends "0" and the second "1".
    fields.emplace_back("lrc", std::to_string(GetCheatUses(cheat)));
    if (!parameters.empty()) fields.emplace_back("params", parameters);
    // A slash in the code is encoded too, so "A/B" travels as "A%2FB" and stays one segment. The
    // lambda copies the code and the callback because the reply comes after this method has
    // returned.
    http->HTTPGET(Domain() + "/game/redeem/" + Strings::PercentEncode(cheat), fields,
                  [cheat, onFailure](const WebRequest& request) { OnSuccessNew(request, cheat, onFailure); });
}

void CheatsManager::OnSuccessNew(const WebRequest& request, const std::string& cheat, Callback<> onFailure) {
    // A failed transfer, an unreadable reply and a refusal by the server each end in onFailure, in
    // that order of testing.
    if (!request.Succeeded()) {
        Log::Error("Error: {}", request.error);
        return Run(onFailure);
    }
    std::optional<CheatDefinition::CheatResponse> response;
    try {
        response = CheatDefinition::CheatResponseParser::ParseData(request.body);
    } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): an unreadable reply counts as none, just below
    }
    if (!response) {
        Log::Error("MarrowCheats server response invalid: {}", request.body);
        return Run(onFailure);
    }
    if (response->success != 1) {
        Log::Error("Error : {}", request.body);
        return Run(onFailure);
    }
    Log::Info("Success");
    // From here on a cheat has arrived, so an exception is only logged and onFailure does not run.
    // Edits made before the exception stay, and the use is not counted.
    try {
        RedeemJSONCheats(response->bundle.json, cheat);
    } catch (const std::exception& error) {
        Log::Error("The cheat {} failed: {} ({})", cheat, error.what(), request.body);
    }
}

void CheatsManager::RedeemJSONCheats(const std::string& json, const std::string& cheat) {
    const CheatDefinition::cheat bundle = FromJson<CheatDefinition::cheat>(Json::Parse(json));
    Log::Info("Success");
    // Matches exactly one digit between the marks, from %%0%% to %%9%%. The search runs over the
    // raw text, so a placeholder is found in whichever field it stands, and one used twice is
    // listed twice.
    static const std::regex placeholder("%%[0-9]%%");
    std::vector<std::string> missing;
    for (auto match = std::sregex_iterator(json.begin(), json.end(), placeholder); match != std::sregex_iterator();
         ++match) {
        missing.push_back(match->str());
    }
    // Tested before anything is applied, so a cheat with a gap changes nothing. With %%0%% and
    // %%2%% left over, the text reads "Missing parameters: %%0%%,%%2%% in the cheat " and the
    // code.
    if (!missing.empty()) {
        const std::string text = "Missing parameters: " + Strings::Join(missing, ",") + " in the cheat " + cheat;
        Toast(text, ToastLength::Long);
        Log::Info("{}", text);
        return;
    }
    // The variables are set before the calls, so the methods run against the new values.
    SaveManager::VariablesAssimilation(bundle.Variables);
    for (const CheatMethodInvokeInfo& call : bundle.Methods) CheatMethodInvoker::Invoke(call);
    // A bundle without a code is applied in full but not counted.
    if (cheat.empty()) return;
    if (const Ref<CheatsManager> manager = Marrow::CheatsManager()) {
        manager->AddCheatUses(cheat);
    } else {
        Log::Error("There is no cheats manager to count the cheat {}", cheat);
    }
}

void CheatsManager::AddCheatUses(const std::string& name) {
    // A code not seen before starts at 0, so its first redeem gives 1.
    ++(*cheats)[name];
    // Tested after the increment, so redeeming the unlock code opens the tools at once, with no
    // restart.
    if (CheatUses::HoldsUnlockCode(*cheats)) OpenSnapshotTools();
    CheatUses::Write(*cheats);
}

int CheatsManager::GetCheatUses(const std::string& name) {
    // Searches instead of using the index operator, which would add an entry of 0 for each code
    // merely asked about.
    const auto found = cheats->find(name);
    return found != cheats->end() ? found->second : 0;
}

std::optional<std::vector<std::string>> CheatsManager::CleanParameters(const std::string& parameter,
                                                                       std::string& cleanParameter) {
    cleanParameter.clear();
    if (parameter.empty()) return std::nullopt;
    const std::vector<std::vector<std::string>> rows = CsvReader::Parse(parameter);
    // Text without rows gives an empty list, not nullopt, so a caller can tell it from an empty
    // parameter.
    std::vector<std::string> row = rows.empty() ? std::vector<std::string>{} : rows.front();
    // Trimmed before joining, so " a , b " gives the fields "a" and "b" and the clean text "a,b".
    // Rows after the first are dropped.
    for (std::string& field : row) field = std::string(Strings::Trim(field));
    cleanParameter = Strings::Join(row, ",");
    return row;
}
