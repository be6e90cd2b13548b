/*
 * Checks the shop's catalogue from the rows in its tables to the amounts in the save. A product is
 * found by name, bought through the Chandlery store, and judged by the saved variables for coins,
 * cash and ropes. Other tests cover price modifiers, conditions on variables, what one table row
 * creates, and the mistakes that the content check reports. The fixture's constructor registers
 * Polish as a type before a test launches the game.
 */
#include "core/time/NTimeManager.h"
#include "economy/catalogue/OnTrade.h"
#include "economy/catalogue/TradingManager.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/records/ItemData.h"
#include "economy/records/SavedRecords.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/object/AppState.h"
#include "save/SaveManager.h"
#include "services/backend/CorbelManager.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// These paths name a saved variable as its collection, a colon, and the name within it.
constexpr const char* kCoins = "Currency:Currency_0_coins";
constexpr const char* kCash = "Currency:Currency_1_cash";
constexpr const char* kRopes = "Items:Items_905_test_rope";

}  // namespace

// A service handler that a test can watch and make fail: it records the costs it is given, or
// throws while fails is set.
struct Polish : OnTrade {
    static inline PerApp<Amounts> paid;
    static inline PerApp<bool> fails;

    void OnBuyService(const ServiceObject&, const NStoreObject&, const Amounts& costs,
                      const std::vector<NCurrency>&) override {
        if (*fails) throw std::runtime_error("out of wax");
        *paid = costs;
    }
};

namespace {

class Catalogue : public PlayTest {
protected:
    // Both steps belong before the launch, so they stand in the constructor and the tests launch
    // for themselves.
    Catalogue() {
        UseFixture("economy");
        Types().Add<Polish>();
    }

