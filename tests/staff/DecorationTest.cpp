/*
 * Plays the decoration mode through simulated taps and key presses, then compares coins, saved
 * records, sprites on screen and log lines. The fixture reaches table 10's variants through two
 * stores: the cells named Cell-N, opened by tapping the table in the mode, and the grid of cells
 * named CellN, pushed onto the popup stack by hand. A cell is armed by one tap and bought by the
 * next, and both stores write the same saved record. Tests launch the game first, then set the
 * balances they need, then open a store, so each price boundary is met with a known sum.
 */
#include "core/hub/Marrow.h"
#include "device/DeviceFacts.h"
#include "device/Preferences.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "meta/tasks/KNQuestManager.h"
#include "play/RestaurantPlay.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/tables/ScrapsManager.h"
#include "staff/characters/ChefController.h"
#include "staff/decoration/DecorationItemManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/decoration/FurnitureItemManager.h"
#include "staff/decoration/PopupDecorationManager.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "support/Videos.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

/// Plays the furniture store of table 10, whose variants cost 0, 25, 250 and 600 coins.
class DecorationPlay : public RestaurantPlay {
protected:
    // Price of variant 2, counted from zero. The sprite files count from one, so cell 2,
    // "currentSprite":2 and furniture/table_3 all mean this same variant.
    static constexpr int kThirdTableCost = 250;

    static MainHudController& Hud() { return *KNGameManager::MainHud(); }
    static DecorationMenu& Mode() { return *Hud().Decoration(); }
    static bool HudIsUnlocked() { return Hud().GetComponent<CanvasGroup>()->interactable; }
    // Reads the sprite the table is drawn with, not its saved record, so a purchase that is stored
    // but not shown is noticed. A renderer without a sprite gives an empty string.
    static std::string TableSprite() {
        const auto table = FindObjectNamed("Table10(Clone)")->GetComponent<RestaurantDecorationController>();
        return table->Renderer()->sprite ? table->Renderer()->sprite->AssetPath() : std::string();
    }
    // The hyphen matters: "Cell-2" is a cell of the furniture store, while GridCell looks for
    // "Cell2" in the grid store, and the two carry different components.
    static Ref<FurnitureItemManager> Cell(int index) {
        return FindObjectNamed(fmt::format("Cell-{}", index))->GetComponent<FurnitureItemManager>();
    }

    // Replaces the balance, it does not add to it; the saved variable holds the number as text.
    void SetCoins(int coins) { game.SetVar("Currency:Currency_0_coins", std::to_string(coins)); }
    std::string Record() const { return game.Var("TablesGameplay:R1_Table_10"); }

    // Toggles the mode, so it must be called while the mode is off; called inside the mode it
    // would leave it and the table would not open its store. Cell-3 is the last of the four
    // variants, so waiting for it means the row is filled.
    void OpenTableStore() {
        ToggleDecorationMode();
        game.Tap("Table10(Clone)");
        game.UntilTappable("Cell-3", 2s);
        game.Wait(0.5);
    }
    /// The grid store, opened for table 10 as its opener would.
    void OpenGridStore() {
        const auto table = FindObjectNamed("Table10(Clone)")->GetComponent<RestaurantDecorationController>();
        PopupNavigationController& stack = *Marrow::PopUp();
        const auto store = stack.GetPopup<PopupDecorationManager>("Menu_Decoration");
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void.
        ASSERT_TRUE(store);
        // The close callback and the table's content are handed over before the push, so the store
        // is complete by the time it is on the stack. The decoration mode is not toggled here,
        // unlike in OpenTableStore.
        store->SetonClose(stack.PopCallback());
        store->InitPopup(table->Content(), table->ItemJson(), table->Renderer(), table->ActivityVariable());
        stack.PushNavigationItem(store);
        game.UntilTappable("Grid/Cell2", 2s);
        game.Wait(0.5);
    }
    static Ref<DecorationItemManager> GridCell(int index) {
        return FindObjectNamed(fmt::format("Cell{}", index))->GetComponent<DecorationItemManager>();
    }
};

}  // namespace

