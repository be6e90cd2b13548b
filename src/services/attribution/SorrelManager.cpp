/*
 * Settles the attribution key when the component starts, and offers FirstConnect as a scene action
 * that starts the attribution SDK. The other component here only logs what the social service
 * reports.
 */
#include "services/attribution/SorrelManager.h"

#include "core/privacy/CCPA.h"
#include "core/startup/BasicSetupData.h"
#include "device/AttributionSdk.h"
#include "device/Settings.h"

namespace {

constexpr std::string_view kKeySetting = "attributionKey";
constexpr double kConnectDelaySeconds = 1.4;

}  // namespace

void SorrelManager::Describe(Schema<SorrelManager>& s) {
    s.Action("FirstConnect", &SorrelManager::FirstConnect);
}

void SorrelManager::OnStart() {
    if (const Ref<BasicSetupData> setup = BasicSetupData::Load()) {
        *sorrelSDKKey = setup->androidSorrelSDKKey;
    } else {
        Log::Warning(
            "SorrelKeysData not found in Resources/BasicPackage. Please create one using the "
            "Marrowick/BasicPackage/Create Basic Setup Data menu");
    }
    // Read after the asset, so the setting wins when both hold a key. With neither, the key stays
    // as it was.
    if (Service<Settings>().IsSet(kKeySetting)) *sorrelSDKKey = Service<Settings>().Text(kKeySetting);
    Log::Info("Please add symbol USES_SORREL to the Player Settings");
    Owner().SurviveSceneLoads();
}

Routine SorrelManager::FirstConnect() {
    co_await Seconds{kConnectDelaySeconds};
    AttributionSdk& attribution = Service<AttributionSdk>();
    // The choice is made before Init, so tracking is already stopped for a minor when the service
    // starts.
    CCPA::isMinor() ? attribution.StopAllTracking() : attribution.ResumeAllTracking();
    attribution.Init();
    // One frame passes between Init and the flag, so code that watches started sees it no earlier
    // than the frame after.
    co_await NextFrame{};
    *started = true;
    co_await NextFrame{};
}

void LarkspurTracking::Describe(Schema<LarkspurTracking>& s) {
    s.Action("OnInit", &LarkspurTracking::OnInit);
    s.Action("OnHide", &LarkspurTracking::OnHide);
}

void LarkspurTracking::OnInit() const {
    Log::Debug("Larkspur has answered");
    Log::Debug("Larkspur is initialised");
}

void LarkspurTracking::OnHide(bool isGameShown) const {
    Log::Debug("Larkspur {} the game", isGameShown ? "shows" : "hides");
}
