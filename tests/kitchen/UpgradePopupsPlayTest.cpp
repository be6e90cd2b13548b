/*
 * Buys upgrades in the Pantry and Recipes popups and follows them to where they count: the saved
 * level, the purse, the kitchen's buttons and the customers' payments. Each test sets stars and
 * coins first, because these decide what a row offers, then opens a popup through the main menu.
 * The HUD is locked while a popup is open and must be free again once it closes. The menu stays
 * open underneath, so a test that goes on in the restaurant has to shut that too.
 */
#include "engine/widgets/CanvasGroup.h"
#include "kitchen/upgrades/UpgradePopups.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/waves/SessionManager.h"

namespace {

class UpgradePlay : public RestaurantPlay {
protected:
    static constexpr std::string_view kRiceLevel = "IngredientsLevelR1:Ingredients_0_rice_level";
    static constexpr std::string_view kNigiriLevel = "RecipesLevelR1:Recipes_1_salmon_nigiri_level";

    // The HUD's canvas group stops taking input while a popup is open, so this flag tells whether
    // the lock was released.
    static bool HudIsUnlocked() { return KNGameManager::MainHud()->GetComponent<CanvasGroup>()->interactable; }

    /// Opens restaurant 1 with that many stars and coins, and no customers.
    void OpenWith(int stars, int coins) {
        OpenEmpty();
        // With no spots no scrap falls, and nothing is taken off a payment.
        KNGameManager::IdleManager()->Scraps()->SetSpots({});
        game.SetVar("Ratings:R1_Rating", std::to_string(stars));
        game.SetVar("Currency:Currency_0_coins", std::to_string(coins));
    }

    /// Through the main button and the menu entry.
    void OpenPopup(std::string_view entry) {
        game.Tap("MainButton");
        // The main button stays locked for a moment after a tap; the small margin puts the next
        // tap past that.
        game.Wait(MainHudController::kMainButtonLockSeconds + 0.05);
        game.Tap(fmt::format("Menu/{}", entry));
        game.Wait(1s);
    }

    void Close(std::string_view popup) {
        game.Tap(fmt::format("{}(Clone)/Panel/Close", popup));
        game.Wait(1s);
        EXPECT_FALSE(game.Sees(fmt::format("{}(Clone)", popup)));
        EXPECT_TRUE(HudIsUnlocked());
    }

