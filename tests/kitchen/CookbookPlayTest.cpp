/*
 * Opens the cookbook from the kitchen as a player would and reads its rows, labels and previews.
 * The path is the same in most tests: set what is owned, seat a guest, enter the kitchen through
 * the chef, then open the book. Ownership is changed through game variables while the book is
 * closed, and the tests check that it is taken up at the next opening. The last test leaves the
 * kitchen and checks that the popup goes with it.
 */
#include "core/hub/Marrow.h"
#include "engine/widgets/Text.h"
#include "kitchen/recipes/PopupCookbook.h"
#include "play/RestaurantPlay.h"
#include "staff/decoration/DecorationItemManager.h"
#include "support/ShippedAssets.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

class CookbookPlay : public RestaurantPlay {
protected:
    // Needs a restaurant already open. The guest is seated first, so that there is an order when
    // the chef is tapped, and the wait lets the kitchen come in before the next tap.
    void EnterKitchen() {
        Seat("salmon_sashimi");
        game.Tap("Chef(Clone)");
        game.Wait(0.6);
    }

    void OpenBook() {
        game.Tap("CookBook");
        game.Wait(0.6);
    }

    void CloseBook() {
        game.Tap("PopUp_CookBook/Panel/Close");
        game.Wait(0.6);
    }

    // Searches inactive objects too, because a closed book is one. The result is used without a
    // check, so the popup must already have been created.
    static PopupCookbook& Book() { return *FindObjectOfType<PopupCookbook>(Include::Inactive); }

