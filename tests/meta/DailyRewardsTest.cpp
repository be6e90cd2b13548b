/*
 * Tests the daily reward in two layers: first the plain rules for choosing a reward, telling when
 * it is due and laying out the page, then the panel in a running game. The panel tests move the
 * game's clock, claim by button or by video, and compare the purse and the saved claim count. A
 * panel that has paid does not offer another claim, so the later days need it reopened.
 */
#include "core/hub/Marrow.h"
#include "core/time/NTimeManager.h"
#include "device/StandIns.h"
#include "engine/assets/AssetStore.h"
#include "meta/daily/DailyRewardList.h"
#include "meta/daily/DailyRewardPopup.h"
#include "meta/daily/DailyRewardsManager.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "support/Videos.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using Type = DailyRewardType;

std::unique_ptr<DailyRewardList> ListOf(std::vector<DailyReward> days) {
    auto list = std::make_unique<DailyRewardList>();
    list->dailyRewardList = std::move(days);
    return list;
}

TEST(DailyRewardRules, AnItemDayWithNothingLeftGivesTheNextCoinsWithinReach) {
    const auto list =
        ListOf({{Type::Coins, 100}, {Type::Furniture, 1}, {Type::Premium, 5}, {Type::Outfit, 1}, {Type::Coins, 300}});
    // With 2 as the second argument the furniture on day 1 is given as it stands. With 0 the
    // search goes forward past Premium and Outfit to the 300 coins at the end.
    EXPECT_EQ(list->RewardFor(1, 2, 0).dailyRewardType, Type::Furniture);
    EXPECT_EQ(list->RewardFor(1, 0, 0).amount, 300);
    EXPECT_EQ(list->RewardFor(3, 0, 0).amount, 300);
    // Round the end of the list.
    const auto wraps = ListOf({{Type::Coins, 100}, {Type::Outfit, 1}});
    // Day 1 is the last, so the search goes on from the start and finds the 100 coins of day 0.
    EXPECT_EQ(wraps->RewardFor(1, 0, 0).amount, 100);
    EXPECT_EQ(wraps->RewardFor(0, 0, 0).amount, 100);
}

TEST(DailyRewardRules, WithNoCoinsWithinReachAnItemDayStaysAsItIs) {
    std::vector<DailyReward> days(13, {Type::Premium, 5});
    days[0] = {Type::Furniture, 1};
    days[12] = {Type::Coins, 900};
    const auto list = ListOf(days);
    EXPECT_FALSE(list->GetNearestReward(0, Type::Coins));
    EXPECT_EQ(list->RewardFor(0, 0, 0).dailyRewardType, Type::Furniture);
    // The coins are twelve steps from day 0, which is out of reach, but eleven from day 1, which
    // is not.
    EXPECT_EQ(list->GetNearestReward(1, Type::Coins)->amount, 900);
}

TEST(DailyRewardRules, ARewardOpensAtTheMidnightAfterTheLastClaimDay) {
    const DateTime evening{2025, 6, 11, 23, 30, 0};
    const DateTime claimDay = evening.Date();
    EXPECT_FALSE(DailyRewardsManager::IsRewardDue(evening, claimDay, 3));
    // 23:30 and 31 minutes is 00:01 on the next day: the date decides, not the hours since the
    // claim.
    EXPECT_TRUE(DailyRewardsManager::IsRewardDue(evening.AddMinutes(31), claimDay, 3));
    // With no claims yet the reward is due at once, even on the recorded claim day.
    EXPECT_TRUE(DailyRewardsManager::IsRewardDue(evening, claimDay, 0));
    EXPECT_EQ(DailyRewardPopup::CountdownText(TimeSpan::FromSeconds(5 * 3600 + 3 * 60 + 9)), "5:03:09");
    // After 9 claims a week of 7 shows days 7 to 13.
    EXPECT_EQ(DailyRewardPopup::PageStart(9, 7), 7);
    // The start is rounded down to whole weeks, so six claims still show the page that begins at
    // day 0.
    EXPECT_EQ(DailyRewardPopup::PageStart(6, 7), 0);
}

/// The shop's daily panel, laid over the HUD, in restaurant 1 with no customers.
class DailyPlay : public RestaurantPlay {
protected:
    static constexpr std::string_view kClaim = "DailyReward(Clone)/Claim";
    static constexpr std::string_view kDouble = "DailyReward(Clone)/Double";

    void ShowPanel() {
        const Ref<GameObject> hud = &KNGameManager::MainHud()->Owner();
        panel = Instantiate(Assets().Require<GameObject>("Shop/DailyReward"), hud);
        game.Wait(0.5);
    }
    void Reopen() {
        // The old panel goes first, so that the fixed paths in the taps find just the new one.
        Destroy(panel);
        ShowPanel();
    }
    int Cash() const { return std::stoi(game.Var("Currency:Currency_1_cash")); }
    int Claims() const { return std::stoi(game.Var("Rewards:UserDailyClaim")); }

