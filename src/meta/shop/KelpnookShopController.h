#pragma once

#include "economy/currency/CurrencyType.h"
#include "save/PersistentVariable.h"
#include "services/ads/PlacementReward.h"
#include "ui/popups/ModalPopup.h"

class Image;
class KelpnookShopController;
class ScrollView;

/// One free offer of the shop: `adFreeReward` of one currency for each video, `topAdsAmount` times between reloads.
struct AdData {
    static void Describe(Schema<AdData>& s);

    /// Fills a row that has no videos left once the shared reload time has passed, else starts its countdown.
    void SetData(KelpnookShopController& controller, DateTime reloadTime);
    /// "{left}/{top}".
    void ShowTries() const;
    int AdsAmount() const { return adsAmount.Value(); }
    void SetAdsAmount(int amount) const { adsAmount.SetValue(amount); }
    void Refill() const { SetAdsAmount(topAdsAmount); }
    /// The loading mark shows, and the lock images are tinted, while no video can be had.
    void ShowAvailability(bool available, Color lockColor) const;

    int index = 0;
    int adFreeReward = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    int topAdsAmount = 1;
    std::string placementName;
    PersistentVariable<int> adsAmount;

    Ref<Text> adsTriesText;
    Ref<Text> adRewardText;
    Ref<Image> coinIcon;
    Ref<GameObject> LoadingText;
    Ref<GameObject> Object;
    std::vector<Ref<Image>> FeedbackLoockIMG;
    std::vector<Ref<Image>> coinAdIcons;
    std::vector<Ref<Image>> SeasonColorIMG;
    std::vector<Ref<Image>> SeasonColorRaw;
    Ref<Image> seasonImage;
};

/// The shop, "Menu_Shop": free coins, cash and season tokens for rewarded videos, the offerwall, and the daily
/// reward at its right end. Each opening makes a fresh one from its template. All its offers share one saved reload
/// time, after which every offer is full again.
class KelpnookShopController : public ModalWithClosePopup {
public:
    static constexpr float kReloadMinutes = 60;
    static constexpr int kRewardIcons = 15;
    static constexpr float kFocusDelaySeconds = 0.8f;
    static constexpr float kFocusSeconds = 0.8f;
    /// Raised as the shop goes out of sight, also under another popup.
    static inline PerApp<Event<>> closeShopPopupEvent;

    static void Describe(Schema<KelpnookShopController>& s);

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void Tick() override;
    void CheckContent(ContentCheck& check) override;

    void TryShowAd(int listIndex);
    void OpenOfferwall();
    /// Scrolls from the first offer to the daily reward.
    void FocusDailyReward();
    /// Hides all the HUD's arrows when the shop closes, for a shop opened over the map.
    void ShouldDisableArrowsOnDisable() { shouldDisableArrows = true; }
    void OnRewardAdAvailable(bool available);

    /// Starts the countdown of an offer with no videos left.
    void StartReload(int listIndex);
    const std::vector<AdData>& Offers() const { return adData; }
    DateTime ReloadTime() const { return adsReloadTime.Value(); }
    Ref<GameObject> OfferwallButton() const { return offerwallButton; }

private:
    void SetAdSeason();
    void ShowAvailability(bool available);
    void OnVideoEnded(int listIndex, bool completed);
    void Pay(const AdData& offer) const;
    Routine WaitToReloadAds(int listIndex);
    Routine ScrollToDailyReward();
    AdData* Offer(int listIndex);

    std::vector<AdData> adData;
    PersistentVariable<DateTime> adsReloadTime;
    Color colorLockBtn{0.55f, 0.55f, 0.55f, 1};
    Ref<ScrollView> scrollRect;
    Ref<GameObject> offerwallButton;
    Ref<GameObject> offerwallPanel;
    bool shouldDisableArrows = false;
    bool isActive = false;
    std::vector<RoutineHandle> reloads;
};
