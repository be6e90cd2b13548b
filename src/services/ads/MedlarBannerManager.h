#pragma once

#include "device/ads/MediationSdk.h"
#include "services/ads/AdsServiceBase.h"

/// Holds one banner. Until one is loaded, the calls that control it do nothing.
class MedlarBannerManager : public AdsServiceBase {
public:
    /// Counts from the next `Load`.
    void Configure(BannerSetup newSetup) { setup = std::move(newSetup); }
    const BannerSetup& Setup() const { return setup; }
    /// Replaces the banner, if there is one.
    void Load();

    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void DestroyBanner();
    void PauseAutoRefresh();
    void ResumeAutoRefresh();

    void OnDestroyed() override { DestroyBanner(); }

    Callback<> OnBannerLoaded;
    Callback<> OnBannerClicked;

private:
    void OnHappening(BannerAd::Happening happening, const std::string& message) const;

    std::shared_ptr<BannerAd> bannerAd;
    BannerSetup setup;
};