TEST_F(DecorationPlay, AVariantIsArmedByTheFirstTapAndBoughtByTheSecondForGood) {
    OpenEmpty();
    // 260 coins: one purchase leaves 10, too few for a second charge, so a balance still at 10
    // after going back and forth shows that owned variants are placed for free.
    SetCoins(kThirdTableCost + 10);
    EXPECT_FALSE(game.Sees("Decoration/Categories"));
    OpenTableStore();
    EXPECT_TRUE(Mode().isDecorationModeOn);
    EXPECT_TRUE(game.Sees("Decoration/Categories/Tables"));
    EXPECT_FALSE(game.Sees("MainButton")) << "the main menu steps aside in the mode";
    EXPECT_EQ(game.See("Cell-2/Price/Amount").text, "250");

    game.Tap("Cell-2");
    EXPECT_TRUE(Cell(2)->EnablePurchase());
    EXPECT_EQ(game.See("Cell-2/Buy/Stars").text, "+2<sprite=45>") << "250 coins earn 2 stars' points";
    EXPECT_EQ(Coins(), kThirdTableCost + 10);
    EXPECT_EQ(TableSprite(), "furniture/table_1");

    game.Tap("Cell-2");
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(TableSprite(), "furniture/table_3");
    EXPECT_TRUE(game.Sees("Cell-2/Marks/Check"));
    EXPECT_FALSE(game.Sees("Cell-0/Marks/Check"));
    // Variant 0 is in the list from the start because it is free; the bought one is appended
    // behind it and becomes the current one.
    EXPECT_EQ(Record(), R"({"name":"R1_Table_10","scene":1,"index":10,"currentSprite":2,"purchasedSprites":[0,2]})");
    EXPECT_EQ(KNGameManager::TotalPurchases_Decorations(), 1);
    EXPECT_EQ(game.Var("Ratings:R1_CurrentPoints"), "2");

    // Owned now, it costs nothing to put back the first one, and the purchase is still there after a relaunch.
    game.Tap("Cell-0");
    EXPECT_EQ(TableSprite(), "furniture/table_1");
    game.Tap("Cell-2");
    EXPECT_EQ(Coins(), 10);
    // The checks above could pass on state held in memory alone; after a relaunch the sprite can
    // only come from what was saved.
    game.Relaunch();
    UntilInGame();
    EXPECT_EQ(TableSprite(), "furniture/table_3");
    EXPECT_FALSE(Mode().isDecorationModeOn) << "every launch starts outside the mode";
}

TEST_F(DecorationPlay, OneCoinShortChangesNothingAndOffersTheExchangeOnlyWithCash) {
    for (const int cash : {0, 3}) {
        SCOPED_TRACE(cash);
        OpenEmpty();
        // 249 coins against a price of 250, the closest balance that must still be refused.
        SetCoins(kThirdTableCost - 1);
        game.SetVar("Currency:Currency_1_cash", std::to_string(cash));
        // Taken before the store opens, so the comparison below covers everything the store and
        // the two taps might write.
        const std::string before = Record();
        OpenTableStore();
        game.Tap("Cell-2");
        // The first tap arms the cell even without enough coins; it is this second one that is
        // refused.
        game.Tap("Cell-2");
        game.Wait(1s);
        EXPECT_TRUE(game.Logged("sound: SFX_PromoteBad"));
        EXPECT_EQ(Coins(), kThirdTableCost - 1);
        EXPECT_EQ(Record(), before);
        EXPECT_EQ(TableSprite(), "furniture/table_1");
        EXPECT_EQ(game.Sees("PopUp_BillExchanges(Clone)/Panel/Close"), cash > 0);
        EXPECT_EQ(game.Sees("Menu_Shop(Clone)/Panel/Close"), cash == 0) << "without bills to change, the shop";
        if (cash == 0) {
            game.Tap("Menu_Shop(Clone)/Panel/Close");
            game.UntilTappable("Menu_Furniture(Clone)/Panel/Close", 2s);
        } else {
            // The exchange closes back onto the store, and the store onto a HUD that answers.
            game.Tap("PopUp_BillExchanges(Clone)/Panel/Close");
            game.UntilTappable("Menu_Furniture(Clone)/Panel/Close", 2s);
            game.Wait(0.5);
            EXPECT_FALSE(HudIsUnlocked()) << "the store is open again";
        }
        game.Tap("Menu_Furniture(Clone)/Panel/Close");
        game.Wait(1s);
        EXPECT_TRUE(HudIsUnlocked());
        // Closing the store leaves the decoration mode on, so it has to be left separately.
        ToggleDecorationMode();
        EXPECT_FALSE(Mode().isDecorationModeOn);
        // Ends this run so that OpenEmpty can launch the game afresh for the next amount of cash.
        game.Quit();
    }
}

