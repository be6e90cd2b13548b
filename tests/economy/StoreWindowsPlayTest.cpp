/*
 * Plays two windows, the market stall and the item log. The stall's tests follow an entry from
 * being drawn, through purchase and relaunch, to the restock that replaces it, and also feed it
 * damaged saved slots. The item log is turned by arrows and by drags, and page, marker and content
 * must agree after each move. The windows are launched on their own, without the restaurant.
 */
#include <set>

#include "device/Preferences.h"
#include "economy/catalogue/TradingManager.h"
#include "economy/itemlog/PantryLog.h"
#include "economy/randomstore/MarketStall.h"
#include "support/PlayTest.h"

namespace {

constexpr const char* kCoins = "Currency:Currency_0_coins";

class MarketPlay : public PlayTest {
protected:
    // Fetched afresh on every call, since a relaunch puts another stall in place of the old one.
    static MarketStall& Stall() { return *FindObjectOfType<MarketStall>(); }
    static NStoreItemBase& FirstEntry() { return *Stall().ItemsOnStore().at(0); }

    static std::vector<int> Offers() {
        std::vector<int> offers;
        for (const auto& entry : Stall().ItemsOnStore()) {
            // Empty slots are skipped, so a position in the result need not be the slot's number.
            if (entry) offers.push_back(entry->Index());
        }
        return offers;
    }
};

TEST_F(MarketPlay, SellsAnEntryOnceAtTheStoresPrice) {
    // 14 June 2025 is a Saturday. The clock is set before the launch, and the price below is three
    // quarters of the usual one, cut to whole coins.
    game.options.now = DateTime(2025, 6, 14, 12);
    Launch("Market");
    const int weekendPrice = FirstEntry().Item()->costAmmount() * 3 / 4;
    EXPECT_EQ(game.See("MarketCrate(Clone)/Buy/Label").text, std::to_string(weekendPrice));

    // One coin short, so the tap must neither mark the entry as sold nor hand over the item.
    game.SetVar(kCoins, std::to_string(weekendPrice - 1));
    game.Tap("MarketCrate(Clone)/Buy");
    EXPECT_FALSE(game.SeesText("Sold"));
    EXPECT_FALSE(FirstEntry().InventoryItem()->IsUnlocked());

    game.SetVar(kCoins, std::to_string(weekendPrice + 1000));
    game.Tap("MarketCrate(Clone)/Buy");
    game.Relaunch();
    EXPECT_EQ(game.See("MarketCrate(Clone)/Buy/Label").text, "Sold");
    // The price is taken once, which leaves the extra 1000, shown with a thousands separator.
    EXPECT_EQ(game.See("Balance").text, "1,000");
    EXPECT_TRUE(FirstEntry().InventoryItem()->IsUnlocked());
    EXPECT_FALSE(FirstEntry().OnBuy(Stall(), 1));
    EXPECT_FALSE(Stall().IsStoreSoldOut());

    // Selling takes the item back, so a second sale finds nothing to sell.
    EXPECT_TRUE(FirstEntry().OnSell());
    EXPECT_FALSE(FirstEntry().OnSell());
}

TEST_F(MarketPlay, KeepsItsEntriesUntilTheRestock) {
    Launch("Market");
    const std::vector<int> first = Offers();
    ASSERT_EQ(first.size(), 3u);
    game.SetVar(kCoins, "5000");
    game.Tap("MarketCrate(Clone)/Buy");
    game.Relaunch(59min);
    EXPECT_EQ(Offers(), first);

    // 59 minutes have gone by, so the 61 seconds allowed here reach just past the hour while the
    // stall is open.
    game.Until([&] { return !game.SeesText("Sold"); }, 61s);
    EXPECT_THAT(Offers(), testing::Not(testing::Contains(first[0])));
    game.TakeLog();
    // This time the hour runs out while the game is closed, and the stall must notice it on
    // launch.
    game.Relaunch(61min);
    EXPECT_TRUE(game.Logged("Reloading"));
}

TEST_F(MarketPlay, DrawsOneOfTheThreeCheapestFirstAndNothingOwned) {
    Launch("Market");
    std::set<int> firsts;
    // If the three are equally likely, the chance that 40 draws miss one of them is about 3 *
    // (2/3)^40, less than one in a million.
    for (int restock = 0; restock < 40; ++restock) {
        Stall().OnTimeUp();
        firsts.insert(Offers().at(0));
    }
    EXPECT_EQ(firsts.size(), 3u);

    const auto items = Stall().Store().GetAllInventoryItems();
    // Leaves the first two items unowned, fewer than the three slots, so the third slot's saved
    // entry must be cleared too.
    for (std::size_t i = 2; i < items.size(); ++i) items[i]->SetPersistent(1);
    Stall().OnTimeUp();
    EXPECT_EQ(Offers().size(), 2u);
    EXPECT_TRUE(game.Pref("1_Item_2").IsNull());

    for (const InventoryItemBase* item : items) item->SetPersistent(1);
    Stall().OnTimeUp();
    EXPECT_TRUE(Stall().IsStoreSoldOut());
    EXPECT_TRUE(game.SeesText("Nothing left"));
}

TEST_F(MarketPlay, LeavesOutSlotsThatItCannotRestore) {
    Launch("Market");
    const int last = Offers().back();
    // One slot holds broken JSON, the other sound JSON naming an item the store lacks. Both are
    // dropped, and the third slot must survive them.
    Prefs().SetString("1_Item_0", "{torn");
    Prefs().SetString("1_Item_1", R"({"itemId":77,"tierUnlocked":false,"prefId":1})");
    game.Relaunch();
    EXPECT_EQ(Offers(), std::vector{last});
    EXPECT_TRUE(game.Logged("The item 77 doesn't exist int the store \"Market\""));
    EXPECT_EQ(game.TakeFaults().size(), 1u);
}

using ItemLogPlay = PlayTest;

TEST_F(ItemLogPlay, PagesRoundByArrowsAndByDragging) {
    const auto expectPage = [&](int page, const char* text) {
        // Waits for the page turn to end before reading page, marker and text.
        game.Wait(1s);
        EXPECT_EQ(FindObjectOfType<PantryLog>()->mainPage, page);
        EXPECT_EQ(FindObjectNamed("Marker")->Parent()->SiblingIndex(), page);
        EXPECT_TRUE(game.SeesText(text)) << text;
    };
    Launch("ItemLog");
    expectPage(0, "Rice");
    EXPECT_TRUE(game.SeesText("6 of 22"));

    // There are three pages, so going left from 0 wraps round to 2.
    game.Tap("Left");
    expectPage(2, "Dragon maki");
    EXPECT_TRUE(game.Sees("PageA/Slot5/Card"));
    EXPECT_FALSE(game.Sees("PageA/Slot6/Card"));
    game.Tap("Right");
    expectPage(0, "Rice");

    for (const int page : {1, 2, 0}) {
        // Dragging to the left goes forward, through 1 and 2 and round to 0.
        game.Drag({800, 360}, {550, 360});
        expectPage(page, page == 1 ? "Roe" : (page == 2 ? "Dragon maki" : "Rice"));
    }
    game.Drag({500, 360}, {750, 360});
    expectPage(2, "Dragon maki");
    // A drag of 40 is too short to turn the page, unlike the 250 used above.
    game.Drag({600, 360}, {640, 360});
    expectPage(2, "Dragon maki");
}

}  // namespace