    static NStoreObject& Store() { return *TradingManager::GetStore("Chandlery"); }
    static const ProductObject& Product(const char* name) { return *ProductRef(name).Product(); }
    // Buys one unit. The service is dereferenced, so the name must exist in the store.
    static bool BuyService(const char* name) { return Store().TryBuy(*Store().GetServiceByName(name), 1); }
};

TEST_F(Catalogue, APurchaseIsRefusedSilentlyOrPaidReportedAndKept) {
    LaunchIntoGame();
    // The purchase is checked by its analytics events, so these have to be ready first.
    game.Until(CorbelManager::AnalyticsInitialized);
    // One coin short of the rope's 50. The log is emptied next, because a refusal must leave no
    // message at all.
    game.SetVar(kCoins, "49");
    game.TakeLog();
    EXPECT_FALSE(Store().buyProduct(Product("test_rope"), 1));
    EXPECT_EQ(game.Var(kCoins), "49");
    EXPECT_EQ(game.Var(kRopes), "0");
    EXPECT_THAT(game.TakeLog(), testing::IsEmpty());

    game.SetVar(kCoins, "120");
    EXPECT_TRUE(Store().buyProduct(Product("test_rope"), 1));
    EXPECT_TRUE(game.Logged(R"("ItemBrought":"test_rope","Price":50)"));
    // TotalItems is still 0 here: the report gives the number owned before this rope is added.
    EXPECT_TRUE(game.Logged(R"("Name":"test_rope","Price":"50","TotalItems":"0","IdStore":"7")"));
    // A relaunch shows that both sides of the purchase were saved: 120 - 50 = 70 coins, and one
    // rope.
    game.Relaunch();
    EXPECT_EQ(game.Var(kCoins), "70");
    EXPECT_EQ(game.Var(kRopes), "1");
}

TEST_F(Catalogue, ChargesEveryCurrencyForEveryUnitAndBuysBack) {
    Launch("Empty");
    game.SetVar(kCoins, "170");
    game.SetVar(kCash, "3");
    EXPECT_FALSE(Store().buyProduct(Product("test_compass"), 2));
    EXPECT_TRUE(Store().buyProduct(Product("test_compass"), 1));
    // CurrencyValues gives what the player has left, not the price. One compass takes 10 coins and
    // 2 cash, from 170 and 3. Two were refused above for want of cash, though the coins would have
    // done.
    EXPECT_EQ(Product("test_compass").CurrencyValues(), (Amounts{160, 1}));

    EXPECT_FALSE(Store().buyProduct(Product("test_rope"), -1));
    // Four ropes would cost 200 of the 160 coins; three cost 150 and leave 10.
    EXPECT_FALSE(Store().buyProduct(Product("test_rope"), 4));
    EXPECT_TRUE(Store().buyProduct(Product("test_rope"), 3));
    // Only three are owned, and a sale of four is refused as a whole. Selling two brings 20 each,
    // so 10 + 40 = 50 coins.
    EXPECT_FALSE(Product("test_rope").SellItem(4));
    EXPECT_TRUE(Product("test_rope").SellItem(2));
    EXPECT_EQ(game.Var(kCoins), "50");
    EXPECT_EQ(game.Var(kRopes), "1");

    EXPECT_TRUE(BuyService("test_polish"));
    EXPECT_EQ(*Polish::paid, Amounts{30});
    EXPECT_TRUE(BuyService("test_chat"));
    // The polish took 30 of the 50 coins and the chat 5 more.
    EXPECT_EQ(game.Var(kCoins), "15");
}

TEST_F(Catalogue, NoFailureTakesTheMoneyOrDeliversWithoutIt) {
    Launch("Empty");
    game.SetVar(kCoins, "500");
    EXPECT_FALSE(Store().buyProduct(Product("tuna_sashimi"), 1));
    EXPECT_TRUE(game.Logged("The product 15003 dont exist in this store (Chandlery)"));

    // A service that fails, like a handler that throws, must report false and leave the price with
    // the player.
    EXPECT_FALSE(BuyService("test_haunting"));
    *Polish::fails = true;
    EXPECT_FALSE(BuyService("test_polish"));
    // The saved number of ropes is no longer a number, so the rope cannot be delivered. The
    // purchase fails and leaves the text as it found it.
    SaveManager::GetPersistentVariableBase(kRopes)->SetValueText("frayed");
    EXPECT_FALSE(Store().buyProduct(Product("test_rope"), 1));
    EXPECT_EQ(game.Var(kRopes), "frayed");
    game.SetVar(kRopes, "0");
    // Points the anchor at an id that no variable has. Item() gives a const item, hence the cast.
    const_cast<InventoryItemBase*>(ItemRef("test_anchor").Item())->SetSaveManagerId(Guid(1, 2));
    EXPECT_FALSE(Store().buyProduct(Product("test_anchor"), 1));
    // None of the five failed purchases above has cost anything.
    EXPECT_EQ(game.Var(kCoins), "500");

    // Now the money is what cannot be read, and nothing may be delivered without payment.
    SaveManager::GetPersistentVariableBase(kCoins)->SetValueText("plenty");
    EXPECT_FALSE(Store().buyProduct(Product("test_rope"), 1));
    EXPECT_EQ(game.Var(kRopes), "0");
    EXPECT_GE(game.TakeFaults().size(), 5u);
}

TEST_F(Catalogue, TheFirstLevelWithAnActiveModifierDecides) {
    struct Case {
        const char* entry;
        const char* sale;
        const char* own;
        double price;
        bool available;
    };
    // Entry is asked first, then the sale, then the product's own modifiers, and 0 passes the
    // question on. With sale 1 and own 2 the price is 18 and the anchor is on offer, though own 2
    // alone would take it off. With entry 2 it costs 75 and is off, though sale 2 alone would give
    // 37.
    const Case cases[] = {
        {"0", "0", "0", 75, true}, {"0", "0", "1", 150, true}, {"0", "0", "2", 75, false}, {"0", "1", "2", 18, true},
        {"0", "2", "0", 37, true}, {"1", "2", "1", 64, true},  {"2", "2", "0", 75, false},
    };
    Launch("Empty");
    const DateTime now = NTimeManager::CurrentTime();
    const ProductObject& anchor = Product("test_anchor");
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.entry, each.sale, each.own));
        game.SetVar("Deals:Entry", each.entry);
        game.SetVar("Deals:Sale", each.sale);
        game.SetVar("Deals:Own", each.own);
        // Each case buys an anchor, and an owned one is no longer offered, so the count goes back
        // to 0 first.
        anchor.GetInventoryItem()->SetPersistent(0);
        // Counts instead of merely looking, so that a product listed twice would fail.
        EXPECT_EQ(std::ranges::count(Store().GetAvailableProducts(now), &anchor), each.available ? 1 : 0);
        EXPECT_THAT(Store().GetAvailableProducts(now), Not(Contains(&Product("test_wreck"))));

        game.SetVar(kCoins, "200");
        // The purchase succeeds even in the cases where the anchor is not on offer: availability
        // settles what is listed, not what buyProduct accepts.
        EXPECT_TRUE(Store().buyProduct(anchor, 1));
        // The balance left reveals the price that was charged: 200 - 75 = 125 in the first case.
        EXPECT_EQ(anchor.CurrencyValues(), Amounts{200 - each.price});
        EXPECT_THAT(Store().GetAvailableProducts(now), Not(Contains(&anchor)));
    }
    game.SetVar("Deals:Own", "2");
    EXPECT_FALSE(anchor.isAvailable(now));
    // Asked of the product itself the price is 150, not the 75 that the store charged in the last
    // case.
    EXPECT_EQ(anchor.GetPurchasePrice(now), 150);
}

