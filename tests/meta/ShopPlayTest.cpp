#include "core/hub/Marrow.h"
#include "core/time/NTimeManager.h"
#include "device/StandIns.h"
#include "device/ads/LocalOfferwallSdk.h"
#include "economy/currency/CurrencyController.h"
#include "engine/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "kitchen/serving/Order.h"
#include "meta/hud/MainHudController.h"
#include "meta/shop/AdButton.h"
#include "meta/shop/DoublePaymentButton.h"
#include "meta/shop/KelpnookShopController.h"
#include "meta/shop/OfferwallPopups.h"
#include "meta/shop/ShopAdAlertsController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "restaurant/tables/CollectCurrency.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/decoration/AdCounterInPopups.h"
#include "support/Videos.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kShop = "Menu_Shop(Clone)";

class ShopPlay : public RestaurantPlay {
protected:
    static MainHudController& Hud() { return *KNGameManager::MainHud(); }
    int Cash() const { return std::stoi(game.Var("Currency:Currency_1_cash")); }
    int Var(std::string_view name) const { return std::stoi(game.Var(name)); }

    /// Without the badge, which would scroll the shop to its daily reward.
    KelpnookShopController& OpenShop() {
        Hud().ShowShopAlert(false);
        game.Tap("Hud/CurrencyBar/ShopButton");
        game.Until([] { return static_cast<bool>(FindObjectOfType<KelpnookShopController>()); });
        game.Wait(0.5);
        return *FindObjectOfType<KelpnookShopController>();
    }
    std::string Shown(std::string_view offer, std::string_view part) const {
        return game.See(fmt::format("{}/Panel/Body/Offers/Viewport/Content/{}/{}", kShop, offer, part))
            .text.value_or("");
    }
    /// A piece of furniture comes with its overlay; coins, when none is left, without.
    void DismissReward() {
        game.Wait(1s);
        if (game.Sees("Unlock/Overlay/Panel/Ok")) {
            game.UntilTappable("Unlock/Overlay/Panel/Ok", 3s);
            game.Wait(1s);
            game.Tap("Unlock/Overlay/Panel/Ok");
        }
        game.Wait(3s);
    }
    void Watch(std::string_view offer) {
        game.Tap(fmt::format("Content/{}/Watch", offer));
        WatchVideo(game);
        game.Wait(2s);
    }
};

TEST_F(ShopPlay, OffersPayPerVideoCountDownTogetherAndRefillAfterTheHour) {
    OpenEmpty();
    const DateTime opened = NTimeManager::CurrentTime();
    OpenShop();
    EXPECT_NEAR((DateTime::Parse(game.Var("Shop:AdsReloadTime")).value() - opened).TotalMinutes(), 60, 0.1)
        << "the first opening starts the hour";
    EXPECT_EQ(Shown("Coins", "Left/Tries"), "3/3");
    EXPECT_FALSE(game.Sees("Content/Season")) << "a month without tokens offers none";

    const int coins = Coins();
    Watch("Coins");
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Shown("Coins", "Left/Tries"), "2/3");
    EXPECT_TRUE(KNGameManager::Instance()->watchedAd);

    // The bundle pays its amount in bills and again in coins, and is then spent until the shared time.
    Watch("Bundle");
    EXPECT_EQ(Cash(), 5);
    EXPECT_EQ(Coins(), coins + 45);
    EXPECT_EQ(Shown("Bundle", "Left/Tries"), "0/1");
    EXPECT_THAT(Shown("Bundle", "Reward/Amount"), testing::MatchesRegex("00:5[89]:[0-9][0-9]"));
    game.Tap("Content/Bundle/Watch");
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("AdVideo")) << "a spent offer takes no taps";

    // When the hour is up, every offer is full again.
    game.MoveClock(std::chrono::minutes(61));
    game.Wait(1.5);
    EXPECT_EQ(Shown("Bundle", "Left/Tries"), "1/1");
    EXPECT_EQ(Shown("Coins", "Left/Tries"), "3/3");
    EXPECT_EQ(Shown("Bundle", "Reward/Amount"), "5");
}

