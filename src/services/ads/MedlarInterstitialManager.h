#pragma once

#include "device/ads/MediationSdk.h"
#include "services/ads/AdsServiceBase.h"

/// Keeps an interstitial loaded from the ad service's start on: it loads the next at each close, and retries failures.
class MedlarInterstitialManager : public AdsServiceBase {
public:
    /// Makes the ad and loads it.
    void Load();
    virtual void LoadInterstitial();
    /// Shows the ad if it is ready, even for a capped placement.
    virtual void ShowInterstitial(const std::string& placement);
    bool IsReady() const { return interstitialAd && interstitialAd->IsReady(); }

    void OnCreate() override;
    void OnShown() override;

    /// True after a showing, false after a failed load.
    Event<bool> onInterstitialClosed;
    Event<> onInterstitialLoaded;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClicEvent;

private:
    void ListenToAd();
    void OnLoaded();
    void OnLoadFailed(const AdError& error);
    void OnDisplayed() const;
    void OnClicked() const;
    void OnClosed();
    Routine TryLoadInterstitial();

    std::shared_ptr<InterstitialAd> interstitialAd;
    /// Seconds; doubled before each retry.
    float timeoutInterstitial = 1;
};
