/*
 * Draws the daily reward panel, pays a claim and counts down to the next day. The claim count in
 * the save picks today's entry, which is held in currentReward so that the claim pays what was
 * shown. Paying writes the claim's day, the claimed flag and the raised count, then restarts the
 * countdown; when that runs out, the flag is cleared and the buttons are decided again. The video
 * button leads to the same claim with doubleReward raised. The wasClaimed flag is not reset, which
 * holds a panel to one payment.
 */
#include "meta/daily/DailyRewardPopup.h"

#include "core/hub/Marrow.h"
#include "core/time/NTimeManager.h"
#include "economy/currency/CurrencyController.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/daily/DailyRewardsManager.h"
#include "meta/hud/MainHudController.h"
#include "promo/rating/RateMeManager.h"
#include "restaurant/KNGameManager.h"
#include "services/ads/ToolAdsManager.h"
#include "ui/popups/PopupInfoController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kNoAd = "Info_NoAdAvailable";
constexpr std::string_view kLayer = "UI";
constexpr float kDisabledAlpha = 0.5f;
constexpr double kAskForReviewDelaySeconds = 0.8;

// Whatever is not furniture maps to outfit, so call it for those two types alone, as the claim
// does.
BfdType UnlockKindOf(DailyRewardType type) {
    return type == DailyRewardType::Furniture ? BfdType::Furniture : BfdType::Outfit;
}

}  // namespace

void DailyRewardPopup::Item::Describe(Schema<Item>& s) {
    s.Field("rewardIcon", &Item::rewardIcon).Required();
    s.Field("amount", &Item::amount).Required();
    s.Field("claimed", &Item::claimed);
}

void DailyRewardPopup::Describe(Schema<DailyRewardPopup>& s) {
    using Self = DailyRewardPopup;
    s.Field("dailyRewardData", &Self::dailyRewardData).Required();
    s.Field("currentDay", &Self::currentDay).Required();
    s.Field("days", &Self::days).Required();
    s.Field("_claimButton", &Self::_claimButton);
    s.Field("_adClaimButton", &Self::_adClaimButton).Required();
    s.Field("_claimedFeedBack", &Self::_claimedFeedBack).Required();
    s.Field("_shine", &Self::_shine).Required();
    s.Field("counterText", &Self::counterText).Required();
    s.Field("nextReward", &Self::nextReward).Required();
    s.Field("availableReward", &Self::availableReward).Required();
    s.Action("OnClaimReward", &Self::OnClaimReward);
    s.Action("ClaimAndClose", &Self::ClaimAndClose);
    s.Action("ClickOnReward", &Self::ClickOnReward);
    s.Action("TapAdButton", &Self::TapAdButton);
}

// Hours come from the total ticks and are not cut at a day: 25 hours, 2 minutes and 3 seconds read
// 25:02:03.
std::string DailyRewardPopup::CountdownText(TimeSpan remaining) {
    const int hours = static_cast<int>(remaining.Ticks() / TimeSpan::kTicksPerHour);
    return fmt::format("{}:{:02}:{:02}", hours, remaining.Minutes(), remaining.Seconds());
}

void DailyRewardPopup::OnStart() {
    InitConfiguration();
}

// The check rests once the next day has opened, and a claim starts it again.
void DailyRewardPopup::Tick() {
    if (isChecking) OnTimeTick();
}

void DailyRewardPopup::InitConfiguration() {
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    // Must be set before SetUIData, which counts the items left through it. While it is null those
    // counts are 0, so furniture and outfit days turn into coins where a coin day is within reach.
    miscUnlocks = unlocks ? unlocks->Miscellaneous() : nullptr;
    // Without a claim button neither handler is added here; the actions named in Describe remain
    // as a way in.
    if (_claimButton) {
        _adClaimButton->onClick.Add(this, &DailyRewardPopup::TapAdButton);
        _claimButton->onClick.Add(this, &DailyRewardPopup::OnClaimReward);
    }
    SetUIData();
}

// Guards the modulo by the list's size and the lookups through dailyRewardData, so it has to pass
// before either is used.
bool DailyRewardPopup::HasRewards() const {
    if (dailyRewardData && !dailyRewardData->dailyRewardList.empty()) return true;
    Log::Fault("{} has no daily rewards to give", Owner().Name());
    return false;
}

void DailyRewardPopup::SetSlot(const Item& slot, const DailyReward& reward) const {
    slot.amount->SetText(fmt::to_string(reward.amount));
    slot.rewardIcon->sprite = dailyRewardData->GetIcon(reward.dailyRewardType);
}