TEST_F(ShopPlay, ACoveredShopHearsOfVideosAgainWhenItComesBack) {
    OpenEmpty();
    KelpnookShopController& shop = OpenShop();
    PopupNavigationController& stack = *Marrow::PopUp();
    const Ref<OfferwallStart> over = stack.GetPopup<OfferwallStart>("OfferwallStartPopup");
    stack.PushNavigationItem(over);
    game.Wait(1s);
    stack.PopNavigationItem();
    game.Wait(1s);
    ASSERT_TRUE(game.Sees(fmt::format("{}/Panel/Close", kShop)));
    Marrow::Ads()->onVideoAdAvaible.Raise(false);
    EXPECT_TRUE(shop.Offers().at(0).LoadingText->ActiveSelf());
    EXPECT_EQ(shop.Offers().at(0).FeedbackLoockIMG.at(0)->color, Color::Parse("#9a8f92"));
}

TEST_F(ShopPlay, WithTheBadgeOnTheShopScrollsToItsRightEnd) {
    OpenEmpty();
    KNGameManager::ShopAd()->ShowShopAlert();
    ASSERT_TRUE(game.Sees("Hud/ShopAlert")) << "a new player's offers wait";
    game.Tap("Hud/CurrencyBar/Coins");
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Hud/ShopAlert"));
    ASSERT_TRUE(game.Sees(fmt::format("{}/Panel/Close", kShop)));
}

TEST_F(ShopPlay, TheBadgeLeavesWithTheCurrencyBarForTheKitchenAndComesBack) {
    OpenEmpty();
    Seat("salmon_sashimi");
    Hud().ShowShopAlert(true);
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    ASSERT_TRUE(InKitchen());
    EXPECT_FALSE(game.Sees("Hud/CurrencyBar/ShopButton"));
    EXPECT_FALSE(game.Sees("Hud/ShopAlert")) << "the badge would float over the kitchen";
    game.Tap("Buttons/salmon");
    for (int tap = 0; tap < 8; ++tap) game.Tap("Station");
    game.Until([] { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }, 1s);
    game.Tap("Drop1");
    game.Until([] { return !InKitchen(); }, 5s);
    CloseVideo(game);
    game.Until([&] { return game.Sees("Hud/CurrencyBar/ShopButton"); }, 5s);
    EXPECT_TRUE(game.Sees("Hud/ShopAlert"));
}

TEST_F(ShopPlay, TheWaveAdBringsAGuestForEveryFreeCleanSeat) {
    OpenEmpty();
    AdButton& button = *Hud().AdButton();
    button.Hide();
    Hud().ShowAdButton();
    game.Wait(0.2);
    ASSERT_TRUE(game.Sees("Hud/SafeArea/WaveAd"));

    // The chef rests, and the video wakes him for its wave.
    game.SetVar("Waves:R1_ChefCooldownResetDate", "2099-01-01 00:00:00.0000000");
    const int free = SeatList().GetAvailablePathsCount();
    game.Tap("Hud/SafeArea/WaveAd");
    WatchVideo(game);
    EXPECT_FALSE(game.Sees("Hud/SafeArea/WaveAd"));
    EXPECT_EQ(game.Var("Waves:R1_ChefCooldownResetDate"), "0001-01-01 00:00:00.0000000");
    RestaurantSessionData& session = *KNGameManager::SessionManager()->CurrentSessionData();
    EXPECT_TRUE(session.WaveComesFromAd());
    EXPECT_EQ(session.WaveRemainingCustomers(), free);
    game.Until([&] { return SeatList().GetAvailablePathsCount() == 0; }, 60s);
    EXPECT_GE(static_cast<int>(Customers().totalCustomersInScene.size()), free);

    // With three quarters of the seats taken or dirty, it no longer offers itself.
    button.ShowIfPossible();
    EXPECT_FALSE(game.Sees("Hud/SafeArea/WaveAd"));
}

