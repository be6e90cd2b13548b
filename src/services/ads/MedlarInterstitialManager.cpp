/*
 * Keeps an interstitial ready by loading the next one whenever the last is closed. The first is
 * created when `MedlarAds` announces that the service has started; later loads reuse the same ad
 * object. A failed load is tried again after a wait that doubles until a load succeeds. The ad's
 * events are logged and passed on as events of this manager.
 */
#include "services/ads/MedlarInterstitialManager.h"

#include "core/keys/KeysFile.h"
#include "engine/base/NumberText.h"
#include "services/ads/MedlarAds.h"

void MedlarInterstitialManager::OnCreate() {
    // Records the screen orientation that `RestoreOrientation` puts back after an ad; without it a
    // default value would be set.
    AdsServiceBase::OnCreate();
    ListenWhileShown(*MedlarAds::OnMedlarInitialized, &MedlarInterstitialManager::Load);
}

// The ad's listeners last only until the component is hidden, so they are added again here. On the
// first showing there may be no ad yet.
void MedlarInterstitialManager::OnShown() {
    if (interstitialAd) ListenToAd();
}

void MedlarInterstitialManager::ListenToAd() {
    ListenUntilHidden(interstitialAd->onLoaded, &MedlarInterstitialManager::OnLoaded);
    ListenUntilHidden(interstitialAd->onLoadFailed, &MedlarInterstitialManager::OnLoadFailed);
    ListenUntilHidden(interstitialAd->onDisplayed, &MedlarInterstitialManager::OnDisplayed);
    ListenUntilHidden(interstitialAd->onClicked, &MedlarInterstitialManager::OnClicked);
    ListenUntilHidden(interstitialAd->onClosed, &MedlarInterstitialManager::OnClosed);
}

void MedlarInterstitialManager::Load() {
    interstitialAd =
        Service<MediationSdk>().CreateInterstitial(MarrowFramework::KeysFile::Medlar_Interstitial_AdUnit_Android);
    // Comes before the request, so that its result finds the listeners in place.
    ListenToAd();
    interstitialAd->Load();
}

void MedlarInterstitialManager::LoadInterstitial() {
    Log::Info("{}, LoadInterstitial", Owner().Name());
    if (interstitialAd) interstitialAd->Load();
}

void MedlarInterstitialManager::ShowInterstitial(const std::string& placement) {
    // The cap is only logged; whether the ad is shown depends on `IsReady` alone.
    const bool capped = Service<MediationSdk>().IsPlacementCapped(AdFormat::Interstitial, placement);
    Log::Info("Interstitial is ready: {} and Interstitial placement is capped: {}  ShowInsterstitial",
              NumberText::FromBool(IsReady()), NumberText::FromBool(capped));
    if (IsReady()) interstitialAd->Show(placement);
}

void MedlarInterstitialManager::OnLoaded() {
    Log::Info("[MedlarInterstitialManager] : loaded");
    // The next series of failures starts again with the shortest wait.
    timeoutInterstitial = 1;
    onInterstitialLoaded.Raise();
}

void MedlarInterstitialManager::OnLoadFailed(const AdError& error) {
    Log::Error("[MedlarInterstitialManager] : {} {}", error.code, error.description);
    // The event also reports a load that failed: false means that no ad was shown, true comes from
    // `OnClosed`.
    onInterstitialClosed.Raise(false);
    RestoreOrientation();
    StartRoutine(TryLoadInterstitial());
}

Routine MedlarInterstitialManager::TryLoadInterstitial() {
    // From 1 the waits are 2, 4, 8 seconds and so on. Each new failure starts this routine again,
    // which keeps the tries going.
    timeoutInterstitial *= 2;
    co_await Seconds{timeoutInterstitial};
    LoadInterstitial();
}

void MedlarInterstitialManager::OnDisplayed() const {
    Log::Info("InterstitialAdShowSucceededEvent");
    onInterstitialOpened.Raise();
}

void MedlarInterstitialManager::OnClicked() const {
    Log::Info("InterstitialAdClickedEvent");
    onInterstitialClicEvent.Raise();
}

void MedlarInterstitialManager::OnClosed() {
    Log::Info("InterstitialAdClosedEvent");
    // Requested before the listeners hear of the closing, so the next ad is already on its way
    // when they run.
    LoadInterstitial();
    onInterstitialClosed.Raise(true);
    RestoreOrientation();
}
