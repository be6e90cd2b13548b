/*
 * Plays the restaurant to check how coins, bills and the season's currency move between the stored
 * balance, the counter on screen and the exchange popup. Bills are set in the saved variable and
 * coins go through the currency controller, while results are read both from the balance and from
 * the displayed text, since the text lags behind. Waits therefore place a check before, during or
 * after a count or an animation. The fixture's helpers reach into the running game, so a test
 * opens the restaurant before using them.
 */
#include "economy/currency/CurrencyController.h"
#include "economy/currency/CurrencyConverterController.h"
#include "economy/currency/PopupExchangeBills.h"
#include "economy/currency/SeasonCurrency.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "ui/particles/CurvedAnimation.h"

namespace {

constexpr const char* kCash = "Currency:Currency_1_cash";

class CurrencyPlay : public RestaurantPlay {
protected:
    static CurrencyController& Purse() { return *KNGameManager::MainHud()->Currency(); }
    static std::string CoinsShown() { return FindObjectNamed("Coins")->GetComponentInChildren<Text>()->text; }
    static int Rate() { return static_cast<int>(KNGameManager::CurrencyConverter()->CashToCoins.y); }
    static Ref<PopupExchangeBills> Exchange() { return FindObjectOfType<PopupExchangeBills>(); }

    /// As a store does when the player lacks coins but holds bills.
    void OpenExchange() {
        ASSERT_TRUE(KNGameManager::CurrencyConverter()->CheckCash());
        KNGameManager::MainHud()->CallModalPopupWithName("PopUp_BillExchanges");
        // Its buttons answer once it has sprung open.
        game.Until([] { return Exchange() && !Exchange()->Animating(); }, 2s);
    }
};

TEST_F(CurrencyPlay, BillsChangeIntoCoinsAtTheRateAndTheLastOneClosesThePopup) {
    struct Case {
        int cash;
        int addTaps;
        int okTaps;
        int cashLeft;
        int billsChanged;
        bool closes;
    };
    // The popup starts with one bill chosen, so two taps on AddBill make three. In the first case
    // 5 - 3 leaves 2, and the second OK, tapped straight after the first, must change nothing
    // more.
    const Case cases[] = {
        {.cash = 5, .addTaps = 2, .okTaps = 2, .cashLeft = 2, .billsChanged = 3, .closes = false},
        {.cash = 3, .addTaps = 2, .okTaps = 1, .cashLeft = 0, .billsChanged = 3, .closes = true},
        {.cash = 2, .addTaps = 5, .okTaps = 1, .cashLeft = 0, .billsChanged = 2, .closes = true},
    };
    OpenEmpty();
    ASSERT_GT(Rate(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} bills, {} more, {} times OK", c.cash, c.addTaps, c.okTaps));
        // Starting from zero coins makes the balance below equal to the proceeds of this case
        // alone.
        Purse().SetCoins(0);
        game.SetVar(kCash, std::to_string(c.cash));
        OpenExchange();
        EXPECT_EQ(game.See("BillCard/Amount").text, "1");
        EXPECT_EQ(game.See("CoinCard/Amount").text, std::to_string(Rate()));
        for (int tap = 0; tap < c.addTaps; ++tap) game.Tap("AddBill");
        // The choice stops at the bills held: five taps with 2 bills give min(6, 2) = 2.
        EXPECT_EQ(Exchange()->CashAcum(), std::min(c.addTaps + 1, c.cash));
        // The cards state the rate for a single bill, so they stay the same while the chosen
        // amount grows.
        EXPECT_EQ(game.See("BillCard/Amount").text, "1");
        for (int tap = 0; tap < c.okTaps; ++tap) game.Tap("Body/Ok");

        EXPECT_EQ(game.Var(kCash), std::to_string(c.cashLeft));
        EXPECT_EQ(Purse().Coins(), c.billsChanged * Rate());
        EXPECT_FALSE(KNGameManager::MainHud()->GetComponent<CanvasGroup>()->interactable);
        game.Wait(0.2s);
        // The popup is still there shortly after the exchange; a second later it has gone if no
        // bill is left.
        EXPECT_TRUE(game.Sees("Body/Ok"));
        game.Wait(1s);
        EXPECT_EQ(game.Sees("Body/Ok"), !c.closes);
        if (!c.closes) game.Tap("Panel/Close");
        game.Wait(1s);
        EXPECT_FALSE(Exchange());
        EXPECT_TRUE(game.Sees("LeftArrow"));
        EXPECT_EQ(CoinsShown(), std::to_string(c.billsChanged * Rate()));
    }
    // The last case leaves no bills, and with none the check that OpenExchange relies on must
    // refuse.
    EXPECT_FALSE(KNGameManager::CurrencyConverter()->CheckCash());
}

TEST_F(CurrencyPlay, ACounterWaitsForTheIconsOfAGainButNotForOneCoinOrASpending) {
    OpenEmpty();
    Purse().SetCoins(100);
    game.Wait(2s);
    ASSERT_EQ(CoinsShown(), "100");

    Purse().AddCurrency(CurrencyType::Coins, 1, 1, {});
    game.Wait(0.8s);
    EXPECT_EQ(CoinsShown(), "101");

    Purse().AddCurrency(CurrencyType::Coins, 100, 5, {});
    // The balance is already 201 here, but the counter must still show the old 101; by 1.1 seconds
    // it is somewhere between the two.
    game.Wait(0.7s);
    EXPECT_EQ(CoinsShown(), "101");
    game.Wait(0.4s);
    const int halfway = std::stoi(CoinsShown());
    EXPECT_GT(halfway, 101);
    EXPECT_LT(halfway, 201);
    // A spending in mid-count starts that counter afresh, down from what it shows.
    Purse().SetCoins(1);
    game.Wait(0.3s);
    // The new count has to run down from the halfway figure. Had it started from the full 201, or
    // jumped to the target, one of the two bounds could fail.
    const int falling = std::stoi(CoinsShown());
    EXPECT_GT(falling, 1);
    EXPECT_LT(falling, halfway);
    game.Wait(0.5s);
    EXPECT_EQ(CoinsShown(), "1");
}

TEST_F(CurrencyPlay, MoneyEarnedInTheKitchenComesWithoutIconsOrSound) {
    OpenEmpty();
    Seat("salmon_sashimi");
    for (const bool inKitchen : {false, true}) {
        SCOPED_TRACE(inKitchen ? "in the kitchen" : "in the dining room");
        if (inKitchen) {
            game.Tap("Chef(Clone)");
            game.Until([] { return InKitchen(); }, 2s);
        }
        const int before = Purse().Coins();
        // Drops the lines logged so far, or the coin sound of the dining room pass would still be
        // found in the kitchen pass.
        game.TakeLog();
        Purse().AddCurrency(CurrencyType::Coins, 30, 10, {});
        game.Wait(0.2s);
        EXPECT_EQ(Purse().Coins(), before + 30);
        EXPECT_EQ(game.Logged("sound: SFX_Coin_3"), !inKitchen);
        EXPECT_EQ(static_cast<bool>(FindObjectOfType<CurvedAnimation>()), !inKitchen);
        // Lets the flying icons finish, since the next pass expects to find no such animation at
        // all.
        game.Wait(2s);
    }
}

TEST_F(CurrencyPlay, TheSeasonsBalanceRollsOverOnlyWhenTheBarShowsAgainInANewMonth) {
    OpenEmpty();
    const SeasonCurrency& season = *Purse().Season();
    EXPECT_EQ(season.currencyMonth(), 6);
    Purse().AddCurrency(CurrencyType::Season, 4, 1, {});

    // June has 30 days, so 31 days lead from any day of June into July and never past it.
    game.MoveClock(31 * 24h);
    game.Wait(1s);
    // The month has changed, yet the 4 remain as long as the bar has stayed on screen.
    EXPECT_EQ(Purse().CurrencySeason(), 4);
    // The kitchen hides the bar for its visit.
    KNGameManager::Instance()->GoToKitchen();
    game.Until([] { return !InKitchen(); }, 3s);
    EXPECT_EQ(Purse().CurrencySeason(), 0);
    EXPECT_EQ(season.currencyMonth(), 7);
    EXPECT_FALSE(game.Sees("CurrencyBar/SeasonIcon"));
}

}  // namespace