TEST_F(ShopPlay, SpeedCookingServesEveryOrderAtOnceForAMinute) {
    OpenEmpty();
    for (int i = 0; i < 4; ++i) Seat();
    const std::vector<Customer> seated = UntilSeated(4);
    for (const Customer& customer : seated) UntilOrderShows(customer);
    TapOrder(seated[0]);
    TapOrder(seated[1]);
    IdleManager& serving = *KNGameManager::IdleManager();
    ASSERT_EQ(serving.currentOrders, 2);
    ASSERT_TRUE(game.Sees("SpeedCooking/Button")) << "guests bring the button";

    game.Tap("SpeedCooking/Button");
    CloseVideo(game);
    EXPECT_EQ(serving.currentOrders, 2) << "a video closed early changes nothing";

    game.Tap("SpeedCooking/Button");
    WatchVideo(game);
    EXPECT_EQ(serving.currentOrders, 0);
    EXPECT_TRUE(serving.customersOrdering.empty());
    EXPECT_TRUE(serving.customersReadyToOrder.empty());
    for (const Customer& customer : seated) EXPECT_EQ(customer->State(), CustomerState::Eating);
    EXPECT_TRUE(game.SeesText("00:"));

    // A guest who orders during the boost gets the dish at once; afterwards the wait is back.
    const Customer late = Seat();
    UntilOrderShows(late);
    TapOrder(late);
    EXPECT_EQ(late->State(), CustomerState::Eating);
    game.Wait(60s);
    EXPECT_EQ(serving.OrderWaitSeconds(), 5);
    EXPECT_FALSE(Hud().SpeedCooking()->IsInUse());
    EXPECT_TRUE(game.SeesText("Fast Cooking") || !game.Sees("SpeedCooking/Button"));
}

/// What one guest left on its table.
struct Paid {
    int coins = 0;
    int cash = 0;
    int tokens = 0;
};

/// The dining room with guests who pay in the month's tokens about half the time, and a drawn amount that is always
/// the same, so that a doubled one shows.
class DoublePaymentPlay : public ShopPlay {
protected:
    static constexpr int kDrawn = 2;
    static constexpr int kSashimiReward = 8;

    DoublePaymentPlay() {
        keepSeasonTokens = true;
        AddAsset("templates/Restaurant/TableMoney.json", FixedMoney());
    }

    /// The table money of the game, but for the amounts that it draws.
    static std::string FixedMoney() {
        return fmt::format(R"({{ "extends": "Restaurant/Pickup",
            "components": {{ "CustomerTableCurrency": {{ "poolName": "coins", "coinA": "@A", "coinB": "@B",
                "coin": "rooms/coin_pile_2", "cash": "rooms/cash_pile",
                "minCashGiven": {0}, "maxCashGiven": {0}, "minSeasonGiven": {0}, "maxSeasonGiven": {0} }} }},
            "children": [{{ "name": "Body", "children": [
                {{ "name": "B", "position": [-0.4, 0.08], "components": {{ "SpriteRenderer": {{}} }} }},
                {{ "name": "A", "components": {{ "SpriteRenderer": {{}} }} }} ] }}] }})",
                           kDrawn);
    }

    /// Seats a guest for a sashimi, serves it in the dining room, and returns what it paid once its money is in.
    Paid ServeOne() {
        const Customer guest = Seat("salmon_sashimi");
        const Paid before = Purse();
        UntilOrderShows(guest);
        TapOrder(guest);
        UntilState(guest, CustomerState::Exit, 30s);
        game.Until([&] { return !FindObjectOfType<CustomerTableCurrency>(); }, 10s);
        const Paid after = Purse();
        return {after.coins - before.coins, after.cash - before.cash, after.tokens - before.tokens};
    }

    /// Serves guests one at a time until one pays an amount drawn by chance, in cash or tokens, and returns it. A dish
    /// paid in coins costs its price, bonus or not.
    int ServeUntilOnePaysADrawnAmount() {
        for (int guest = 0; guest < 8; ++guest) {
            const Paid paid = ServeOne();
            if (paid.cash + paid.tokens > 0) return paid.cash + paid.tokens;
            EXPECT_EQ(paid.coins, kSashimiReward);
        }
        ADD_FAILURE() << "nobody paid in cash or tokens";
        return 0;
    }

    Paid Purse() const { return {Coins(), Cash(), Var("User:SeasonCurrency")}; }
};

