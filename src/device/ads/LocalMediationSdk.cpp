/*
 * Imitates an ad service by opening placeholder screens over the game. Each load or show is put to
 * `StandIns`, and its answer on a later frame raises a failure or wires a placeholder's callbacks
 * to the ad's events. Opened ads report back to `LocalMediationSdk`, which counts impressions
 * across the formats. Rewarded videos become available only after `Init` has succeeded, while
 * interstitials and banners do not check for it. Interstitials and banners hold a plain reference
 * to the SDK, so it must outlive them.
 */
#include "device/ads/LocalMediationSdk.h"

#include "device/NativeDialogs.h"
#include "device/OverGame.h"
#include "device/StandIns.h"
#include "device/ads/PlaceholderAd.h"
#include "engine/assets/ContentName.h"

namespace {

const ContentName kVideoTemplate{"asset", "Device/AdVideo"};
const ContentName kInterstitialTemplate{"asset", "Device/AdInterstitial"};
const ContentName kBannerTemplate{"asset", "Device/AdBanner"};

constexpr double kRevenuePerImpression = 0.01;

AdError NoAd() {
    return {1, "No ad to show"};
}

/// Asks on behalf of an ad that may be gone by the time of the answer.
template <class Ad>
void AskFor(Ad& ad, std::string_view call, std::string_view details, void (Ad::*answer)(bool)) {
    // The pending answer holds the ad only weakly, so letting go of the ad drops the answer.
    // `weak_from_this` needs an ad owned by a `shared_ptr`, which is why the `Create` methods use
    // `make_shared`. Any outcome but `Succeed` reaches the ad as false, so `Cancel` and `Fail`
    // look alike to it.
    Service<StandIns>().Ask(call, details, [weak = ad.weak_from_this(), answer](Outcome outcome) {
        if (const auto alive = weak.lock()) ((*alive).*answer)(outcome == Outcome::Succeed);
    });
}

class LocalRewardedAds final : public RewardedAds {
public:
    explicit LocalRewardedAds(LocalMediationSdk& sdk) : sdk(sdk) {}

    void Load() override {
        Service<StandIns>().Ask("Ads.LoadRewarded", {}, [this](Outcome) {
            // The answer's own outcome is ignored, because `IsAvailable` looks the setting up
            // afresh. Nothing is raised before `Init` has succeeded or while a video is still
            // open.
            if (IsAvailable()) onAvailable.Raise();
        });
    }

    bool IsAvailable() const override {
        // `video` is never reset by hand: this turns true again only when the reference reads as
        // empty after its screen is destroyed.
        return sdk.HasStarted() && !video && Service<StandIns>().OutcomeOf("Ads.LoadRewarded") == Outcome::Succeed;
    }

    void Show(const std::string& placementName) override {
        Service<StandIns>().Ask("Ads.ShowRewarded", placementName, [this, placementName](Outcome outcome) {
            if (outcome != Outcome::Fail) video = ShowOverGame<PlaceholderVideo>(kVideoTemplate);
            if (!video) return onShowFailed.Raise(NoAd());
            // `FindPlacement` has a result for this name, so it can be dereferenced; for other
            // names it gives `nullopt`.
            video->onWatched = [this] { onRewarded.Raise(*FindPlacement(AdPlacement::kDefaultName)); };
            video->onClosed = {this, &LocalRewardedAds::OnVideoClosed};
            onOpened.Raise();
            sdk.ReportImpression("rewarded_video", placementName);
            // Comes last because `Close` calls `onClosed` at once: by now the handler is set and
            // `onOpened` has been raised, so listeners hear an open and then a close, with no
            // reward.
            if (outcome == Outcome::Cancel) video->Close();
        });
    }

    std::optional<AdPlacement> FindPlacement(const std::string& placementName) const override {
        if (placementName != AdPlacement::kDefaultName) return std::nullopt;
        return AdPlacement{placementName, "Reward", 1};
    }

private:
    void OnVideoClosed() {
        onClosed.Raise();
        Load();
    }

    LocalMediationSdk& sdk;
    Ref<PlaceholderVideo> video;
};

class LocalInterstitial final : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitial> {
public:
    explicit LocalInterstitial(LocalMediationSdk& sdk) : sdk(sdk) {}

    void Load() override { AskFor(*this, "Ads.LoadInterstitial", {}, &LocalInterstitial::OnLoadAnswered); }
    bool IsReady() const override { return ready; }

    void Show(const std::string& placementName) override {
        // Cleared on asking, so `IsReady` stays false until another load succeeds, even if this
        // showing fails.
        ready = false;
        placement = placementName;
        AskFor(*this, "Ads.ShowInterstitial", placementName, &LocalInterstitial::OnShowAnswered);
    }

private:
    void OnLoadAnswered(bool loaded) {
        ready = loaded;
        loaded ? onLoaded.Raise() : onLoadFailed.Raise(NoAd());
    }

    void OnShowAnswered(bool shown) {
        const Ref<PlaceholderVideo> video = shown ? ShowOverGame<PlaceholderVideo>(kInterstitialTemplate) : nullptr;
        // A refused showing and a screen that did not open both end in `onClosed`, so a game that
        // waits for the close can go on.
        if (!video) return onClosed.Raise();
        // The screen's callbacks share ownership of the ad, so it can still report clicks and the
        // close after the caller has let go of it.
        video->onClicked = [self = shared_from_this()] { self->onClicked.Raise(); };
        video->onClosed = [self = shared_from_this()] { self->onClosed.Raise(); };
        onDisplayed.Raise();
        sdk.ReportImpression("interstitial", placement);
    }

