#pragma once

#include "device/ads/AdTypes.h"
#include "engine/scene/Component.h"

class MedlarBannerManager;
class MedlarInterstitialManager;
class MedlarRewardedVideoManager;

/// Starts the ad service, for as many tries as it takes, tells it the player's privacy status, makes a manager for each
/// format and reports what each impression earns.
class MedlarAds : public Component {
public:
    /// `Initialized` turns true after the handlers have run.
    static inline PerApp<Event<>> OnMedlarInitialized;

    static bool Initialized() { return *initialized; }
    static void CreateSegment(int level);
    /// For a tester's device: lets `OpenTestSuite` open it.
    static void EnableTestSuite();
    static void OpenTestSuite();

    /// Does nothing once the service has started.
    void Init(std::vector<AdFormat> enabledFormats);

    /// Each is empty unless its format is enabled.
    Ref<::MedlarRewardedVideoManager> MedlarRewardedVideoManager() const { return rewarded; }
    Ref<::MedlarInterstitialManager> MedlarInterstitialManager() const { return interstitial; }
    Ref<::MedlarBannerManager> MedlarBannerManager() const { return banner; }

    void OnCreate() override;
    void OnAppPause(bool pause) override;

private:
    void Initialize();
    void AddManager(AdFormat format);
    void MedlarOnInitSuccess(const std::string& configuration);
    void MedlarOnInitFailed(const AdError& error);
    Routine Retry();

    static inline PerApp<bool> initialized;

    Ref<::MedlarRewardedVideoManager> rewarded;
    Ref<::MedlarInterstitialManager> interstitial;
    Ref<::MedlarBannerManager> banner;
    std::string appKey;
    std::vector<AdFormat> formats;
    /// Seconds; doubled before each retry.
    float timeout = 1;
};