TEST_F(Catalogue, ConditionsCompareNumbersTextsAndDates) {
    using enum Comparison::operation;
    Launch("Empty");
    game.SetVar("Deals:Until", "2025-06-11 13:00:00.0000000");
    const auto id = [](const char* name) { return SaveManager::GetPersistentVariableBase(name)->IdVariable(); };
    const Guid pearls = id("Deals:Pearls");
    const Guid until = id("Deals:Until");
    // Pearls holds 2.5. Greater and less compare numbers, so 2.5 is less than "10", but equal and
    // different compare the texts, so "2.5" differs from "2.50". A value can also be the id of
    // another variable. Text that is no number, or an id that no variable has, makes the condition
    // false, even for different.
    const std::pair<NewGenericVarInfo, bool> cases[] = {
        {{pearls, greater, "2.5"}, false},      {{pearls, greaterEqual, "2.50"}, true},
        {{pearls, equal, "2.50"}, false},       {{pearls, different, "2.50"}, true},
        {{pearls, less, "10"}, true},           {{pearls, lessEqual, "many"}, false},
        {{pearls, greater, ""}, false},         {{pearls, greater, id("Deals:Own")}, true},
        {{pearls, greater, Guid(1, 2)}, false}, {{Guid(1, 2), different, "0"}, false},
        {{until, greater, "0"}, true},          {{until, less, "2025-06-12"}, true},
    };
    // The condition is printed as JSON on failure, since the loop alone would not tell which case
    // it was.
    for (const auto& [condition, holds] : cases) EXPECT_EQ(condition.Evaluate(), holds) << ToJson(condition).Dump();
    // For a date, "0" stands for the present moment. Two hours on, 13:00 is no longer ahead, so
    // the same condition turns false.
    game.MoveClock(2h);
    EXPECT_FALSE(NewGenericVarInfo(until, greater, "0").Evaluate());
}

TEST_F(Catalogue, OneRowGivesAnItemAVariableAProductAndAStoreEntry) {
    Launch("Empty");
    const ProductObject& dish = Product("tuna_sashimi");
    const InventoryItemBase& item = *dish.GetInventoryItem();
    // Saves hold these two.
    EXPECT_EQ(dish.index(), 15003);
    // The id is derived from the collection and the row's number, not from the name, so a renamed
    // dish would still find its saved amount.
    EXPECT_EQ(item.SaveManagerId(), VariableBase::DeriveId("Recipes", "#3"));
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(item.SaveManagerId())->FullPath(),
              "Recipes:Recipes_3_tuna_sashimi");
    // The same row number, 3, also leads to the dish's level variable and to its place in the
    // store.
    EXPECT_EQ(SaveManager::GetListVariables("RecipesLevelR1").at(3)->IdVariable(), item.extraVariables.at(0).Smid());
    EXPECT_EQ(TradingManager::GetStore("RecipesR1")->GetInternalIndex(dish), 3);
    EXPECT_EQ(game.Var("Restaurants:Restaurants_0_R1"), "1");
    EXPECT_EQ(game.Var("13264faf-b17f-485b-9ae7-60e7c38fff53"), "0");

    int index = 0;
    EXPECT_EQ(Store().GetProductByGUID(item.smidSerializable, index), &dish);
    // A failed lookup gives null and sets index to -1, so the caller need not reset it.
    EXPECT_EQ(Store().GetProductByGUID("tuna", index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Store().GetProduct(0), nullptr);
    EXPECT_EQ(dish.Currencies().at(0).GetFullName(), "Currency/coins");
    EXPECT_EQ(dish.Currencies().at(0), NCurrency(*ItemRef("coins").Item()));

    // A currency can be made from any numeric variable: 2.5 + 0.25 = 2.75, with the fraction kept.
    const NCurrency pearls(SaveManager::GetPersistentVariableBase("Deals:Pearls"));
    pearls.AddValue(0.25);
    EXPECT_EQ(game.Var(pearls.GetFullName()), "2.75");

    const auto recipes = InventoriesRecord::GetInventoryDictionary(eInventoryType::Recipes);
    EXPECT_EQ(recipes->GetUnlockedItems().size(), 3u);
    EXPECT_EQ(recipes->ItemsToShowAmmount(), 9);
}