void DailyRewardPopup::SetUIData() {
    if (!HasRewards()) {
        DisableClaimButton();
        DisableAdButton();
        return;
    }
    const int count = static_cast<int>(dailyRewardData->dailyRewardList.size());
    const int claims = DailyRewardSave::UserDailyClaim();
    // With 14 entries, 7 slots and 16 claims, today is 2 and the page starts at 14. The slots then
    // show entries 0 to 6, with 0 and 1 marked as claimed.
    const int today = claims % count;
    currentReward = isRewardAvailable(today);
    currentDay.rewardIcon->SetEnabled(true);
    SetSlot(currentDay, currentReward);
    SetButtonsForToday();
    Log::Debug("Current reward day {}", claims);

    const int slots = static_cast<int>(days.size());
    const int page = PageStart(claims, slots);
    for (int i = 0; i < slots; ++i) {
        const int day = (page + i) % count;
        // Each slot is tested against the stock as it is now, so once the furniture has run out,
        // all furniture days on the page show their replacement.
        SetSlot(days[i], isRewardAvailable(day));
        if (days[i].claimed) days[i].claimed->SetActive(day < today);
    }
}

void DailyRewardPopup::SetButtonsForToday() {
    // The saved flag covers a claim made through another panel or an earlier session; wasClaimed
    // covers this panel, even after the saved flag has been cleared.
    if (wasClaimed || DailyRewardSave::TodayRewardClaimed()) {
        Log::Debug("Today it's already claimed");
        DisableClaimButton();
        DisableAdButton();
        return;
    }
    EnableClaimButton();
    if (CanDouble(currentReward.dailyRewardType)) {
        EnableAdButton();
    } else {
        DisableAdButton();
    }
}

// Returns the reward to give for that day, not a yes or no. The day must already lie within the
// list, and dailyRewardData must be set.
DailyReward DailyRewardPopup::isRewardAvailable(int day) const {
    const int furniture = miscUnlocks ? miscUnlocks->GetItemsCount(BfdType::Furniture) : 0;
    const int outfits = miscUnlocks ? miscUnlocks->GetItemsCount(BfdType::Outfit) : 0;
    return dailyRewardData->RewardFor(day, furniture, outfits);
}

std::optional<DailyReward> DailyRewardPopup::GetNearestReward(int index, DailyRewardType type) const {
    return dailyRewardData->GetNearestReward(index, type);
}

void DailyRewardPopup::OnClaimReward() {
    if (wasClaimed || !HasRewards()) return;
    const int claims = DailyRewardSave::UserDailyClaim();
    Log::Debug("Give reward day {} {}", claims, currentReward.amount);
    // Where the reward's effect starts, taken from the large icon.
    const Vec2 from = currentDay.rewardIcon->Owner().Position();
    currentDay.rewardIcon->SetEnabled(false);

    const Ref<MainHudController> hud = KNGameManager::MainHud();
    const int factor = doubleReward ? 2 : 1;
    switch (currentReward.dailyRewardType) {
        case DailyRewardType::Coins:
        case DailyRewardType::Premium: {
            const bool coins = currentReward.dailyRewardType == DailyRewardType::Coins;
            if (!hud) {
                // This return and the one for items come before the save is written, so a reward
                // that could not be paid is not counted as claimed.
                Log::Fault("{} has no currency bar to pay into", Owner().Name());
                return;
            }
            // Only currency uses the factor: 20 coins pay 40 after a video, while an item is
            // granted once either way.
            hud->Currency()->AddCurrency(coins ? CurrencyType::Coins : CurrencyType::Cash,
                                         currentReward.amount * factor, coins ? kCoinParticles : kCashParticles, from,
                                         kLayer);
            break;
        }
        case DailyRewardType::Furniture:
        case DailyRewardType::Outfit:
            // Reached without an unlock service only when no coin day was within reach, since a
            // missing service otherwise turns the day into coins.
            if (!miscUnlocks) {
                Log::Fault("{} has nothing to grant its reward with", Owner().Name());
                return;
            }
            miscUnlocks->GiveRandomUnlockable(UnlockKindOf(currentReward.dailyRewardType), from,
                                              kMaxCoinsInsteadOfItem);
            break;
    }
    DisableClaimButton();
    DisableAdButton();
    // Stores the start of the claim's day, and OnTimeTick adds one day to it. A claim at 18:30
    // therefore opens the next at midnight, and the countdown starts from 5:30:00.
    DailyRewardSave::SetNextDayReward(NTimeManager::CurrentTime().Date());
    DailyRewardSave::SetTodayRewardClaimed(true);
    // Moves the list on by one entry. The currentReward on this panel stays as it was until
    // SetUIData runs again.
    DailyRewardSave::SetUserDailyClaim(claims + 1);
    isChecking = true;
    wasClaimed = true;
    // Marks the first slot whose mark is still hidden, leaving the page and its rewards as drawn.
    // Slots without a mark object are passed over.
    const auto unmarked =
        std::ranges::find_if(days, [](const Item& slot) { return slot.claimed && !slot.claimed->ActiveSelf(); });
    if (unmarked != days.end()) unmarked->claimed->SetActive(true);
    // The manager waits rather than the popup, which may close before then.
    if (const Ref<RateMeManager> rateMe = Marrow::RateMe())
        rateMe->CallAfter(kAskForReviewDelaySeconds, &RateMeManager::AskForNextReview);
}