TEST_F(DecorationPlay, TappingAnotherCellDisarmsTheFirst) {
    OpenEmpty();
    // Enough for either variant alone and for both together (250 + 600), so a wrong purchase would
    // go through and show in the balance.
    SetCoins(1000);
    OpenTableStore();
    game.Tap("Cell-2");
    game.Tap("Cell-3");
    EXPECT_FALSE(Cell(2)->EnablePurchase());
    EXPECT_FALSE(game.Sees("Cell-2/Buy"));
    EXPECT_TRUE(Cell(3)->EnablePurchase());

    // The next tap on the first only arms it again; the one bought is the one last armed.
    game.Tap("Cell-2");
    // Had the first arming of Cell-2 outlived the tap on Cell-3, this tap would have bought it and
    // left 750.
    EXPECT_EQ(Coins(), 1000);
    game.Tap("Cell-3");
    game.Tap("Cell-3");
    // 1000 - 600: one purchase, of variant 3. Buying Cell-2 as well would have left 150.
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(TableSprite(), "furniture/table_4");
}

TEST_F(DecorationPlay, TheBackKeyLeavesTheModeOncePerPressAndThenAsksToLeaveTheGame) {
    OpenEmpty();
    ToggleDecorationMode();
    ASSERT_TRUE(Mode().isDecorationModeOn);
    EXPECT_FALSE(game.Sees("AppExitPopup(Clone)"));

    // A key held down is one press: the wipe plays once and the mode does not come back.
    Service<Input>().PressKey(Key::Escape);
    game.Wait(1s);
    EXPECT_FALSE(Mode().isDecorationModeOn);
    // While the button lock runs, a repeated press could be swallowed by it. Holding the key past
    // the lock shows that the hold itself counts once.
    game.Wait(DecorationMenu::kButtonLockSeconds);
    EXPECT_FALSE(Mode().isDecorationModeOn);
    Service<Input>().ReleaseKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Decoration/Categories"));
    EXPECT_FALSE(game.Sees("AppExitPopup(Clone)"));
    EXPECT_TRUE(game.Sees("MainButton"));
    EXPECT_TRUE(game.Logged(R"(Decoration Mode Exit Data: {)"));
    // The count of changes is logged as a string, hence the quotes around 0.
    EXPECT_TRUE(game.Logged(R"("Decorations_Changed":"0"})"));

    // A fresh press, now with the mode off, goes on to the question about leaving the game.
    game.PressKey(Key::Escape);
    game.Wait(1s);
    EXPECT_FALSE(Mode().isDecorationModeOn);
    EXPECT_TRUE(game.Sees("AppExitPopup(Clone)"));
}

TEST_F(DecorationPlay, TheChefStaysOutOfTheKitchenWhileTheRoomIsDecorated) {
    OpenEmpty();
    Seat("salmon_sashimi");
    ToggleDecorationMode();
    ASSERT_TRUE(Mode().isDecorationModeOn);
    // The same tap is made again after the mode is left, so the second outcome shows that it is
    // the mode that holds him back here.
    TapObject(FindObjectOfType<ChefController>()->Owner());
    game.Wait(0.6);
    EXPECT_FALSE(InKitchen());
    EXPECT_TRUE(game.Sees("Decoration/Categories"));

    // The mode's button ignores taps while locked; toggling earlier would leave the mode on.
    game.Wait(DecorationMenu::kButtonLockSeconds);
    ToggleDecorationMode();
    TapObject(FindObjectOfType<ChefController>()->Owner());
    game.Wait(0.6);
    EXPECT_TRUE(InKitchen()) << "out of the mode, he cooks again";
}