    LocalMediationSdk& sdk;
    std::string placement;
    bool ready = false;
};

class LocalBanner final : public BannerAd, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(LocalMediationSdk& sdk, BannerSetup setup) : sdk(sdk), setup(std::move(setup)) {}

    void Load() override { AskFor(*this, "Ads.LoadBanner", setup.placementName, &LocalBanner::OnLoadAnswered); }

    void SetVisible(bool visible) override {
        Service<StandIns>().Call("Ads.SetBannerVisible", visible ? "on" : "off");
        // Hiding destroys the strip but leaves `loaded` set. Showing it again needs no new load,
        // but builds a new strip and reports another impression.
        if (!visible) return Destroy();
        if (!loaded || strip) return;
        strip = ShowOverGame<PlaceholderBanner>(kBannerTemplate);
        if (!strip) return onHappening.Raise(Happening::DisplayFailed, NoAd().description);
        strip->Place(setup.position);
        strip->onClicked = [self = shared_from_this()] { self->onHappening.Raise(Happening::Clicked, {}); };
        onHappening.Raise(Happening::Displayed, {});
        sdk.ReportImpression("banner", setup.placementName);
    }

    void SetAutoRefresh(bool on) override { Service<StandIns>().Call("Ads.SetBannerRefresh", on ? "on" : "off"); }

    void Destroy() override {
        if (strip) strip->Owner().Destroy();
    }

private:
    void OnLoadAnswered(bool success) {
        loaded = success;
        if (!loaded) return onHappening.Raise(Happening::LoadFailed, NoAd().description);
        // Listeners therefore hear `Displayed` or `DisplayFailed` before `Loaded`. A strip still
        // up from an earlier load is left alone, and neither is raised.
        if (setup.displayOnLoad) SetVisible(true);
        onHappening.Raise(Happening::Loaded, {});
    }

    LocalMediationSdk& sdk;
    BannerSetup setup;
    Ref<PlaceholderBanner> strip;
    bool loaded = false;
};

}  // namespace

LocalMediationSdk::LocalMediationSdk() : rewarded(std::make_unique<LocalRewardedAds>(*this)) {}

void LocalMediationSdk::Init(const std::string&, std::span<const AdFormat> formats) {
    std::string names;
    for (const AdFormat format : formats) names += fmt::format("{}{}", names.empty() ? "" : " ", EnumName(format));
    Service<StandIns>().Ask("Ads.Init", names, [this](Outcome outcome) {
        if (outcome != Outcome::Succeed) return onInitFailed.Raise({2, "The ad service cannot be reached"});
        // Set before the event so that its listeners find `HasStarted` true. The first rewarded
        // load follows, as `onAvailable` is held back until this is set.
        started = true;
        onInitSuccess.Raise("placeholder ads");
        rewarded->Load();
    });
}

void LocalMediationSdk::SetMetaData(std::string_view key, std::string_view value) {
    Service<StandIns>().Call("Ads.SetMetaData", fmt::format("{}={}", key, value));
}

void LocalMediationSdk::SetConsent(bool consent) {
    Service<StandIns>().Call("Ads.SetConsent", consent ? "true" : "false");
}

void LocalMediationSdk::SetSegment(const AdSegment& segment) {
    const std::string details = fmt::format("{} level {} age {}", segment.name, segment.level, segment.age);
    Service<StandIns>().Call("Ads.SetSegment", details);
}

void LocalMediationSdk::SetUserId(std::string_view id) {
    Service<StandIns>().Call("Ads.SetUserId", id);
}

void LocalMediationSdk::SetClientSideCallbacks(bool on) {
    Service<StandIns>().Call("Ads.SetClientSideCallbacks", on ? "on" : "off");
}

void LocalMediationSdk::SetPaused(bool paused) {
    Service<StandIns>().Call("Ads.SetPaused", paused ? "on" : "off");
}

void LocalMediationSdk::LaunchTestSuite() {
    if (!Service<StandIns>().Call("Ads.LaunchTestSuite")) return;
    const std::string report = fmt::format("Placeholder ads are working.\nShown since launch: {}", impressions);
    Service<NativeDialogs>().Show({"Ad test suite", report, {"OK"}});
}

bool LocalMediationSdk::IsPlacementCapped(AdFormat, const std::string&) const {
    // `OutcomeOf` only reads the setting, so asking leaves no entry in the log. Every outcome but
    // `Succeed`, `Stall` included, caps all placements of all formats.
    return Service<StandIns>().OutcomeOf("Ads.Uncapped") != Outcome::Succeed;
}

std::shared_ptr<InterstitialAd> LocalMediationSdk::CreateInterstitial(const std::string&) {
    return std::make_shared<LocalInterstitial>(*this);
}

std::shared_ptr<BannerAd> LocalMediationSdk::CreateBanner(const std::string&, const BannerSetup& setup) {
    return std::make_shared<LocalBanner>(*this, setup);
}

// The count goes up before it is used, so the first impression has the auction id "1" and the
// third "3", whatever their formats.
void LocalMediationSdk::ReportImpression(std::string adUnit, std::string placementName) {
    onImpression.Raise({.adNetwork = "placeholder",
                        .placement = std::move(placementName),
                        .adUnit = std::move(adUnit),
                        .instanceName = "Kelp Soda",
                        .instanceId = "1",
                        .auctionId = std::to_string(++impressions),
                        .revenue = kRevenuePerImpression});
}
