/*
 * Plays the running game to check that a piece of furniture's saved record, its controller and the
 * sprites on screen agree. Most tests open the restaurant with OpenEmpty, change a piece through
 * its TablesGameplay record or its RestaurantDecorationController, then read back the visible
 * sprites, the seat list or the record. A record is JSON in which currentSprite is the variant
 * shown, with -1 for a table not in place, and purchasedSprites lists the owned ones. Pieces are
 * looked up among live scene objects, so OpenEmpty has to come before any lookup, while assets and
 * records meant for startup have to be set before the game launches.
 */
#include "device/Preferences.h"
#include "economy/catalogue/GenericObject.h"
#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "play/RestaurantPlay.h"
#include "staff/furniture/RestaurantDecorationController.h"

namespace {

using Toggle = RestaurantDecorationController::ToggleableObject;

class FurniturePlay : public RestaurantPlay {
protected:
    // Counts drawn objects whose sprite path matches exactly, so a result is a number of sprites
    // on screen and not of pieces: one wall piece can account for two columns.
    int CountShowing(std::string_view sprite) {
        return static_cast<int>(
            std::ranges::count_if(game.Look(), [&](const SeenObject& seen) { return seen.sprite == sprite; }));
    }
    bool Shows(std::string_view sprite) { return CountShowing(sprite) > 0; }
    // Only the two fields under test are filled in; the name, scene and index keep the defaults of
    // DecorationJsonClass, so the text differs from the full records that the game writes.
    static std::string Record(int variant, std::vector<int> owned) {
        return ToJson(DecorationJsonClass{.currentSprite = variant, .purchasedSprites = std::move(owned)}).Dump();
    }
    // The record is written before the relaunch so that the new run starts from it. The variant is
    // also listed as owned: 77 gives currentSprite 77 and purchasedSprites [77], which keeps
    // ownership out of the question when an unknown id is tried.
    void RelaunchWith(std::string_view slot, int variant) {
        game.SetVar(fmt::format("TablesGameplay:{}", slot), Record(variant, {variant}));
        game.Relaunch();
        UntilInGame();
    }
    /// Hidden ones too: a table stays hidden while its broken piece stands over it.
    static Ref<RestaurantDecorationController> Piece(std::string_view activity) {
        // The whole name is compared, so asking for "Table1" cannot return Table10.
        const std::string name = fmt::format("{}(Clone)", activity);
        for (const auto& piece : FindObjectsOfType<RestaurantDecorationController>(Include::Inactive)) {
            if (piece->Owner().Name() == name) return piece;
        }
        // Throwing instead of returning null lets callers use the result at once, and the message
        // names the piece that was sought.
        throw DriverError("there is no piece " + name);
    }
    // A null reference counts as not showing, so it is the positive checks that prove a child
    // exists.
    static bool Showing(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }
    // This goes straight to the device preferences, not through game.SetVar, and is called while
    // the game runs: the next key press is expected to obey it with no relaunch.
    static void UnlockTesterTools() { Prefs().SetString("CEMS", R"({"ñvaultkeysx":1})"); }
};

}  // namespace

TEST_F(FurniturePlay, ANewSushiBarMeetsTheFirstRun) {
    OpenEmpty();
    EXPECT_EQ(game.Var("TablesGameplay:R1_Table_10"),
              R"({"name":"R1_Table_10","scene":1,"index":10,"currentSprite":0,"purchasedSprites":[0]})");
    for (int table = 11; table <= 15; ++table) {
        EXPECT_EQ(Piece(fmt::format("Table{}", table))->ItemJson().currentSprite, -1) << table;
    }
    // The bar's four stools and table 10's two, and no seat at a table or belt that is not there.
    EXPECT_EQ(SeatList().Paths().size(), 6u);
    EXPECT_EQ(CountShowing("furniture/table_1"), 1);
    EXPECT_EQ(CountShowing("furniture/lantern_1"), 2);
    EXPECT_TRUE(Shows("furniture/belt_broken") && !Shows("furniture/belt_1") && Shows("furniture/rug_1"));

    // The tutorial's purchase: the base variant owned, the next one cheap, nothing else given away.
    const Ref<RestaurantDecorationController> table = Piece("Table10");
    const ItemContent& offer = *table->Content();
    ASSERT_EQ(offer.selectedItems.size(), 4u);
    // A position in the offer is not an index into the store: selectedItems maps the position to
    // an index in itemData->items, and the price is read from the product found there.
    const auto cost = [&](int position) {
        return offer.itemData->items.at(offer.selectedItems.at(position))
            .itemInventoryVariable.Product()
            ->costAmmount();
    };
    // The first run's three dishes pay 30 coins before the player is shown the store.
    EXPECT_LE(cost(1), 30);
    // Position 0 is left out because the base variant is already owned; positions 1 to 3 must each
    // cost something.
    for (int position = 1; position < 4; ++position) EXPECT_GT(cost(position), 0) << position;
    EXPECT_GT(table->ItemJson().purchasedSprites.size(), 0u);
}