TEST_F(DecorationPlay, TheHammerTakesNoSecondTapWhileLocked) {
    OpenEmpty();
    game.Tap("Decoration/Button");
    game.Wait(0.2);
    // Sent 0.2 s after the first tap, to the point where the button is drawn.
    game.Tap(game.See("Decoration/Button").rect.Center());
    game.Until([&] { return Mode().isDecorationModeOn; }, 3s);
    // Leaves time for a second toggle to show: had the later tap been kept and carried out, the
    // mode would be off again by the check below.
    game.Wait(1.5);
    EXPECT_TRUE(Mode().isDecorationModeOn) << "the second tap came within the lock";
    // Once the lock has run out the same button works again, so the lock is temporary.
    game.Wait(DecorationMenu::kButtonLockSeconds);
    ToggleDecorationMode();
    EXPECT_FALSE(Mode().isDecorationModeOn);
}

TEST_F(DecorationPlay, ABoughtWallDressesItsRailAndColumnsAtOnce) {
    OpenEmpty();
    // With a star already, the purchase's points bring no star's celebration over the store.
    game.SetVar("Ratings:R1_Rating", "1");
    SetCoins(700);
    ToggleDecorationMode();
    game.Tap("Decoration/Categories/Walls");
    EXPECT_FALSE(game.Sees("Table10(Clone)/Pointer")) << "the other categories' pointers go";
    EXPECT_TRUE(game.Sees("Wall(Clone)/Pointer"));
    const auto picture = FindObjectNamed("Picture(Clone)")->GetComponent<RestaurantDecorationController>();
    EXPECT_FALSE(picture->IsCustomizationOn() || picture->InteractionCollider()->Enabled())
        << "a hidden decoration on the wall must not take the wall's taps";
    BuyLook("Wall(Clone)", 1);
    // 700 - 600 = 100: the rail and the columns come with the wall and are not charged for.
    EXPECT_EQ(Coins(), 100);
    // Counts the visible objects drawn with exactly this sprite. The count matters as much as the
    // presence: one wall and one rail, but two columns, must change together.
    const auto showing = [&](std::string_view sprite) {
        return std::ranges::count_if(game.Look(), [&](const SeenObject& seen) { return seen.sprite == sprite; });
    };
    EXPECT_EQ(showing("rooms/wall_2"), 1);
    EXPECT_EQ(showing("rooms/wall_bar_2"), 1);
    EXPECT_EQ(showing("rooms/wall_column_2"), 2);
    EXPECT_EQ(Mode().TotalDecorationsChanged(), 0) << "a purchase is not a change of mind";
    game.Tap("Cell-0");
    EXPECT_EQ(showing("rooms/wall_column_1"), 2);
    // Putting back a look that is already owned raises the counter, whereas the purchase before it
    // left it at 0.
    EXPECT_EQ(Mode().TotalDecorationsChanged(), 1);
}

