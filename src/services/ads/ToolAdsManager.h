#pragma once

#include "core/hub/MarrowToolManager.h"
#include "device/ads/AdTypes.h"
#include "services/ads/PlacementReward.h"

class AdsManager;
class MedlarBannerManager;
class MedlarInterstitialManager;
class MedlarRewardedVideoManager;
class QuillonOfferwall;
class VariableBase;

/// The game's only way to advertising: `Marrow::Ads()`.
///
///     Marrow::Ads()->ShowVideoAd({this, &Shop::OnVideoEnded}, "shopAd");
///     void Shop::OnVideoEnded(const PlacementReward&, bool completed);
class ToolAdsManager : public MarrowToolManager {
public:
    using VideoCallback = Callback<const PlacementReward&, bool>;
    /// Takes the variable to add the amount to, which may be null.
    using PaidCallback = Callback<VariableBase*, int>;
    using OnRewardAvaible = Event<bool>;
    using OnOfferwallAddCredit = Event<const PaidCallback&, int>;

    static void Describe(Schema<ToolAdsManager>& s);

    void Init() override;
    void OnHidden() override;
    Ref<::AdsManager> AdsManager() const { return _adsManager; }

    /// Calls back exactly once, with true only when the reward was earned; inside this call when no video can be shown.
    /// A request during a video starts no other: it takes the running one's result from the earlier caller.
    void ShowVideoAd(VideoCallback callback, const std::string& placementName);
    bool IsAdAvaible() const;
    bool IsShowingAds() const { return isShowingAds; }
    /// -1 for a placement that the ad service does not know.
    int GetRewardVideoAd(const std::string& placementName) const;
    bool IsAdCappedAvailable(const std::string& placementName) const;

    /// Each callback runs at most once, and is cleared after it has run, even if it has asked for another load.
    /// `OnClose` gets false when the load fails.
    void LoadInterstitial(Callback<> OnLoaded, Callback<> OnShow, Callback<bool> OnClose);
    /// Until the next call, `callback` gets true for every close and false for every failed load.
    void ShowInterstitial(Callback<bool> callback, const std::string& placement);
    bool IsInterstitialAvaible() const;
    bool IsInterstitialReady() const;
    bool IsInterstitialPlacementCapped(const std::string& placementName) const;
    void SetInterstitialClickAction(Callback<> onClickCallback);

    void LoadBanner(const BannerSetup& setup, Callback<> OnBannerLoaded = {}, Callback<> OnBannerClicked = {});
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ToggleAutoRefresh(bool toggle);

    /// `callback` runs when the offerwall's request has been answered, either way.
    void ShowOfferwall(Callback<> callback = {});
    void OnOfferwallOpen();
    void OnOfferwallCreditReceived(int ammount);
    void Paid(VariableBase* currency, int amount);

    /// Only ever raised with true.
    OnRewardAvaible onVideoAdAvaible;
    /// Whoever pays the credit out calls the callback that comes with it.
    OnOfferwallAddCredit onOfferwallCreditAvaible;

private:
    Ref<MedlarRewardedVideoManager> Rewarded() const;
    Ref<MedlarInterstitialManager> Interstitial() const;
    Ref<MedlarBannerManager> Banner() const;

    void LoadMedlarEvents();
    void OnAdStatusChanged(bool status);
    void OnVideoHasFinished(const AdPlacement& placement, bool completed, const std::string& placementName,
                            const std::optional<AdError>& error);
    void OnInterstitialLoaded();
    void OnInterstitialShowed();
    void OnInterstitialClicked();
    void OnInterstitialClosed(bool closed);

    Ref<::AdsManager> _adsManager;
    Ref<QuillonOfferwall> _offerwallManager;
    /// Covers the game from the request for a video until its result.
    Ref<GameObject> loaderObject;

    VideoCallback _videoEndCallback;
    Callback<> _onIntertitialClickCallback;
    Callback<> _onInterstitialLoadedCallback;
    Callback<> _onInterstitialShowedCallback;
    Callback<bool> _onInterstitialClosedCallback;
    Callback<> onOfferwallLoadedS;
    bool itsSubscribed = false;
    bool isShowingAds = false;
};
