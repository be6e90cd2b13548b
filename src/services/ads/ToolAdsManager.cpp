/*
 * Stands between the game and the managers of the ad formats: it keeps the callers' callbacks,
 * starts the requests and runs the callbacks when the managers raise their events. `Init`
 * subscribes at once if the ad service is ready, or else when it reports that it is, and
 * `OnHidden` undoes this. Video results, including those for videos that could not be shown, pass
 * through `OnVideoHasFinished`. Offerwall credit goes out with `Paid` attached, so the listener
 * decides which variable receives it. The managers are looked up at each use and may be missing.
 */
#include "services/ads/ToolAdsManager.h"

#include "core/time/NTimeManager.h"
#include "save/SaveManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MedlarAds.h"
#include "services/ads/MedlarBannerManager.h"
#include "services/ads/MedlarInterstitialManager.h"
#include "services/ads/MedlarRewardedVideoManager.h"
#include "services/ads/QuillonOfferwall.h"
#include "services/analytics/MWAnalyticsAdapter.h"
#include "services/backend/CorbelManager.h"

namespace {

constexpr int kSegmentLevelAfterVideo = 2;

/// Empty when there is no ads manager, or the format is not enabled.
template <class Manager>
Ref<Manager> ManagerOf(Ref<AdsManager> ads, Ref<Manager> (MedlarAds::*format)() const) {
    return ads && ads->MedlarAd() ? (*ads->MedlarAd().*format)() : nullptr;
}

/// Clearing comes second, so a callback that asks for another load does not hear of that one's failure too.
template <class... Args>
void RunThenClear(Callback<Args...>& callback, Args... args) {
    callback(args...);
    callback = {};
}

// An error outranks `completed`. A video with an error is sent as "Error" and "-1", a finished one
// as "Completed" and "1", and one that ended without reward or error as "Cancelled" and "0".
void ReportVideo(const std::string& placementName, bool completed, const std::optional<AdError>& error) {
    const char* status = completed ? "Completed" : "Cancelled";
    const char* statusId = completed ? "1" : "0";
    CorbelManager::SendEvents("AdPlacement_Video", {{"PlacementName", placementName},
                                                    {"Error", error ? error->description : "0"},
                                                    {"Status", error ? "Error" : status},
                                                    {"StatusID", error ? "-1" : statusId}});
}

}  // namespace

void ToolAdsManager::Describe(Schema<ToolAdsManager>& s) {
    s.Field("_adsManager", &ToolAdsManager::_adsManager);
    s.Field("loaderObject", &ToolAdsManager::loaderObject);
    s.Field("_offerwallManager", &ToolAdsManager::_offerwallManager);
}

// Null when the format is not there, and fetched anew each time, so callers test the result before
// using it.
Ref<MedlarRewardedVideoManager> ToolAdsManager::Rewarded() const {
    return ManagerOf(_adsManager, &MedlarAds::MedlarRewardedVideoManager);
}

Ref<MedlarInterstitialManager> ToolAdsManager::Interstitial() const {
    return ManagerOf(_adsManager, &MedlarAds::MedlarInterstitialManager);
}

Ref<MedlarBannerManager> ToolAdsManager::Banner() const {
    return ManagerOf(_adsManager, &MedlarAds::MedlarBannerManager);
}

void ToolAdsManager::Init() {
    // Removing first keeps a repeated `Init` from adding a second handler. The offerwall's credit
    // handler below is treated the same way, as there a double would pay twice.
    MedlarAds::OnMedlarInitialized->RemoveAll(this);
    MedlarAds::OnMedlarInitialized->Add(this, &ToolAdsManager::LoadMedlarEvents);
    // The service may answer between the scene's creation and the hub's start.
    if (MedlarAds::Initialized()) LoadMedlarEvents();
    if (_offerwallManager) {
        _offerwallManager->onOfferwallCreditAvaible.RemoveAll(this);
        _offerwallManager->onOfferwallCreditAvaible.Add(this, &ToolAdsManager::OnOfferwallCreditReceived);
    }
}

void ToolAdsManager::LoadMedlarEvents() {
    // `Init` and the initialization event can both lead here, and a second pass would double the
    // handlers. Without an ads manager the flag stays false, so a later call can still subscribe.
    if (itsSubscribed || !_adsManager) return;
    if (const auto rewarded = Rewarded()) {
        rewarded->onAdAvaible.Add(this, &ToolAdsManager::OnAdStatusChanged);
        rewarded->onVideoAdHasEnded.Add(this, &ToolAdsManager::OnVideoHasFinished);
    }
    if (const auto interstitial = Interstitial()) {
        interstitial->onInterstitialClicEvent.Add(this, &ToolAdsManager::OnInterstitialClicked);
        interstitial->onInterstitialOpened.Add(this, &ToolAdsManager::OnInterstitialShowed);
        interstitial->onInterstitialLoaded.Add(this, &ToolAdsManager::OnInterstitialLoaded);
        interstitial->onInterstitialClosed.Add(this, &ToolAdsManager::OnInterstitialClosed);
    }
    // Set even if one of the formats is missing, so `ShowVideoAd` tests for the rewarded manager
    // as well.
    itsSubscribed = true;
    isShowingAds = false;
}