TEST_F(Catalogue, AMissingCatalogueDoesNotMultiplyTheStores) {
    // Leaves a single store and no trading catalogue. Lookups must then find nothing, and asking
    // for the catalogue must not add to the stores.
    AddAsset("tables/Stores.json", R"({ "type": "NStoreObject", "assets": [{ "name": "Lone" }] })");
    Launch("Empty");
    EXPECT_EQ(TradingManager::tradingObject().GetProduct(15003), nullptr);
    EXPECT_TRUE(game.Logged("The trading file don't exist!"));
    EXPECT_EQ(TradingManager::Stores().size(), 1u);
}

TEST_F(Catalogue, AFamilyFillsItselfInFromItsStore) {
    AddAsset("tables/Shelf.json", R"({ "type": "ItemContent", "select": ["tuna", "nori"], "scaledItems": [0.5],
        "itemData": { "store": "Stores/IngredientsR1", "inventoryType": "Ingredients" } })");
    Launch("Empty");
    const Ref<ItemContent> shelf = Assets().Require<ItemContent>("Shelf");
    // Names are turned into row numbers in the order they were selected: tuna is 3, nori is 1.
    EXPECT_THAT(shelf->selectedItems, ElementsAre(3, 1));
    // One scale was given for two items; the missing one is filled in as 1.
    EXPECT_THAT(shelf->scaledItems, ElementsAre(0.5f, 1));
    const ProductData& tuna = shelf->itemData->items.at(3);
    EXPECT_TRUE(tuna.sprite);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(tuna.extraVariable.at(0))->NameCollection(), "IngredientsLevelR1");
}

TEST_F(Catalogue, TheContentCheckFindsMistakesInRows) {
    // Each broken row is paired with a piece of the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": 901, "name": "rice"})", "has the name of"},
        {R"({"id": 900, "name": "b"})", "has the id of"},
        {R"({"id": 1000, "name": "c"})", "from 0 to 999"},
        {R"({"id": 902, "name": "d,e"})", "no comma"},
        {R"({"id": 903, "name": "f", "cost": 1.5})", "whole costs"},
        {R"({"id": 904, "name": "g", "cost": [1, 2]})", "one cost for each currency"},
        {R"({"id": 905, "name": "h", "currency": "buttons"})", "no item \"buttons\""},
        {R"({"id": 906, "name": "i", "descriptionKey": "Unwritten"})", "no string \"Unwritten\""},
        {R"({"id": 907, "name": "j", "price": 3})", "no field \"price\""},
        {R"({"id": 908, "name": "k", "modifiers": [{"timeLapse": {"lapses": [{"toLapse": 24}]}}]})", "hours 0 to 23"},
    };
    std::string table = R"({"inventory": "Tables", "store": "Junk", "rows": [{"id": 900, "name": "a"})";
    for (const auto& [row, problem] : cases) table += fmt::format(",\n{}", row);
    AddAsset("tables/Items/zJunk.json", table + "]}");
    ContentCheck::Result result;
    // The hook runs after this function has set it up, so result must outlive the launch below.
    BeforeStart([&] { result = ContentCheck::Run(Assets(), ContentCheck::Scope::ContentOnly); });
    Launch("Empty");

    // Counts lines from 2 in step with the rows, so each message has to name the right line as
    // well as the right mistake.
    for (int line = 2; const auto& [row, problem] : cases) {
        const std::string place = fmt::format("zJunk.json:{}: ", line++);
        EXPECT_THAT(result.problems, Contains(AllOf(HasSubstr(place), HasSubstr(problem))));
    }
    EXPECT_THAT(result.problems, Contains(HasSubstr("take no price modifiers: \"k\"")));
    EXPECT_THAT(result.problems, Contains(HasSubstr("no service handler \"Ghost\"")));
    game.TakeFaults();
}

// Compares the exact text, so a renamed field, a new order or a changed default fails here. The
// record with no sprite chosen is stored with -1 and an empty list.
TEST(SavedRecords, KeepTheirStoredForm) {
    EXPECT_EQ(ToJson(DecorationJsonClass{.name = "R1_Table_3", .scene = 1, .index = 3}).Dump(),
              R"({"name":"R1_Table_3","scene":1,"index":3,"currentSprite":-1,"purchasedSprites":[]})");
    EXPECT_EQ(ToJson(EmployeeData{"R1_Chef", "Chef", 4, {3, 4}}).Dump(),
              R"({"name":"R1_Chef","type":"Chef","skinSelected":4,"purchasedItems":[3,4]})");
    // The state is stored as the number 2, so moving Fixing within its enumeration would change
    // what existing saves mean.
    EXPECT_EQ(ToJson(BrokenItem{BrokenActivityState::Fixing, "soon"}).Dump(), R"({"state":2,"waitTime":"soon"})");
}

}  // namespace