TEST_F(DecorationPlay, TheGridStoreOffersAVideoFromThreeFifthsOfThePrice) {
    // The two balances sit on either side of three fifths of 250, which is 150.
    for (const int coins : {149, 150}) {
        SCOPED_TRACE(coins);
        OpenEmpty();
        SetCoins(coins);
        OpenGridStore();
        game.Tap("Grid/Cell2");
        game.Tap("Grid/Cell2");
        game.Wait(1s);
        // Whole numbers keep the boundary exact: 149 * 100 = 14900 is below 250 * 60 = 15000,
        // while 150 * 100 = 15000 just reaches it.
        const bool offered = coins * 100 >= kThirdTableCost * 60;
        EXPECT_EQ(game.Sees("Popup_Purchase(Clone)/Panel/Body/Watch"), offered);
        if (!offered) {
            EXPECT_TRUE(game.Logged("sound: SFX_PromoteBad"));
        }
        // Being offered the video costs nothing; coins go only once it has been watched.
        EXPECT_EQ(Coins(), coins);
        if (offered) {
            // The video takes all the coins there are and grants the table.
            game.Tap("Popup_Purchase(Clone)/Panel/Body/Watch");
            WatchVideo(game);
            game.Until([&] { return !game.Sees("Popup_Purchase(Clone)/Panel/Body/Watch"); }, 2s);
            EXPECT_EQ(Coins(), 0);
            EXPECT_EQ(Record(),
                      R"({"name":"R1_Table_10","scene":1,"index":10,"currentSprite":2,"purchasedSprites":[0,2]})");
            EXPECT_TRUE(KNGameManager::Instance()->watchedAd);
        }
        game.Quit();
    }
}

TEST_F(DecorationPlay, TheGridStoreDisarmsTheOtherCellsAndPutsLockedOnesLast) {
    OpenEmpty();
    // The second table is not on sale.
    game.SetVar("Tables:Tables_1_table_2", "0");
    game.SetVar("Ratings:R1_Rating", "1");
    SetCoins(1000);
    OpenGridStore();
    EXPECT_FALSE(game.Sees("Grid/Cell4") || game.Sees("Grid/Cell5")) << "table 10 offers four variants";
    const std::vector<Ref<GameObject>> order = FindObjectNamed("Grid")->Children();
    // at(0) throws on an empty list, so back() below is reached only with at least one child.
    EXPECT_EQ(order.at(0)->Name(), "Cell0");
    // The locked cell is moved to the end of the children but keeps its name, so looking it up by
    // variant number still works.
    EXPECT_EQ(order.back()->Name(), "Cell1");
    EXPECT_FALSE(GridCell(1)->enabled);

    game.Tap("Grid/Cell2");
    game.Tap("Grid/Cell3");
    EXPECT_FALSE(GridCell(2)->enablePurchase);
    // One cell at most is armed: arming the third variant's neighbour has cleared the flag of the
    // cell tapped before it.
    EXPECT_TRUE(GridCell(3)->enablePurchase);
    game.Tap("Grid/Cell3");
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(TableSprite(), "furniture/table_4");
    // A free variant is chosen at the first tap after the one that arms it: owned ones need no second.
    game.Tap("Grid/Cell0");
    // One tap was enough, because variant 0 already belongs to the player.
    EXPECT_EQ(TableSprite(), "furniture/table_1");
    EXPECT_TRUE(game.Sees("Grid/Cell0/Marks/Check"));
}

TEST_F(DecorationPlay, AVariantBoughtInTheGridStoreCountsForTheDecorationTask) {
    OpenEmpty();
    SetCoins(1000);
    KNQuestManager& tasks = *KNGameManager::Quest();
    tasks.StartCustomActiveQuests({Quest::PurchaseDecoration, Quest::Promote, Quest::RepairDecoration,
                                   Quest::IngredientUpgrade, Quest::RecipeUpgrade});
    tasks.SetIsThereTasksActive(true);
    // Progress is kept as a lifetime total, so what the task has gained is that total minus the
    // value noted when the task started.
    const auto done = [&] {
        return tasks.GetTrackedQuest(Quest::PurchaseDecoration).allTimeProgress -
               tasks.GetRepeatableActiveQuest(Quest::PurchaseDecoration)->progressOnStart;
    };
    OpenGridStore();
    game.Tap("Grid/Cell2");
    EXPECT_EQ(done(), 0) << "an armed cell is not bought yet";
    game.Tap("Grid/Cell2");
    // The task counts purchases, not coins spent or cells tapped: two taps and 250 coins make 1.
    EXPECT_EQ(done(), 1);
}