TEST_F(DoublePaymentPlay, RunsItsTwoMinutesThroughNewGuestsAndEndsWhenTheRoomEmpties) {
    OpenEmpty();
    KNGameManager::IdleManager()->Scraps()->SetSpots({});
    // The guest who brings the button waits for the others, so that the room stays open.
    const Customer first = Seat();
    DoublePaymentButton& bonus = *Hud().DoublePayment();
    ASSERT_TRUE(game.Sees("DoublePayment/Button"));
    game.Tap("DoublePayment/Button");
    WatchVideo(game);
    const double started = Time::Elapsed();
    EXPECT_TRUE(Hud().DoublePaymentOn());
    EXPECT_TRUE(game.SeesText("02:00") || game.SeesText("01:5"));

    // Every arriving guest raises the speed-cooking button's start, which must leave a running bonus alone.
    EXPECT_EQ(ServeUntilOnePaysADrawnAmount(), 2 * kDrawn);
    EXPECT_TRUE(Hud().DoublePaymentOn());

    UntilOrderShows(first);
    TapOrder(first);
    UntilEmpty();
    EXPECT_FALSE(Hud().DoublePaymentOn()) << "an emptied restaurant ends it";
    EXPECT_TRUE(bonus.IsInUse()) << "its countdown runs on";
    game.Until([&] { return !bonus.IsInUse(); }, 120s);
    EXPECT_NEAR(Time::Elapsed() - started, 120, 0.1);
    EXPECT_FALSE(Hud().DoublePaymentOn());
    EXPECT_EQ(ServeUntilOnePaysADrawnAmount(), kDrawn);
}

TEST_F(ShopPlay, TheFurnitureStoresVideosStopAtTheLimitAndComeBackTwoHoursLater) {
    OpenEmpty();
    // Fewer than the furniture rewards that there are, so that the button stays for want of them.
    game.SetVar("Shop:FurnitureAdsLimit", "2");
    game.Tap("Decoration/Button");
    game.Wait(2s);
    game.Tap("Table10(Clone)");
    game.UntilTappable("Menu_Furniture(Clone)/Panel/Body/Video", 2s);
    game.Wait(1s);
    EXPECT_EQ(game.See("Video/Count").text, "AD 2/2");
    const int coins = Coins();
    for (const char* after : {"AD 1/2"}) {
        game.Tap("Menu_Furniture(Clone)/Panel/Body/Video");
        WatchVideo(game);
        DismissReward();
        EXPECT_EQ(game.See("Video/Count").text, after);
    }
    game.Tap("Menu_Furniture(Clone)/Panel/Body/Video");
    WatchVideo(game);
    game.Wait(1.5);
    EXPECT_THAT(game.See("Video/Count").text.value_or(""), testing::MatchesRegex("01:59:5[0-9]|02:00:00"));
    EXPECT_FALSE(FindObjectOfType<AdCounterInPopups>()->GetComponent<Button>()->Enabled());
    EXPECT_TRUE(KNGameManager::Instance()->watchedAd);
    EXPECT_GE(Coins(), coins);

    game.MoveClock(std::chrono::hours(2));
    game.Wait(1.5);
    EXPECT_EQ(game.See("Video/Count").text, "AD 2/2");
    EXPECT_EQ(game.Var("Shop:FurnitureAdCounter"), "0");
}

TEST_F(ShopPlay, ALimitOfNoneCountsAsOneAndACounterAboveItLocks) {
    // A limit of 0 once locked and reset the counter for ever; one above its limit never locked.
    for (const auto& [limit, counted, label] : {std::tuple{"0", "0", "AD 1/1"}, {"3", "5", "00:59:5"}}) {
        SCOPED_TRACE(limit);
        OpenEmpty();
        game.SetVar("Shop:FurnitureAdsLimit", limit);
        game.SetVar("Shop:FurnitureAdCounter", counted);
        game.SetVar("Shop:FurnitureAdsReloadTime", NTimeManager::CurrentTime().AddMinutes(60).ToString());
        game.Tap("Decoration/Button");
        game.Wait(2s);
        game.Tap("Table10(Clone)");
        game.UntilTappable("Menu_Furniture(Clone)/Panel/Body/Video", 2s);
        game.Wait(0.5);
        EXPECT_THAT(game.See("Video/Count").text.value_or(""), testing::StartsWith(label));
        game.Quit();
    }
}

TEST_F(ShopPlay, AnOfferwallCreditOpensItsPopupAndPaysAsItCloses) {
    OpenEmpty();
    ToolAdsManager& ads = *Marrow::Ads();
    ads.OnOfferwallCreditReceived(1234);
    game.UntilTappable("Reward_Popup(Clone)/Panel/Body/Collect", 3s);
    game.Wait(1s);
    EXPECT_EQ(game.See("Reward_Popup(Clone)/Panel/Body/Amount/Value").text, "1,234");
    game.Tap("Reward_Popup(Clone)/Panel/Body/Collect");
    game.Wait(3s);
    EXPECT_EQ(Cash(), 1234);
    EXPECT_TRUE(game.Logged("\"RewardAmount\":1234"));

    // Credits of nothing are dropped by the tool.
    ads.OnOfferwallCreditReceived(0);
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Reward_Popup(Clone)"));
}

