#pragma once

#include <optional>
#include <span>

#include "device/ads/AdTypes.h"
#include "engine/object/Event.h"

/// The ad service's rewarded videos. It loads them by itself.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    virtual void Load() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show(const std::string& placementName) = 0;
    virtual std::optional<AdPlacement> FindPlacement(const std::string& placementName) const = 0;

    Event<> onAvailable;
    Event<> onOpened;
    /// The reward, if it is earned, may be told before or after the close.
    Event<> onClosed;
    Event<const AdPlacement&> onRewarded;
    Event<const AdError&> onShowFailed;
};

/// A full-screen ad with no reward. It must be loaded again after each showing.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placementName) = 0;

    Event<> onLoaded;
    Event<const AdError&> onLoadFailed;
    Event<> onDisplayed;
    Event<> onClicked;
    Event<> onClosed;
};

/// A strip along an edge of the screen.
class BannerAd {
public:
    enum class Happening {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Collapsed,
        LeftApplication,
        Expanded
    };

    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetAutoRefresh(bool on) = 0;
    /// Takes it off the screen. Call it before letting go of the banner.
    virtual void Destroy() = 0;

    /// With the message of a failure.
    Event<Happening, const std::string&> onHappening;
};

/// The service that picks and shows ads: `Service<MediationSdk>()`. Its events come on the main thread. Game code goes
/// through `ToolAdsManager`.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    /// Answers with `onInitSuccess` or `onInitFailed`. The key is a secret.
    virtual void Init(const std::string& appKey, std::span<const AdFormat> formats) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetSegment(const AdSegment& segment) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void LaunchTestSuite() = 0;
    virtual bool IsPlacementCapped(AdFormat format, const std::string& placementName) const = 0;

    virtual RewardedAds& Rewarded() = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& adUnitId, const BannerSetup& setup) = 0;

    /// With a description of its configuration.
    Event<const std::string&> onInitSuccess;
    Event<const AdError&> onInitFailed;
    Event<const AdImpression&> onImpression;
};