// The navigation item is popped whether or not the claim paid anything.
void DailyRewardPopup::ClaimAndClose() {
    OnClaimReward();
    Marrow::PopUp()->PopNavigationItem();
}

void DailyRewardPopup::ClickOnReward() {
    Log::Debug("Click on daily reward");
}

void DailyRewardPopup::TapAdButton() {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (ads && ads->IsAdAvaible()) {
        // Nothing is paid here: the claim waits for WatchAd to be called with the outcome.
        ads->ShowVideoAd({this, &DailyRewardPopup::WatchAd}, std::string(kAdPlacement));
        return;
    }
    if (const Ref<MainHudController> hud = KNGameManager::MainHud())
        hud->InfoPopup()->ShowFor(kNoAd, kNoAdToastSeconds);
}

void DailyRewardPopup::WatchAd(const PlacementReward& /*placement*/, bool value) {
    if (!value) return;
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->watchedAd = true;
    Log::Debug("Double reward");
    // Raised for this one call, so a video's doubling cannot carry over to another claim. If the
    // panel has already paid, the call returns at once and the video adds nothing.
    doubleReward = true;
    OnClaimReward();
    doubleReward = false;
}

void DailyRewardPopup::OnTimeTick() {
    const DateTime next = DailyRewardSave::NextDayReward() + TimeSpan::FromDays(1);
    const TimeSpan remaining = next - NTimeManager::CurrentTime();
    // At exactly zero both this block and the one below run; the second has the last word and
    // shows the reward as available.
    if (remaining >= TimeSpan{}) {
        nextReward->SetActive(true);
        availableReward->SetActive(false);
        counterText->SetText(CountdownText(remaining));
    }
    if (!TimeHasPassed(next)) return;
    isChecking = false;
    nextReward->SetActive(false);
    availableReward->SetActive(true);
    // Also serves a panel opened the day after a claim: SetUIData draws its buttons off because of
    // the old flag, and the first tick clears that flag and turns them on.
    if (DailyRewardSave::TodayRewardClaimed()) OnTimeUp();
}

bool DailyRewardPopup::TimeHasPassed(DateTime targetTime) {
    return NTimeManager::CurrentTime() >= targetTime;
}

// The flag is cleared in the save, so the next panel can claim. A panel that has paid keeps its
// buttons off through wasClaimed.
void DailyRewardPopup::OnTimeUp() {
    DailyRewardSave::SetTodayRewardClaimed(false);
    SetButtonsForToday();
}

void DailyRewardPopup::EnableClaimButton() {
    currentDay.rewardIcon->SetEnabled(true);
    _claimedFeedBack->SetActive(false);
    _shine->SetActive(true);
    if (_claimButton) _claimButton->Owner().SetActive(true);
}

void DailyRewardPopup::DisableClaimButton() {
    currentDay.rewardIcon->SetEnabled(false);
    _shine->SetActive(false);
    _claimedFeedBack->SetActive(true);
    if (_claimButton) _claimButton->Owner().SetActive(false);
}

void DailyRewardPopup::EnableAdButton() {
    _adClaimButton->SetInteractable(true);
    // The button's children are used by position: the first carries the icon to tint, the second
    // is an object shown only while the video is on offer. Reordering them in the scene breaks
    // this and DisableAdButton.
    const std::vector<Ref<GameObject>> parts = _adClaimButton->Owner().Children();
    if (!parts.empty()) {
        if (const Ref<Image> icon = parts[0]->GetComponent<Image>()) icon->color = kWhite;
    }
    if (parts.size() > 1) parts[1]->SetActive(true);
}

// Unlike the claim button, which is hidden, this one stays in place with its icon at half opacity
// and takes no taps.
void DailyRewardPopup::DisableAdButton() {
    _adClaimButton->SetInteractable(false);
    const std::vector<Ref<GameObject>> parts = _adClaimButton->Owner().Children();
    if (!parts.empty()) {
        if (const Ref<Image> icon = parts[0]->GetComponent<Image>()) icon->color = kWhite.WithAlpha(kDisabledAlpha);
    }
    if (parts.size() > 1) parts[1]->SetActive(false);
}