TEST_F(ShopPlay, OfferwallCashEarnedDuringTheFirstRunIsHeldAndPaidOnceItIsOver) {
    OpenEmpty();
    int cash = 0;
    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(relaunch ? "offered at the next start" : "offered on the way back to the game");
        game.SetVar("Tutorial:Finished_4070", "false");
        // Earned outside the game: the service reports it when the player comes back.
        game.TakeLog();
        LocalOfferwallSdk::Credit(300);
        game.SetFocus(false);
        game.SetFocus(true);
        game.Until([&] { return game.Logged("earned 300 Cash"); }, 3s);
        game.Wait(1s);
        EXPECT_FALSE(game.Sees("Reward_Popup(Clone)"));

        game.SetVar("Tutorial:Finished_4070", "true");
        if (relaunch) {
            game.Relaunch();
            UntilInGame();
        } else {
            game.SetFocus(false);
            game.SetFocus(true);
        }
        game.UntilTappable("Reward_Popup(Clone)/Panel/Body/Collect", 3s);
        game.Wait(1s);
        EXPECT_EQ(game.See("Reward_Popup(Clone)/Panel/Body/Amount/Value").text, "300");
        game.Tap("Reward_Popup(Clone)/Panel/Body/Collect");
        game.Wait(3s);
        cash += 300;
        EXPECT_EQ(Cash(), cash);
    }
    // Paid once: neither a return nor a start offers it again.
    game.SetFocus(false);
    game.SetFocus(true);
    game.Relaunch();
    UntilInGame();
    game.Wait(2s);
    EXPECT_FALSE(game.Sees("Reward_Popup(Clone)"));
    EXPECT_EQ(Cash(), cash);
}

TEST_F(ShopPlay, ACoveredOfferwallRewardPaysWhenItGoesForGood) {
    OpenEmpty();
    ToolAdsManager& ads = *Marrow::Ads();
    ads.OnOfferwallCreditReceived(1234);
    game.UntilTappable("Reward_Popup(Clone)/Panel/Body/Collect", 3s);
    ads.OnOfferwallCreditReceived(50);
    game.UntilTappable("Reward_Popup(Clone)[1]/Panel/Body/Collect", 3s);
    game.Wait(1s);
    EXPECT_EQ(Cash(), 0) << "the first, covered, is still on its way back";
    EXPECT_EQ(game.See("Reward_Popup(Clone)[1]/Panel/Body/Amount/Value").text, "50");

    game.Tap("Reward_Popup(Clone)[1]/Panel/Body/Collect");
    game.UntilTappable("Reward_Popup(Clone)/Panel/Body/Collect", 3s);
    game.Wait(1s);
    EXPECT_EQ(Cash(), 50);
    EXPECT_EQ(game.See("Reward_Popup(Clone)/Panel/Body/Amount/Value").text, "1,234");
    game.Tap("Reward_Popup(Clone)/Panel/Body/Collect");
    game.Wait(3s);
    EXPECT_FALSE(game.Sees("Reward_Popup(Clone)"));
    EXPECT_EQ(Cash(), 1284);
    EXPECT_TRUE(game.Logged("\"RewardAmount\":1234"));
    EXPECT_TRUE(game.Logged("\"RewardAmount\":50"));
    EXPECT_FALSE(game.Logged("\"RewardAmount\":0")) << "nothing was paid twice";

    // Emptied while covered, the stack takes the first down unseen: its cash is paid all the same.
    ads.OnOfferwallCreditReceived(7);
    game.UntilTappable("Reward_Popup(Clone)/Panel/Body/Collect", 3s);
    ads.OnOfferwallCreditReceived(3);
    game.UntilTappable("Reward_Popup(Clone)[1]/Panel/Body/Collect", 3s);
    game.Wait(1s);
    Marrow::PopUp()->CloseAll();
    game.Wait(2s);
    EXPECT_EQ(Cash(), 1294);
}

}  // namespace