void ToolAdsManager::OnHidden() {
    // Only this object's handlers are removed, so other listeners of the same events keep theirs.
    MedlarAds::OnMedlarInitialized->RemoveAll(this);
    if (const auto rewarded = Rewarded()) {
        rewarded->onAdAvaible.RemoveAll(this);
        rewarded->onVideoAdHasEnded.RemoveAll(this);
    }
    if (const auto interstitial = Interstitial()) {
        interstitial->onInterstitialClicEvent.RemoveAll(this);
        interstitial->onInterstitialOpened.RemoveAll(this);
        interstitial->onInterstitialLoaded.RemoveAll(this);
        interstitial->onInterstitialClosed.RemoveAll(this);
    }
    itsSubscribed = false;
    isShowingAds = false;
    if (_offerwallManager) {
        _offerwallManager->onOfferwallCreditAvaible.RemoveAll(this);
        _offerwallManager->onOfferwallLoadedS.RemoveAll(this);
    }
}

void ToolAdsManager::ShowVideoAd(VideoCallback callback, const std::string& placementName) {
    // Stored before anything else, since the result may come inside this call. During a running
    // video this replaces the earlier caller's callback, and the manager then ignores the second
    // request.
    _videoEndCallback = std::move(callback);
    isShowingAds = true;
    // Marks the time of the request, so it also moves when no video turns out to be ready.
    if (_adsManager) SaveManager::SetGlobalVar("LastVideoAdShown", NTimeManager::CurrentTime());
    // Without the subscription a result would never be heard, so the unsuccessful one is given
    // right here.
    if (!itsSubscribed || !Rewarded())
        return OnVideoHasFinished({}, false, MedlarRewardedVideoManager::kAdNotReady, {});
    // Has to come before the request: with no ad ready, the result arrives inside
    // `ShowRewardedVideo` and hides the loader, and the reverse order would leave it on screen.
    if (loaderObject) loaderObject->SetActive(true);
    Rewarded()->ShowRewardedVideo(placementName);
}

void ToolAdsManager::OnVideoHasFinished(const AdPlacement& placement, bool completed, const std::string& placementName,
                                        const std::optional<AdError>& error) {
    // When the service answers with its default placement, the caller gets the name that was asked
    // for. Other names are passed on as the service gave them.
    const bool isDefault = placement.placementName == AdPlacement::kDefaultName;
    const PlacementReward reward{isDefault ? placementName : placement.placementName, placement.rewardName,
                                 placement.rewardAmount};
    Log::Info("Marrow OnVideoHasFinished");
    if (loaderObject) loaderObject->SetActive(false);
    ReportVideo(reward.PlacementName, completed, error);

    // This request is closed first, as its callback may make the next.
    isShowingAds = false;
    const VideoCallback callback = std::exchange(_videoEndCallback, {});
    RunGuarded("the callback of a video", [&] { callback(reward, completed); });

    // Runs for cancelled and failed videos too, and after the callback, whereas "AdWatched" is
    // sent only for a completed one.
    MedlarAds::CreateSegment(kSegmentLevelAfterVideo);
    if (completed) MWAnalyticsAdapter::SendEvent("AdWatched", {{"placement", reward.PlacementName}});
}

void ToolAdsManager::OnAdStatusChanged(bool status) {
    onVideoAdAvaible.Raise(status);
}

bool ToolAdsManager::IsAdAvaible() const {
    return Rewarded() && Rewarded()->AdReady();
}

// Asks the ad service directly, so it needs neither the ads manager nor a loaded video.
int ToolAdsManager::GetRewardVideoAd(const std::string& placementName) const {
    const std::optional<AdPlacement> placement = Service<MediationSdk>().Rewarded().FindPlacement(placementName);
    return placement ? placement->rewardAmount : -1;
}

// True while the placement is not capped. It does not tell whether a video is ready; `IsAdAvaible`
// does.
bool ToolAdsManager::IsAdCappedAvailable(const std::string& placementName) const {
    return !Service<MediationSdk>().IsPlacementCapped(AdFormat::Rewarded, placementName);
}

void ToolAdsManager::LoadInterstitial(Callback<> OnLoaded, Callback<> OnShow, Callback<bool> OnClose) {
    if (!_adsManager) return;
    // Returning here leaves the callbacks of an earlier request in place and never runs the new
    // ones.
    if (!MedlarAds::Initialized()) return Log::Error("Ads Manager is not initialized yet");
    _onInterstitialLoadedCallback = std::move(OnLoaded);
    _onInterstitialShowedCallback = std::move(OnShow);
    _onInterstitialClosedCallback = std::move(OnClose);
    if (const auto interstitial = Interstitial()) interstitial->LoadInterstitial();
}