    /// The indices of the recipe rows shown.
    static std::vector<int> ShownRecipes() {
        // A row's index is its recipe's number, so recipes that are not owned leave gaps, as in 0,
        // 1, 3.
        std::vector<int> shown;
        const auto& rows = Book().RecipeRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->Owner().ActiveSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    /// The ingredient rows' labels, and whether exactly the selected recipe's preview shows.
    static std::vector<std::string> Labels(const std::vector<Ref<DecorationItemManager>>& rows) {
        // Hidden rows are skipped, so a label's place in the result need not be its row's index.
        std::vector<std::string> labels;
        for (const Ref<DecorationItemManager>& row : rows) {
            if (row->Owner().ActiveSelf()) labels.push_back(row->PriceText()->text);
        }
        return labels;
    }

    static void ExpectOnlyPreviewOf(int index) {
        const auto& previews = Book().Previews();
        for (std::size_t i = 0; i < previews.size(); ++i) {
            // An empty preview counts as not shown, but the one at the given index must exist and
            // be active.
            EXPECT_EQ(previews[i] && previews[i]->ActiveSelf(), static_cast<int>(i) == index) << "preview " << i;
        }
    }
};

TEST_F(CookbookPlay, TheKitchensBookShowsOwnedRecipesAndKeepsAValidSelectionAcrossPurchases) {
    OpenEmpty();
    // Bought before the kitchen opens, so the book's first showing already has one extra.
    game.SetVar("Ingredients:Ingredients_9_wasabi", "1");
    EnterKitchen();
    OpenBook();
    EXPECT_EQ(ShownRecipes(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Book().CurrentIndexRecipe(), 0);
    EXPECT_TRUE(game.SeesText("Salmon sashimi"));
    EXPECT_EQ(Labels(Book().IngredientRows()), (std::vector<std::string>{"Salmon"}));
    EXPECT_EQ(Labels(Book().ExtraRows()), (std::vector<std::string>{"Wasabi"}));
    EXPECT_FALSE(Book().ExtraRows()[0]->Owner().ActiveSelf()) << "the roe is not owned, and the wasabi keeps its place";
    EXPECT_TRUE(game.Sees("Extras/Title"));
    ExpectOnlyPreviewOf(0);

    game.Tap("Recipes/Recipe2");
    game.Wait(0.3);
    EXPECT_TRUE(game.SeesText("Salmon maki"));
    EXPECT_EQ(Labels(Book().IngredientRows()), (std::vector<std::string>{"Nori", "Rice", "Salmon"}));
    ExpectOnlyPreviewOf(2);
    game.Shot(testing::TempDir() + "cookbook.png");
    CloseBook();

    game.SetVar("Recipes:Recipes_3_tuna_sashimi", "1");
    OpenBook();
    EXPECT_EQ(ShownRecipes(), (std::vector<int>{0, 1, 2, 3})) << "a recipe bought since is there";
    // The selection from before the book was closed is kept, since recipe 2 is still owned.
    EXPECT_EQ(Book().CurrentIndexRecipe(), 2);
    ExpectOnlyPreviewOf(2);
    CloseBook();

    // Taking away the selected recipe forces the selection back to the first one owned.
    game.SetVar("Recipes:Recipes_2_salmon_maki", "0");
    OpenBook();
    EXPECT_EQ(ShownRecipes(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Book().CurrentIndexRecipe(), 0) << "the selection never names a recipe not owned";
    EXPECT_FALSE(Book().Previews()[2]);
    ExpectOnlyPreviewOf(0);
}

TEST_F(CookbookPlay, ARecipeAddedToItsRestaurantsBundleIsInTheBook) {
    // The shipped ramen bowls and one more, with its item and its name, as a designer adds one.
    Json bowls = ReadShippedTable("tables/Recipes/Ramen.json");
    bowls.Find("assets")->Append(Json::Parse(R"({ "name": "miso_egg", "extends": "Recipes/RamenDish",
        "with": { "id": 9, "dish": "miso_egg" }, "recipeSprite": "food/miso_spicy_icon", "recipeUI": "food/miso_spicy",
        "ingredients": ["miso_broth", "Noodle", "soft_egg"] })"));
    // The changed tables must be added before the game opens, since it reads them from there on.
    // The new recipe needs its entry in the bundle, a row with the same id and name among the
    // items, and its strings.
    AddAsset("tables/Recipes/Ramen.json", bowls.Dump());
    Json items = ReadShippedTable("tables/Items/RecipesR2.json");
    items.Find("rows")->Append(
        Json::Parse(R"({ "id": 9, "name": "miso_egg", "cost": 900, "sprite": "food/miso_spicy_icon" })"));
    AddAsset("tables/Items/RecipesR2.json", items.Dump());
    AddAsset("strings/en/new_recipe.json", R"({ "miso_egg": "Miso egg ramen", "miso_egg_description": "Soft." })");

    OpenEmpty();
    game.SetVar("RecipesR2:RecipesR2_9_miso_egg", "1");
    EnterMendedRamenHouse();
    Seat("miso_normal");
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    OpenBook();
    // The id 9 is also the row's index, so the new recipe appears after a gap and not as number 3.
    EXPECT_EQ(ShownRecipes(), (std::vector<int>{0, 1, 2, 9}));
    game.Tap("Recipes/Recipe9");
    game.Wait(0.3);
    EXPECT_TRUE(game.SeesText("Miso egg ramen"));
    // The labels are the translated names, not the keys: Noodle in the table is shown as Noodles.
    EXPECT_EQ(Labels(Book().IngredientRows()), (std::vector<std::string>{"Miso broth", "Noodles", "Soft egg"}));
    ExpectOnlyPreviewOf(9);
}

TEST_F(CookbookPlay, WithoutExtrasTheBookLeavesOutTheirHeading) {
    OpenEmpty();
    EnterKitchen();
    OpenBook();
    ASSERT_TRUE(game.SeesText("Salmon sashimi"));
    EXPECT_FALSE(game.Sees("Extras/Title"));
}

TEST_F(CookbookPlay, TheBookClosesWithTheKitchenAndRefusesToShowOutsideIt) {
    OpenEmpty();
    EnterKitchen();
    OpenBook();
    ASSERT_TRUE(Book().Owner().ActiveSelf());
    // Leaves the kitchen with the book still open, so the book has to be closed by that step
    // itself.
    KNGameManager::Instance()->BackToRestaurantAfterFocus();
    game.Wait(0.6);
    EXPECT_FALSE(Marrow::PopUp()->IsAnyPopupOpen());

    // Asks for the popup directly, past the button that is only reached in the kitchen.
    Marrow::PopUp()->GetPopup<PopupCookbook>("PopUp_CookBook");
    game.Wait(0.6);
    EXPECT_FALSE(Marrow::PopUp()->IsAnyPopupOpen());
    EXPECT_FALSE(game.Sees("PopUp_CookBook/Panel/Close"));
    // A popup that was hidden but still blocking would pass the checks above and fail here.
    EXPECT_TRUE(game.See("MainButton").tappable);
}

}  // namespace