TEST_F(FurniturePlay, AChosenVariantShowsAtOnceAndAfterARelaunch) {
    OpenEmpty();
    game.SetVar("TablesGameplay:R1_Table_10", Record(1, {0, 1}));
    // SetVar changes only the saved record, so the controller is told to apply it. Variant ids
    // count from 0 and sprite names from 1: id 1 shows table_2, and id 2 below shows wall_3.
    Piece("Table10")->SetSprite();
    EXPECT_TRUE(Shows("furniture/table_2"));
    EXPECT_FALSE(Shows("furniture/table_1"));

    RelaunchWith("R1_Wall_0", 2);
    // RelaunchWith touched only the wall's record, so this shows that the table's choice from
    // before the relaunch was kept.
    EXPECT_TRUE(Shows("furniture/table_2"));
    EXPECT_TRUE(Shows("rooms/wall_3") && Shows("rooms/wall_bar_3"));
    EXPECT_EQ(CountShowing("rooms/wall_column_3"), 2);
    // An id that the catalogue does not know falls back to the first variant.
    RelaunchWith("R1_Wall_0", 77);
    EXPECT_TRUE(Shows("rooms/wall_1"));
    EXPECT_EQ(CountShowing("rooms/wall_column_1"), 2);
}

TEST_F(FurniturePlay, ARepairPlacesTheTableAndOpensItsSeats) {
    OpenEmpty();
    EXPECT_FALSE(Shows("furniture/table_2"));
    const Ref<RestaurantDecorationController> table = Piece("Table11");
    // As the end of its repair does.
    table->Owner().SetActive(true);
    table->SetDecorationInSceneAfterRepair();
    // One sprite is table 10's, there from the start, and the other is the repaired table 11's.
    EXPECT_EQ(CountShowing("furniture/table_1"), 2);
    // The six seats of a new bar plus the two of table 11.
    EXPECT_EQ(SeatList().Paths().size(), 8u);
    EXPECT_EQ(game.Var("TablesGameplay:R1_Table_11"),
              R"({"name":"R1_Table_11","scene":1,"index":11,"currentSprite":0,"purchasedSprites":[0]})");

    // No repair is run after this relaunch, so the same counts can only come from the saved
    // record.
    game.Relaunch();
    UntilInGame();
    EXPECT_EQ(CountShowing("furniture/table_1"), 2);
    EXPECT_EQ(SeatList().Paths().size(), 8u);
}

TEST_F(FurniturePlay, TheCheatSkinsAnEmptyPieceWithItsBaseVariant) {
    OpenEmpty();
    Piece("Shelf")->SkinFirstProduct();
    // The expected id is asked of the piece itself, and comparing the whole vector also rules out
    // any second purchase.
    EXPECT_EQ(Piece("Shelf")->ItemJson().purchasedSprites, std::vector<int>{Piece("Shelf")->GetInventoryID()});
    game.Relaunch();
    UntilInGame();
    // It hangs in the staff room, out of sight.
    EXPECT_EQ(Piece("Shelf")->Renderer()->sprite->AssetPath(), "furniture/shelf_1");
}

TEST_F(FurniturePlay, TheDecorationViewShowsOneCategoryWithItsPointers) {
    OpenEmpty();
    // The list is taken once, before anything is hidden. A new search without Include::Inactive
    // could miss the pieces that the first toggle hides, and the second toggle must reach those to
    // bring them back.
    std::vector<Ref<RestaurantDecorationController>> pieces = FindObjectsOfType<RestaurantDecorationController>();
    // Every piece gets the same call and decides from its own type how to respond, which is why
    // one call per piece can show the door's pointer and hide the tables.
    const auto toggleAll = [&](FurnitureType type, Toggle what) {
        for (const auto& piece : pieces) piece->ToogleActivities(type, what);
    };
    const Ref<RestaurantDecorationController> door = Piece("Door");
    const Ref<RestaurantDecorationController> table = Piece("Table10");
    const auto pointerOf = [](const auto& piece) { return piece->Owner().Find("Pointer"); };
    EXPECT_FALSE(Showing(pointerOf(door)));

    toggleAll(FurnitureType::Door, Toggle::Pointer);
    EXPECT_TRUE(Showing(pointerOf(door)) && door->IsCustomizationOn());
    EXPECT_FALSE(Showing(pointerOf(table)) || table->IsCustomizationOn());
    EXPECT_FALSE(Shows("furniture/table_1") || Shows("furniture/lantern_1") || Shows("furniture/rug_1"));
    EXPECT_TRUE(Shows("furniture/main_bar_1") && Shows("furniture/window_1"));

    // The pointer squashes while pressed; the tap springs it back.
    const Ref<Animator> pin = pointerOf(door)->GetComponent<Animator>();
    // Calling the handler directly leaves the press held, so the pressed state can be checked
    // before the tap ends it.
    door->OnPointerDown({});
    EXPECT_TRUE(door->IsTouched() && pin->GetBool("Pressed"));
    TapObject(door->Owner());
    EXPECT_FALSE(door->IsTouched() || pin->GetBool("Pressed"));
    EXPECT_TRUE(pin->IsInState("Pointer_Tap"));

    toggleAll(FurnitureType::All, Toggle::Main);
    EXPECT_FALSE(Showing(pointerOf(door)) || door->IsCustomizationOn());
    EXPECT_TRUE(Shows("furniture/table_1") && Shows("furniture/lantern_1"));
    // Outside decoration mode a tap on the door goes to whatever lies behind it.
    EXPECT_FALSE(door->InteractionCollider()->Enabled());
}

