/*
 * Plays the restaurant's HUD by taps, key presses and waits, and checks the main menu, its badges
 * and the popups opened from it. Each test opens the restaurant first, then acts and lets game
 * time pass before looking, since menus and popups need time to open or close. Two kinds of lock
 * matter: the main button ignores taps for a short while after it is used, and an open popup can
 * make the whole HUD non-interactable.
 */
#include "economy/currency/CurrencyController.h"
#include "engine/widgets/CanvasGroup.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"

namespace {

using AlertType = MainHudAlertsController::AlertType;

class MainMenuPlay : public RestaurantPlay {
protected:
    static MainHudController& Hud() { return *KNGameManager::MainHud(); }
    static bool HudIsUnlocked() { return Hud().GetComponent<CanvasGroup>()->interactable; }
    bool MenuShows() const { return game.Sees("Menu/Settings"); }

    // Waits just past the button's lock, so that a test can go on with the menu open and its next
    // tap on the button would count.
    void TapMainButtonAndSettle() {
        game.Tap("MainButton");
        game.Wait(MainHudController::kMainButtonLockSeconds + 0.05);
    }
};

TEST_F(MainMenuPlay, TheMainButtonOpensAndClosesTheMenuButIgnoresASecondTapTooSoon) {
    OpenEmpty();
    EXPECT_FALSE(game.Sees("MenuViewport"));

    game.Tap("MainButton");
    game.Wait(0.3);
    EXPECT_TRUE(MenuShows());
    EXPECT_TRUE(game.See("MenuViewport").tappable);
    EXPECT_TRUE(game.Logged("sound: MENU_OPEN"));
    // This tap comes 0.3 seconds after the first, inside the lock. Had it counted, the menu would
    // be closing by the checks below.
    game.Tap("MainButton");
    game.Wait(0.3);
    EXPECT_TRUE(Hud().IsMainButtonOpen());
    EXPECT_TRUE(MenuShows());

    // A full lock length after the ignored tap is enough even if that tap had started the lock
    // anew.
    game.Wait(MainHudController::kMainButtonLockSeconds);
    game.Tap("MainButton");
    game.Wait(0.5);
    EXPECT_FALSE(Hud().IsMainButtonOpen());
    EXPECT_FALSE(MenuShows());
    EXPECT_FALSE(game.Sees("MenuViewport"));
}

TEST_F(MainMenuPlay, EntriesWithoutTheirPopupsStayHiddenAndSettingsLockTheHudWhileOpen) {
    OpenEmpty();
    TapMainButtonAndSettle();
    for (const char* entry : {"MoreGames"}) {
        EXPECT_FALSE(game.Sees(fmt::format("Menu/{}", entry))) << entry;
    }
    game.Tap("Menu/Settings");
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Panel/Close"));
    EXPECT_FALSE(HudIsUnlocked());
    game.Tap("Panel/Close");
    game.Wait(1s);
    EXPECT_TRUE(HudIsUnlocked());
}

TEST_F(MainMenuPlay, TheBackKeyClosesTheMenuWithoutAskingToLeave) {
    OpenEmpty();
    TapMainButtonAndSettle();
    // One press must do one thing: with the menu open it only closes it, and the popup that asks
    // to leave has to wait for a press of its own.
    game.PressKey(Key::Escape);
    game.Wait(1s);
    EXPECT_FALSE(Hud().IsMainButtonOpen());
    EXPECT_FALSE(MenuShows());
    EXPECT_FALSE(game.Sees("AppExitPopup(Clone)"));

    game.PressKey(Key::Escape);
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("AppExitPopup(Clone)")) << "with the menu shut, the key asks to leave";
}

TEST_F(MainMenuPlay, TheKitchenHidesTheDiningRoomsControlsUntilItCloses) {
    OpenEmpty();
    // The guest's order gives the kitchen a dish to make; finishing it below is what closes the
    // kitchen again.
    Seat("salmon_sashimi");
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    for (const char* control : {"MainButton", "Coins/Amount", "LeftArrow", "RightArrow"}) {
        EXPECT_FALSE(game.Sees(control)) << control;
    }
    game.Tap("Buttons/salmon");
    for (int tap = 0; tap < 8; ++tap) game.Tap("Station");
    game.Wait(1s);
    game.Tap("Drop1");
    // Polled rather than checked after a fixed wait, as the kitchen closes in its own time; the
    // controls then get up to two seconds each to return.
    game.Until([] { return !InKitchen(); }, 10s);
    for (const char* control : {"MainButton", "Coins/Amount", "LeftArrow", "RightArrow"}) {
        game.Until([&] { return game.Sees(control); }, 2s);
    }
}

TEST_F(MainMenuPlay, CustomBadgesLightTheirEntriesAndOpenTheMenuAfterTheirDelay) {
    OpenEmpty();
    MainHudAlertsController& badges = *Hud().Alerts();
    // Lit by hand first, to show further down that setting custom alerts replaces the badges
    // already lit instead of adding to them.
    badges.ToggleAlert(AlertType::Recipe, true);
    EXPECT_TRUE(game.Sees("MainButton/Badge"));
    Hud().StartRoutine(MainHudAlertsController::SetCustomAlerts({AlertType::Ingredient}, 1));
    // The delay is 1 second, so the two waits look at 0.9 and 1.1 seconds, just before and just
    // after the menu should open.
    game.Wait(0.9);
    EXPECT_FALSE(Hud().IsMainButtonOpen());
    game.Wait(0.2);
    EXPECT_TRUE(Hud().IsMainButtonOpen());
    EXPECT_TRUE(badges.GetStatusOf(AlertType::Ingredient));
    EXPECT_FALSE(badges.GetStatusOf(AlertType::Recipe));
    EXPECT_FALSE(badges.GetStatusOf(AlertType::Menu)) << "opening the menu puts its own badge out";
}

TEST_F(MainMenuPlay, TheCurrencyBarOpensTheShopAndPutsItsBadgeOut) {
    // Must be added before the shop is opened. It has no content of its own, so the Panel/Close
    // tapped below comes from the popup it extends.
    AddAsset("templates/Popups/Menu_Shop.json", R"({ "extends": "Popups/BasicPopup" })");
    OpenEmpty();
    Hud().ShowShopAlert(true);
    // An assertion, because the later check that the badge is out would mean nothing if it had
    // never been lit.
    ASSERT_TRUE(game.Sees("ShopAlert"));
    Hud().Currency()->ClickOnCurrencyButton();
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Menu_Shop(Clone)/Panel/Close"));
    EXPECT_FALSE(game.Sees("ShopAlert"));
    EXPECT_FALSE(HudIsUnlocked());
    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Menu_Shop(Clone)/Panel/Close"));
    EXPECT_TRUE(HudIsUnlocked());

    // Short of money, the shop comes over whatever is open and leaves the HUD's lock alone.
    Hud().ShowShopPopupWhenMissingCurrency();
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Menu_Shop(Clone)/Panel/Close"));
    EXPECT_TRUE(HudIsUnlocked());
    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Menu_Shop(Clone)/Panel/Close"));
}

}  // namespace
