#pragma once

#include "engine/scene/Component.h"
#include "meta/daily/DailyRewardList.h"

class Button;
class Image;
class MiscUnlocks;
class Text;
struct PlacementReward;

/// The daily reward's panel in the shop: today's reward, large, with its claim and a video that doubles coins or
/// cash, and a row of days that shows where today stands in the list. It counts down to the next day on the game clock.
///
/// A panel pays at most once. A day that opens while a panel that has paid stays on screen is claimed from the next.
class DailyRewardPopup : public Component {
public:
    /// One day of the row.
    struct Item {
        static void Describe(Schema<Item>& s);

        Ref<Image> rewardIcon;
        Ref<Text> amount;
        Ref<GameObject> claimed;
    };

    static constexpr std::string_view kAdPlacement = "doubleRewardAd";
    static constexpr int kCoinParticles = 10;
    static constexpr int kCashParticles = 5;
    static constexpr int kMaxCoinsInsteadOfItem = 50;
    static constexpr float kNoAdToastSeconds = 3;

    static void Describe(Schema<DailyRewardPopup>& s);

    /// "h:mm:ss", the hours without a leading zero.
    static std::string CountdownText(TimeSpan remaining);
    /// The first list position of the page of `slots` days that holds the claim count `claims`.
    static int PageStart(int claims, int slots) { return slots > 0 ? claims / slots * slots : 0; }
    static bool CanDouble(DailyRewardType type) {
        return type == DailyRewardType::Coins || type == DailyRewardType::Premium;
    }

    void OnStart() override;
    void Tick() override;

    void InitConfiguration();
    virtual void SetUIData();
    void OnClaimReward();
    void ClaimAndClose();
    void ClickOnReward();
    void TapAdButton();
    void WatchAd(const PlacementReward& placement, bool value);
    DailyReward isRewardAvailable(int day) const;
    std::optional<DailyReward> GetNearestReward(int index, DailyRewardType type) const;
    void OnTimeTick();
    static bool TimeHasPassed(DateTime targetTime);
    void OnTimeUp();
    void EnableClaimButton();
    void DisableClaimButton();
    void EnableAdButton();
    void DisableAdButton();

private:
    bool HasRewards() const;
    /// Buttons as `SetUIData` decides them: both off once claimed, the video only for coins and cash.
    void SetButtonsForToday();
    void SetSlot(const Item& slot, const DailyReward& reward) const;

    Ref<DailyRewardList> dailyRewardData;
    Item currentDay;
    std::vector<Item> days;
    Ref<Button> _claimButton;
    Ref<Button> _adClaimButton;
    Ref<GameObject> _claimedFeedBack;
    Ref<GameObject> _shine;
    Ref<Text> counterText;
    Ref<GameObject> nextReward;
    Ref<GameObject> availableReward;
    bool isChecking = true;
    bool doubleReward = false;
    bool wasClaimed = false;
    DailyReward currentReward;
    Ref<MiscUnlocks> miscUnlocks;
};