TEST_F(FurniturePlay, TheTableKeyWorksOnlyWithTheTesterTools) {
    OpenEmpty();
    const std::string firstTable = game.Var("TablesGameplay:R1_Table_10");
    game.PressKey(Key::Space);
    // The same key is first pressed without the tools, so that the change below can be put down to
    // unlocking them.
    EXPECT_EQ(game.Var("TablesGameplay:R1_Table_10"), firstTable);

    // The table breaks again, and keeps what was bought for it.
    UnlockTesterTools();
    game.PressKey(Key::Space);
    EXPECT_EQ(game.Var("TablesGameplay:R1_Table_10"),
              R"({"name":"R1_Table_10","scene":1,"index":10,"currentSprite":-1,"purchasedSprites":[0]})");
    EXPECT_EQ(game.Var("BrokenItems:R1_Table_10"), "");
}

TEST_F(FurniturePlay, TheKitchenHidesTheRestaurantFromTheCamera) {
    OpenEmpty();
    const Ref<Camera> camera = Camera::Main();
    const int before = camera->cullingMask;
    // Layer n is bit n of the culling mask; layer 3, for instance, would give 8.
    const int restaurant = 1 << LayerNamed("Restaurant");
    // If the bit were clear from the start, the check in the kitchen would pass with nothing
    // hidden.
    ASSERT_NE(before & restaurant, 0);
    KNGameManager::Instance()->GoToKitchen();
    EXPECT_EQ(camera->cullingMask & restaurant, 0);
    KNGameManager::Instance()->BackToRestaurant();
    // The whole mask is compared, so the other layers must come back unchanged as well.
    EXPECT_EQ(camera->cullingMask, before);
    // A reset in the kitchen takes the place of the way back.
    KNGameManager::Instance()->GoToKitchen();
    KNGameManager::Instance()->BackToRestaurantAfterFocus();
    EXPECT_EQ(camera->cullingMask, before);
}

TEST_F(FurniturePlay, ASelfServiceCounterRepairedWithoutATableSaysSo) {
    // The ramen house's self-service counter, stood in the sushi bar on a record of its own.
    AddAsset("tables/SelfService.json", R"({ "type": "ItemContent", "assets": [{ "name": "Counter",
        "itemData": { "furnitureType": "MainTable", "store": "Stores/FurnitureR1", "inventoryType": "Tables" } }] })");
    // Both assets have to be added before OpenEmpty builds the scene. The itemContent path
    // "SelfService/Counter" leads to the entry "Counter" in the file added above.
    AddAsset("tables/Activities/Scene1/Counter.json", R"([{ "type": "NBasicActivityData", "id": 1498,
        "dataName": "Counter", "object": { "extends": "Restaurant/Decoration",
          "with": { "content": "Table", "type": "Table", "index": 12 }, "position": [-21, -2],
          "components": { "RestaurantDecorationController": { "itemContent": "SelfService/Counter", "sceneNumber": 2 } },
          "children": [{ "name": "Seats", "components": { "SelfServiceTableAvailability": { "pathType": "SelfService" } } }]
        } }])");
    OpenEmpty();
    const Ref<RestaurantDecorationController> counter = Piece("Counter");
    // The type expected is the item's furnitureType, MainTable, and not the "Table" given in the
    // activity's own settings.
    ASSERT_EQ(counter->Type(), FurnitureType::MainTable);
    counter->SetDecorationInSceneAfterRepair();
    game.Until([&] { return game.SeesText("needs its counter and a table"); }, 2s);
    // The message has to go away by itself, with no tap, within this wait.
    game.Wait(3.5s);
    EXPECT_FALSE(game.SeesText("needs its counter and a table"));
}
