/*
 * Runs the life of the mediation service, from its start to the reports on each impression. `Init`
 * stores the key and formats, starts the service and lets `Initialize` add the format managers and
 * send the privacy settings. The service answers through events: success is passed on through
 * `OnMedlarInitialized`, on which the interstitial manager loads its first ad, and failure leads
 * to another try after a growing wait. Whether the service has started is shared by the whole app,
 * not kept per component.
 */
#include "services/ads/MedlarAds.h"

#include "cheats/server/CheatsManager.h"
#include "core/keys/KeysFile.h"
#include "core/privacy/CCPA.h"
#include "core/utils/CheatUses.h"
#include "device/AttributionSdk.h"
#include "device/NativeDialogs.h"
#include "device/Preferences.h"
#include "save/SaveManager.h"
#include "services/ads/AdPrivacy.h"
#include "services/ads/MedlarBannerManager.h"
#include "services/ads/MedlarInterstitialManager.h"
#include "services/ads/MedlarRewardedVideoManager.h"
#include "services/analytics/ConversionValueUpdater.h"
#include "services/analytics/MWAnalyticsAdapter.h"

namespace {

constexpr std::string_view kTestSuiteFlag = "is_test_suite";
// Stands in the segment for a player whose age is not stored.
constexpr int kAgeWhenUnasked = 99;

// Reports the same revenue to analytics and to the attribution service, then counts the ad towards
// the conversion value. It handles the impressions of all formats, which `adUnit` tells apart.
void ImpressionSuccessEventBramwellAnalytics(const AdImpression& data) {
    MWAnalyticsAdapter::TrackAdImpressionEvent(data.adNetwork, data.placement, data.adUnit, data.revenue,
                                               data.instanceName);
    Service<AttributionSdk>().TrackAdRevenue({.mediationPlatform = "Bramwell",
                                              .currency = "USD",
                                              .revenue = data.revenue,
                                              .adUnitId = data.instanceId,
                                              .adUnitName = data.instanceName,
                                              .impressionId = data.auctionId,
                                              .networkName = data.adNetwork,
                                              .placementName = data.placement,
                                              .adType = data.adUnit});
    ConversionValueUpdater::AdWatched();
}

void TellTester(const std::string& text) {
    Log::Info("{}", text);
    Service<NativeDialogs>().ShowToast(text);
}

void LogCheatUses() {
    CheatUses::Counts uses;
    // Called here for the counts it fills in, which are logged below; its result is not needed.
    CheatsManager::CheckTesterSubscription(uses);
    if (!Prefs().HasKey(CheatUses::kKey)) return Log::Info("OpenTestSuite: the playerpref CEMS dont exist");
    Log::Info("------------------");
    for (const auto& [cheat, count] : uses) Log::Info("The cheat \"{}\" has been redeemed {} time(s)", cheat, count);
    Log::Info("------------------");
}

}  // namespace

void MedlarAds::OnCreate() {
    MediationSdk& sdk = Service<MediationSdk>();
    ListenWhileShown(sdk.onInitFailed, &MedlarAds::MedlarOnInitFailed);
    ListenWhileShown(sdk.onInitSuccess, &MedlarAds::MedlarOnInitSuccess);
    ListenWhileShown(sdk.onImpression, ImpressionSuccessEventBramwellAnalytics);
}

void MedlarAds::OnAppPause(bool pause) {
    Service<MediationSdk>().SetPaused(pause);
}

void MedlarAds::Init(std::vector<AdFormat> enabledFormats) {
    // The flag is set only by a successful start, so a call made while the first is still pending
    // goes through the whole start again.
    if (*initialized) return;
#ifdef __ANDROID__
    appKey = MarrowFramework::KeysFile::Bramwell_AndroidNormal.Text();
#else
    appKey = MarrowFramework::KeysFile::Bramwell_IOSNormal.Text();
#endif
    // Kept in members, like the key, because `Retry` has to pass them again.
    formats = std::move(enabledFormats);
    Service<MediationSdk>().Init(appKey, formats);
    CheatUses::Counts uses;
    if (CheatsManager::CheckTesterSubscription(uses)) EnableTestSuite();
    Initialize();
}

// Runs once per `Init` and is not repeated by `Retry`, which only starts the service again; the
// managers and privacy settings from here stay as they are.
void MedlarAds::Initialize() {
    for (const AdFormat format : formats) AddManager(format);

    MediationSdk& sdk = Service<MediationSdk>();
    sdk.SetMetaData("Alder_MaxContentRating", "RATING_TEEN");
    if (CCPA::isMinor()) {
        AdPrivacy::DeclareMinor();
        CreateSegment(1);
    } else {
        AdPrivacy::DeclareAdult();
        CreateSegment(1);
        sdk.SetUserId(AdPrivacy::RandomUserId());
        Prefs().SetString("ADID", "");
    }
    sdk.SetClientSideCallbacks(true);
    sdk.SetMetaData("Larkspur_IS_CacheFlag", "IMAGE");
    // `rewarded` is empty unless that format is enabled, so the routine must not be started
    // unchecked.
    if (rewarded) StartRoutine(rewarded->CheckForBramwellAD());
}

// Reuses a manager that the object already has, so adding a format twice leaves one manager.
void MedlarAds::AddManager(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: rewarded = Owner().GetOrAddComponent<::MedlarRewardedVideoManager>(); break;
        case AdFormat::Interstitial: interstitial = Owner().GetOrAddComponent<::MedlarInterstitialManager>(); break;
        case AdFormat::Banner: banner = Owner().GetOrAddComponent<::MedlarBannerManager>(); break;
    }
}

// The group name follows `CCPA::isMinor`, while the age is read from the preferences by itself; a
// player without a stored age is sent as 99.
void MedlarAds::CreateSegment(int level) {
    const int age = Prefs().GetInt(CCPA::kPlayerAgeKey, kAgeWhenUnasked);
    Service<MediationSdk>().SetSegment({CCPA::isMinor() ? "minorUsers" : "adultUsers", level, age});
}

void MedlarAds::MedlarOnInitSuccess(const std::string& configuration) {
    Log::Info("[MedlarAds] : I got MedlarOnInitSuccess: {}", configuration);
    // Handlers run before the flag is set, so one that asks `Initialized` still gets false.
    OnMedlarInitialized->Raise();
    *initialized = true;
}

void MedlarAds::MedlarOnInitFailed(const AdError& error) {
    StartRoutine(Retry());
    Log::Error("[MedlarAds] : I got MedlarOnInitFailed: {}", error.description);
}

Routine MedlarAds::Retry() {
    // Doubled before the wait, so the tries follow after 2, 4, 8 seconds and so on.
    timeout *= 2;
    co_await Seconds{timeout};
    Service<MediationSdk>().Init(appKey, formats);
}

void MedlarAds::EnableTestSuite() {
    // `OpenTestSuite` reads this variable, while the service itself only sees the metadata below;
    // both are needed for the suite to open.
    SaveManager::SetGlobalVar(kTestSuiteFlag, true);
    Service<MediationSdk>().SetMetaData(kTestSuiteFlag, "enable");
}

// Opens the suite only when the tester flag is set and the service has started. Otherwise a toast
// names the missing condition, and without the flag the redeemed cheats are logged as well, to
// show why the device does not count as a tester's.
void MedlarAds::OpenTestSuite() {
    if (!SaveManager::GetGlobalVar(kTestSuiteFlag, false)) {
        TellTester("Bramwell isn't in debug mode");
        LogCheatUses();
    } else if (*initialized) {
        Service<MediationSdk>().LaunchTestSuite();
    } else {
        TellTester("Bramwell isn't initialized");
    }
}