    Ref<GameObject> panel;
};

TEST_F(DailyPlay, PaysOnceADayByTheGameClockAndAVideoDoublesCoinsAndCash) {
    OpenEmpty();
    EXPECT_TRUE(game.Sees("ShopAlert")) << "a new save's first reward is open";
    ShowPanel();
    const int coins = Coins();
    game.Tap(kClaim);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Claims(), 1);
    EXPECT_FALSE(game.Sees(kClaim));
    EXPECT_TRUE(game.Sees("DailyReward(Clone)/Days/Day0/Claimed"));
    EXPECT_TRUE(game.Sees("DailyReward(Clone)/Next"));

    // The same day, again: nothing to claim, and the video button is off. The shop's free offers, spent, leave the
    // badge to the daily reward.
    for (const char* offer : {"Coins", "Cash", "Bundle"}) game.SetVar(fmt::format("Shop:AdsAmount_{}", offer), "0");
    // The offers come back in four hours, which is later than the two-hour relaunch below, so they
    // cannot light the badge again.
    game.SetVar("Shop:AdsReloadTime", NTimeManager::CurrentTime().AddMinutes(240).ToString());
    game.Relaunch(2h);
    UntilInGame();
    EXPECT_FALSE(game.Sees("ShopAlert"));
    ShowPanel();
    EXPECT_FALSE(game.Sees(kClaim));
    EXPECT_FALSE(game.Sees("DailyReward(Clone)/Double/Times"));

    // At midnight the panel on screen opens the next day, which the video doubles.
    game.MoveClock(10h);
    game.Wait(0.5);
    ASSERT_TRUE(game.Sees(kClaim));
    const int before = Coins();
    game.Tap(kDouble);
    WatchVideo(game);
    EXPECT_EQ(Coins(), before + 2 * 150);
    EXPECT_EQ(Claims(), 2);
    EXPECT_TRUE(KNGameManager::Instance()->watchedAd);
    // A claim brings a request for a rating a little later, so it is dealt with before the test
    // goes on.
    PutOffRating();

    // A video that is closed early pays nothing and leaves the claim open; cash doubles too.
    game.MoveClock(24h);
    // The panel on screen has paid, so the new day's claim needs a fresh one.
    Reopen();
    const int cash = Cash();
    game.Tap(kDouble);
    CloseVideo(game);
    EXPECT_EQ(Cash(), cash);
    // The claim survived the closed video, so the same button works again and now pays twice the 5
    // cash.
    game.Tap(kDouble);
    WatchVideo(game);
    EXPECT_EQ(Cash(), cash + 2 * 5);
    EXPECT_FALSE(game.Sees(kClaim));
}

TEST_F(DailyPlay, AFurnitureDayCannotBeDoubledAndAPanelThatPaidStaysShutAtMidnight) {
    OpenEmpty();
    // Four claims put the panel on the fifth day, the furniture one, and the flag below opens it
    // for today.
    game.SetVar("Rewards:UserDailyClaim", "4");
    game.SetVar("Rewards:TodayRewardClaimed", "False");
    ShowPanel();
    EXPECT_FALSE(game.Sees("DailyReward(Clone)/Double/Times"));
    game.Tap(kClaim);
    EXPECT_EQ(Claims(), 5);
    game.MoveClock(12h);
    game.Wait(0.5);
    // The next reward is announced, but without a claim button until the panel is built again.
    EXPECT_TRUE(game.Sees("DailyReward(Clone)/Ready"));
    EXPECT_FALSE(game.Sees(kClaim)) << "this panel has paid";
    Reopen();
    EXPECT_TRUE(game.Sees(kClaim));
}

TEST_F(DailyPlay, AnEmptyListIsAFaultThatPaysAndCountsNothing) {
    AddAsset(
        "tables/Data/DailyRewards.json",
        R"({"type": "DailyRewardList", "dailyRewardList": [], "rewards": [{"type": "Coins", "icon": "daily/coins"}]})");
    OpenEmpty();
    ShowPanel();
    EXPECT_FALSE(game.Sees(kClaim));
    const int coins = Coins();
    // There is no button to tap, so the claim is called directly; it must neither pay nor count,
    // and must report the empty list.
    FindObjectOfType<DailyRewardPopup>()->OnClaimReward();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Claims(), 0);
    EXPECT_THAT(game.TakeFaults(), testing::Contains(testing::HasSubstr("no daily rewards")));
}

TEST_F(DailyPlay, AClaimAsksForARatingALittleLater) {
    OpenEmpty();
    ShowPanel();
    game.Tap(kClaim);
    game.Wait(0.6);
    // Right after the claim the request is not there yet; it has to come later, not over the
    // payout.
    EXPECT_FALSE(Marrow::PopUp()->IsPopupEnabled("RateUsPopup"));
    UntilRatingAsked();
    EXPECT_TRUE(game.SeesText("Enjoying the kitchen?"));
}

}  // namespace