void ToolAdsManager::ShowInterstitial(Callback<bool> callback, const std::string& placement) {
    _onInterstitialClosedCallback = std::move(callback);
    const auto interstitial = Interstitial();
    if (!interstitial) return;
    // `ShowInterstitial` attaches the callback to the event itself, so it hears every close until
    // the next call. Clearing drops the callback of the call before, and also this object's own
    // handler, which would run the same callback a second time for one close.
    interstitial->onInterstitialClosed.Clear();
    interstitial->onInterstitialClosed.Add(_onInterstitialClosedCallback);
    interstitial->ShowInterstitial(placement);
}

// Stricter than `IsInterstitialReady`, which does not look at whether the ad service is
// initialized.
bool ToolAdsManager::IsInterstitialAvaible() const {
    if (!_adsManager) return false;
    if (MedlarAds::Initialized()) return IsInterstitialReady();
    Log::Info("Medlarad is not Initialized yet");
    return false;
}

bool ToolAdsManager::IsInterstitialReady() const {
    return Interstitial() && Interstitial()->IsReady();
}

// `ShowInterstitial` shows a capped placement all the same, so callers that respect the cap must
// ask here first.
bool ToolAdsManager::IsInterstitialPlacementCapped(const std::string& placementName) const {
    return Service<MediationSdk>().IsPlacementCapped(AdFormat::Interstitial, placementName);
}

// Lasts for one click: `OnInterstitialClicked` clears the action after running it, so it must be
// set again for the next.
void ToolAdsManager::SetInterstitialClickAction(Callback<> onClickCallback) {
    _onIntertitialClickCallback = std::move(onClickCallback);
}

// Interstitials keep loading on their own after each close. Only the first load after
// `LoadInterstitial` runs its callback.
void ToolAdsManager::OnInterstitialLoaded() {
    RunThenClear(_onInterstitialLoadedCallback);
}

void ToolAdsManager::OnInterstitialShowed() {
    RunThenClear(_onInterstitialShowedCallback);
}

void ToolAdsManager::OnInterstitialClicked() {
    RunThenClear(_onIntertitialClickCallback);
}

// `closed` is false when a load failed, so a caller waiting for the close is also released if no
// ad ever came.
void ToolAdsManager::OnInterstitialClosed(bool closed) {
    RunThenClear(_onInterstitialClosedCallback, closed);
}

void ToolAdsManager::LoadBanner(const BannerSetup& setup, Callback<> OnBannerLoaded, Callback<> OnBannerClicked) {
    const auto banner = Banner();
    // With no banner manager the callbacks are dropped without being run.
    if (!banner) return;
    banner->Configure(setup);
    banner->Load();
    banner->OnBannerLoaded = std::move(OnBannerLoaded);
    banner->OnBannerClicked = std::move(OnBannerClicked);
}

void ToolAdsManager::ShowBanner() {
    if (const auto banner = Banner()) banner->ShowBanner();
}

void ToolAdsManager::HideBanner() {
    if (const auto banner = Banner()) banner->HideBanner();
}

void ToolAdsManager::DestroyBanner() {
    if (const auto banner = Banner()) banner->DestroyBanner();
}

void ToolAdsManager::ToggleAutoRefresh(bool toggle) {
    if (const auto banner = Banner()) toggle ? banner->ResumeAutoRefresh() : banner->PauseAutoRefresh();
}

void ToolAdsManager::ShowOfferwall(Callback<> callback) {
    onOfferwallLoadedS = std::move(callback);
    if (!_offerwallManager || !_adsManager) return;
    // Keeps a single handler however often the offerwall is opened. Otherwise one answer after the
    // second opening would run the callback twice.
    _offerwallManager->onOfferwallLoadedS.RemoveAll(this);
    _offerwallManager->onOfferwallLoadedS.Add(this, &ToolAdsManager::OnOfferwallOpen);
    _offerwallManager->ShowOfferwall();
}

void ToolAdsManager::OnOfferwallOpen() {
    // The callback is optional, hence the test. It is not cleared afterwards, and stays until the
    // next `ShowOfferwall` replaces it.
    if (onOfferwallLoadedS) onOfferwallLoadedS();
}

void ToolAdsManager::OnOfferwallCreditReceived(int ammount) {
    // Zero and negative amounts stop here. Nothing is added to a variable until a listener calls
    // the callback it is given.
    if (ammount > 0) onOfferwallCreditAvaible.Raise({this, &ToolAdsManager::Paid}, ammount);
}

// Must be called once per credit, as each call reports and adds again. A variable at 120 with an
// amount of 30 ends at 150; with a null variable the 30 are reported but added nowhere.
void ToolAdsManager::Paid(VariableBase* currency, int amount) {
    CorbelManager::SendEvents("Ad_Offerwall", {{"RewardAmount", amount}});
    if (currency) currency->SetValue(currency->GetValue<int>() + amount);
}
