#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "play/RestaurantPlay.h"
#include "staff/furniture/RestaurantDecorationController.h"

namespace {

class FurniturePlay : public RestaurantPlay {
protected:
    bool Shows(std::string_view sprite) {
        return std::ranges::any_of(game.Look(), [&](const SeenObject& seen) { return seen.sprite == sprite; });
    }
    void RelaunchWith(std::string_view slot, int variant) {
        game.SetVar(fmt::format("TablesGameplay:{}", slot),
                    ToJson(DecorationJsonClass{.currentSprite = variant}).Dump());
        game.Relaunch();
        UntilInGame();
    }
};

}  // namespace

TEST_F(FurniturePlay, ASlotStartsWithItsBaseVariantAndShowsTheSavedOne) {
    OpenEmpty();
    EXPECT_EQ(game.Var("TablesGameplay:R1_Table_10"),
              R"({"name":"R1_Table_10","scene":1,"index":10,"currentSprite":0,"purchasedSprites":[0]})");
    RelaunchWith("R1_Wall_0", 2);
    EXPECT_TRUE(Shows("rooms/wall_3") && Shows("rooms/wall_bar_3") && Shows("rooms/wall_column_3"));
    RelaunchWith("R1_Wall_0", 77);
    EXPECT_TRUE(Shows("rooms/wall_1"));
}

TEST_F(FurniturePlay, AnEmptyTableSlotHasNoSeatsUntilItIsRepaired) {
    OpenEmpty();
    RelaunchWith("R1_Table_10", -1);
    EXPECT_FALSE(Shows("furniture/table_1"));
    EXPECT_EQ(SeatList().Paths().size(), 4u);

    FindObjectNamed("Table10(Clone)")
        ->GetComponent<RestaurantDecorationController>()
        ->SetDecorationInSceneAfterRepair();
    EXPECT_TRUE(Shows("furniture/table_1"));
    EXPECT_EQ(SeatList().Paths().size(), 6u);
}