    /// Shuts the menu that stays open under a closed popup, so that taps reach the restaurant again.
    void CloseMenu() {
        game.Wait(MainHudController::kMainButtonLockSeconds);
        game.Tap("MainButton");
        game.Wait(0.5);
    }
};

TEST_F(UpgradePlay, AnIngredientLevelCostsItsLevelsCellStopsAtTheRatingAndLastsLongerInTheKitchen) {
    // Forty coins are exactly the price of the first rice level, so a single purchase empties the
    // purse.
    OpenWith(1, 40);
    OpenPopup("Pantry");
    EXPECT_EQ(FindObjectOfType<PopupIngredientsManager>()->Managers().size(), 3u) << "only owned ingredients";
    EXPECT_EQ(game.See("Row(Clone)/Buy/Label").text, "40");
    EXPECT_EQ(game.See("Row(Clone)/Upgrade/Uses/Next").text, "6");
    game.TakeLog();
    // The path has no index and reaches the first row, which is rice, as the saved level below
    // confirms.
    game.Tap("Row(Clone)/Buy");
    game.Wait(0.5);
    EXPECT_EQ(game.Var(kRiceLevel), "1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(game.Logged("SFX_StarShine"));
    // Level 1 at one star: locked until the second, which the first two stars show.
    EXPECT_FALSE(game.Sees("Row(Clone)/Buy"));
    EXPECT_FALSE(game.Sees("Row(Clone)/StarLock/Stars/Star1/Cover"));
    EXPECT_FALSE(game.Sees("Row(Clone)/StarLock/Stars/Star2/Cover"));
    EXPECT_TRUE(game.Sees("Row(Clone)/StarLock/Stars/Star3/Cover"));
    EXPECT_TRUE(game.Sees("Row(Clone)/Details/Pips/Pip1/On"));
    Close("Menu_NEWIngredient");
    CloseMenu();

    // Five portions emptied a button at level 0; now it takes six.
    Seat("salmon_nigiri");
    // The longer-lasting button is checked by playing, not just by the number that the popup
    // shows.
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    for (int tap = 0; tap < 5; ++tap) game.Tap("Buttons/rice");
    EXPECT_FALSE(game.Sees("rice/Tray/Cooldown"));
}

TEST_F(UpgradePlay, ARecipeLevelRaisesWhatItsCustomersPayAndAnUnownedOneIsBought) {
    // 50 coins for the nigiri's first level and 150 for the tuna sashimi, so the purse goes from
    // 200 to 150 to 0.
    OpenWith(1, 50 + 150);
    OpenPopup("Recipes");
    // The index in brackets picks the row and starts at 0: row 1 is the nigiri, row 3 the tuna
    // sashimi.
    game.Tap("Row(Clone)[1]/LevelUp");
    game.Wait(0.5);
    EXPECT_EQ(game.Var(kNigiriLevel), "1");
    EXPECT_EQ(Coins(), 150);

    // Tuna sashimi is not owned: its name and price, and no level values.
    EXPECT_TRUE(game.Sees("Row(Clone)[3]/NewRecipe"));
    EXPECT_FALSE(game.Sees("Row(Clone)[3]/Upgrade"));
    EXPECT_EQ(game.See("Row(Clone)[3]/Buy/Label").text, "150");
    game.Tap("Row(Clone)[3]/Buy");
    game.Wait(0.5);
    EXPECT_EQ(game.Var("Recipes:Recipes_3_tuna_sashimi"), "1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(game.Sees("Row(Clone)[3]/LevelUp")) << "owned at level 0 under one star";
    Close("Menu_Recipes");
    CloseMenu();

    const Customer customer = Seat("salmon_nigiri");
    UntilOrderShows(customer);
    TapOrder(customer);
    UntilState(customer, CustomerState::Exit, 30s);
    // Both purchases left the purse at 0, so whatever arrives now is this customer's payment. It
    // may come after the exit, hence the wait.
    game.Until([&] { return Coins() > 0; }, 10s);
    EXPECT_EQ(Coins(), 12) << "level 1 pays the table's level1 cell";
}

TEST_F(UpgradePlay, OneCoinShortChangesNothingAndOffersTheExchangeOnlyWithCash) {
    // Supplies a bare popup under the shop's name, so that the test can see it open.
    AddAsset("templates/Popups/Menu_Shop.json", R"({ "extends": "Popups/BasicPopup" })");
    for (const bool hasCash : {true, false}) {
        SCOPED_TRACE(hasCash ? "with cash" : "without cash");
        if (hasCash) {
            OpenWith(1, 39);
        } else {
            // The second pass sets neither stars nor coins. It relies on the star and the 39 coins
            // of the first pass outliving the relaunch, which also shows that the refused purchase
            // took nothing.
            game.Relaunch();
            UntilInGame();
            // With a star, a wave would bring a new customer, whose introduction covers the popups.
            KNGameManager::SessionManager()->CancelWaves();
            Customers().ResetSittingCustomers();
        }
        game.SetVar("Currency:Currency_1_cash", hasCash ? "2" : "0");
        OpenPopup("Pantry");
        game.TakeLog();
        game.Tap("Row(Clone)/Buy");
        game.Wait(1s);
        EXPECT_TRUE(game.Logged("SFX_PromoteBad"));
        // One coin short of 40: the refusal must leave both the level and the purse as they were.
        EXPECT_EQ(game.Var(kRiceLevel), "0");
        EXPECT_EQ(Coins(), 39);
        // One of the two opens in each pass: with 2 cash the exchange, with none the shop.
        EXPECT_EQ(game.Sees("PopUp_BillExchanges(Clone)"), hasCash);
        EXPECT_EQ(game.Sees("Menu_Shop(Clone)"), !hasCash);
    }
}

TEST_F(UpgradePlay, TheBackKeyClosesAPopupAndTheHudOpensTheNext) {
    OpenWith(0, 0);
    OpenPopup("Pantry");
    EXPECT_FALSE(HudIsUnlocked());
    EXPECT_TRUE(game.Sees("Row(Clone)/StarLock")) << "no star, no level-up";
    game.PressKey(Key::Escape);
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Menu_NEWIngredient(Clone)"));
    EXPECT_TRUE(HudIsUnlocked());
    // The key press must be used up by the popup and not also bring up the question about leaving
    // the game.
    EXPECT_FALSE(game.Sees("AppExitPopup(Clone)"));

    OpenPopup("Recipes");
    EXPECT_TRUE(game.Sees("Menu_Recipes(Clone)/Panel/Close"));
    Close("Menu_Recipes");
}

}  // namespace