TEST_F(DecorationPlay, InTheModeAScrapIsLeftWhereItLies) {
    OpenEmpty();
    ScrapsManager& mess = *KNGameManager::IdleManager()->Scraps();
    while (mess.IsScrapSpotAvailable()) mess.SetScraps();
    game.Wait(5s);
    // Counted before the mode is entered, so both later checks are measured against the same
    // number.
    const std::size_t lying = mess.ActiveScraps().size();
    const Ref<Scraps> scrap = mess.ActiveScraps().front();
    ToggleDecorationMode();
    // Calls the click handler itself instead of tapping the screen, so the scrap stays because the
    // handler declines, not because something in the mode covers it.
    scrap->OnPointerClick({});
    EXPECT_EQ(mess.ActiveScraps().size(), lying);
    game.Wait(DecorationMenu::kButtonLockSeconds);
    ToggleDecorationMode();
    TapObject(scrap->Owner());
    // The same scrap goes at a real tap once the mode is off, and only that one.
    EXPECT_EQ(mess.ActiveScraps().size(), lying - 1);
}

TEST_F(DecorationPlay, TheOfferwallShowsInTheModeToAdultsOnly) {
    for (const int age : {30, 12}) {
        SCOPED_TRACE(age);
        // Registered before OpenEmpty so that the age is in the preferences when the game starts.
        // It is captured by value because the callback runs later.
        BeforeStart([age] { Prefs().SetInt("PlayerAge", age); });
        OpenEmpty();
        EXPECT_FALSE(game.Sees("Offerwall"));
        ToggleDecorationMode();
        // 30 and 12 lie on either side of the limit of 18, which itself counts as adult.
        EXPECT_EQ(game.Sees("Offerwall"), age >= 18);
        game.Wait(DecorationMenu::kButtonLockSeconds);
        ToggleDecorationMode();
        EXPECT_FALSE(game.Sees("Offerwall"));
        game.Quit();
    }
}

TEST_F(DecorationPlay, AFreeVariantIsOwnedOnceTheStoreShowsItButNotPlaced) {
    OpenEmpty();
    // The plant by the door stands in its second variant; the first costs nothing.
    ToggleDecorationMode();
    // Its pot stands behind the hammer; the player taps its leaves.
    const Rect plant = game.See("DoorPlant(Clone)/Main").rect;
    // The largest y is the upper edge, so this point is 20 below the top of the plant, at the
    // middle of its width.
    game.Tap(Vec2{plant.Center().x, plant.Max().y - 20});
    game.UntilTappable("Cell-1", 2s);
    // The list starts with 1, the variant that stands there; showing the store appended the free
    // variant 0, while currentSprite stayed at 1.
    EXPECT_EQ(game.Var("TablesGameplay:R1_FloorDecoration_1"),
              R"({"name":"R1_FloorDecoration_1","scene":1,"index":1,"currentSprite":1,"purchasedSprites":[1,0]})");
    EXPECT_TRUE(game.Logged("Decoration Purchased"));
    // The grant is logged like a purchase but counts neither as one nor as a change of decoration.
    EXPECT_EQ(KNGameManager::TotalPurchases_Decorations(), 0);
    EXPECT_EQ(Mode().TotalDecorationsChanged(), 0);
}

TEST_F(DecorationPlay, TheBackKeyClosesAStoreOverTheModeBeforeItLeavesTheMode) {
    OpenEmpty();
    OpenTableStore();
    game.PressKey(Key::Escape);
    game.Until([&] { return !game.Sees("Menu_Furniture(Clone)"); }, 2s);
    EXPECT_TRUE(Mode().isDecorationModeOn) << "one press closes one thing";

    game.PressKey(Key::Escape);
    // With the store gone, the second press reaches the mode; the exit question would need a
    // third.
    game.Until([&] { return !Mode().isDecorationModeOn; }, 3s);
    EXPECT_FALSE(game.Sees("AppExitPopup(Clone)"));
}

