#pragma once

#include "device/ads/MediationSdk.h"

/// The stand-in, whose every ad is for kelp soda. A test steers it by these calls:
///
/// | call | `Fail` | `Cancel` |
/// |---|---|---|
/// | "Ads.Init", "Ads.LoadInterstitial", "Ads.LoadBanner" | the failure event | the same |
/// | "Ads.LoadRewarded" | no video is available | the same |
/// | "Ads.ShowRewarded" | it cannot be shown | it opens and is closed at once, unrewarded |
/// | "Ads.ShowInterstitial" | it closes without having opened | the same |
/// | "Ads.Uncapped" | every placement is capped | the same |
class LocalMediationSdk final : public MediationSdk {
public:
    LocalMediationSdk();

    void Init(const std::string& appKey, std::span<const AdFormat> formats) override;
    void SetMetaData(std::string_view key, std::string_view value) override;
    void SetConsent(bool consent) override;
    void SetSegment(const AdSegment& segment) override;
    void SetUserId(std::string_view id) override;
    void SetClientSideCallbacks(bool on) override;
    void SetPaused(bool paused) override;
    void LaunchTestSuite() override;
    bool IsPlacementCapped(AdFormat format, const std::string& placementName) const override;

    RewardedAds& Rewarded() override { return *rewarded; }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& adUnitId, const BannerSetup& setup) override;

    bool HasStarted() const { return started; }
    void ReportImpression(std::string adUnit, std::string placementName);

private:
    std::unique_ptr<RewardedAds> rewarded;
    bool started = false;
    int impressions = 0;
};