TEST_F(DecorationPlay, AVariantGrantedAsARewardShowsAsNewUntilItsFirstTap) {
    OpenEmpty();
    // A list in which each name is followed by a comma, the last one included. table_3 is the
    // sprite of cell 2.
    game.SetVar("Unlocks:RewardedFurniture", "lantern_3,table_3,");
    OpenTableStore();
    const auto isNew = [&](int cell) { return game.Sees(fmt::format("Cell-{}/New", cell)); };
    EXPECT_TRUE(isNew(2));
    EXPECT_FALSE(isNew(3));

    game.Tap("Cell-2");
    EXPECT_FALSE(isNew(2));
    // The name goes together with its comma and the rest of the list is kept, so the lantern still
    // counts as new.
    EXPECT_EQ(game.Var("Unlocks:RewardedFurniture"), "lantern_3,");
}

TEST_F(DecorationPlay, ASeasonalPieceIsBoughtWithTheMonthsTokensAndShortOfThemOffersTheShop) {
    keepSeasonTokens = true;
    OpenEmpty();
    SetCoins(1000);
    // One token below the price of 45.
    game.SetVar("User:SeasonCurrency", "44");
    ToggleDecorationMode();
    game.Tap("LeftLantern(Clone)");
    game.UntilTappable("Cell-3", 2s);
    game.Wait(0.5);
    EXPECT_EQ(game.See("Cell-3/Price/Amount").text, "45");
    // Compared with whatever sprite the season currently has, not with a fixed path, so the test
    // holds in any month.
    EXPECT_EQ(game.See("Cell-3/Price/Coin").sprite,
              KNGameManager::MainHud()->Currency()->Season()->currentSeasonSprite()->AssetPath());
    EXPECT_NE(game.See("Cell-1/Price/Coin").sprite, game.See("Cell-3/Price/Coin").sprite)
        << "a piece sold for coins shows the coin";

    game.Tap("Cell-3");
    game.Tap("Cell-3");
    game.Wait(1s);
    EXPECT_EQ(game.Var("User:SeasonCurrency"), "44") << "one token short";
    EXPECT_TRUE(game.Sees("Menu_Shop(Clone)/Panel/Close")) << "tokens come from the shop, not the exchange";
    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.UntilTappable("Menu_Furniture(Clone)/Panel/Close", 2s);

    game.SetVar("User:SeasonCurrency", "50");
    game.Tap("Cell-3");
    game.Tap("Cell-3");
    // 50 - 45 = 5; the refused attempt at 44 took nothing.
    EXPECT_EQ(game.Var("User:SeasonCurrency"), "5");
    EXPECT_EQ(Coins(), 1000) << "the coins are untouched";
    EXPECT_TRUE(game.Sees("Cell-3/Marks/Check"));
}

namespace {

/// The furniture store in each language and at the narrowest and longest shapes of screen.
class DecorationStoreLayout : public DecorationPlay,
                              public testing::WithParamInterface<std::tuple<const char*, PixelSize>> {
protected:
    DecorationStoreLayout() {
        // The screen size and the language are both set in the constructor, since the game has to
        // know them before OpenEmpty launches it. GetParam is already valid here because the test
        // framework sets the parameter before it builds the fixture.
        game.options.size = std::get<1>(GetParam());
        BeforeStart([] { Service<DeviceFacts>().language = std::get<0>(GetParam()); });
    }
};

TEST_P(DecorationStoreLayout, TheHintKeepsClearOfTheButtonsBesideIt) {
    OpenEmpty();
    OpenTableStore();
    const Rect hint = game.See("Menu_Furniture(Clone)/Panel/Body/Hint").rect;
    for (const char* button : {"Body/CrossPromo", "Body/Video"}) {
        // Without this, a button that is not shown would say nothing about an overlap.
        ASSERT_TRUE(game.Sees(button)) << button;
        EXPECT_TRUE(hint.Intersection(game.See(button).rect).IsEmpty()) << "the hint runs under " << button;
    }
}

// Two languages times two sizes make four runs. 960x720 is 4:3 and 1512x720 is 2.1:1.
INSTANTIATE_TEST_SUITE_P(Shapes, DecorationStoreLayout,
                         testing::Combine(testing::Values("en", "es"),
                                          testing::Values(PixelSize{960, 720}, PixelSize{1512, 720})));

}  // namespace
