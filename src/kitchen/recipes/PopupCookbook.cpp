/*
 * Fills the cookbook's rows from the current restaurant's menu and keeps one recipe selected.
 * OnShown settles the restaurant, copies the menus and calls LoadRecipes, which clears the page,
 * shows the owned recipes, builds a hidden preview for each and then restores or replaces the
 * selection. A tap goes through ChangeRecipe, which swaps the highlight, the ingredients and the
 * visible preview without rebuilding the page. Rows, animators and previews share one index, the
 * recipe's place in the menu, and a row's enabled flag tells whether it can be selected.
 */
#include "kitchen/recipes/PopupCookbook.h"

#include <fmt/format.h>

#include "core/hub/SceneManagers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/serving/Order.h"
#include "narrative/scenes/NSceneManager.h"
#include "save/SaveManager.h"
#include "staff/decoration/DecorationItemManager.h"

namespace {

constexpr std::string_view kOwnedIngredients = "Ingredients";
constexpr std::string_view kPreviewName = "Order";

}  // namespace

void PopupCookbook::Describe(Schema<PopupCookbook>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("recipesManager", &PopupCookbook::recipesManager).Required();
    s.Field("ingredientsIcons", &PopupCookbook::ingredientsIcons).Required();
    s.Field("extrasIcons", &PopupCookbook::extrasIcons);
    s.Field("extrasRow", &PopupCookbook::extrasRow);
    s.Field("itemAnimators", &PopupCookbook::itemAnimators);
    s.Field("titleRecipe", &PopupCookbook::titleRecipe).Required();
    s.Field("IconRecipe", &PopupCookbook::IconRecipe).Required();
    s.Field("ScalePreview", &PopupCookbook::ScalePreview);
    s.Action("ChangeRecipe", &PopupCookbook::ChangeRecipe);
}

void PopupCookbook::OnShown() {
    if (!SceneManagers::KitchenIsOpen()) {
        ModalWithClosePopup::Close();
        return;
    }
    ModalWithClosePopup::OnShown();
    // Turns the scene id into an index into recipesData: scene 1 gives 0, the entry "R1".
    const int scene = NSceneManager::LastLoadedSceneId() - 1;
    // A selection carries over only within one restaurant; LoadRecipes drops it if its recipe is not owned.
    if (scene != currentScene) currentIndexRecipe = -1;
    currentScene = scene;
    // Must come before LoadRecipes, which reads the lists copied here.
    TakeRecipesFromTheMenus();
    LoadRecipes();
}

void PopupCookbook::TakeRecipesFromTheMenus() {
    recipesData.clear();
    const Ref<OrdersManager> orders = SceneManagers::Get<OrdersManager>();
    const Ref<RecipeManager> recipes = orders ? orders->Recipes() : nullptr;
    if (!recipes) return;
    // The first restaurant without a menu ends the loop, so ids must run from 1 without a gap;
    // restaurant 3 then lands at index 2.
    for (int restaurant = 1; const Ref<RestaurantRecipes> menu = recipes->RecipesOf(restaurant); ++restaurant) {
        recipesData.push_back({fmt::format("R{}", restaurant), menu->TotalRecipes()});
    }
}

const std::vector<Ref<Recipe>>& PopupCookbook::CurrentRecipes() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Ref<Recipe>> none;
    // A negative scene becomes a huge unsigned value, so the single size check below rejects it
    // too.
    const auto index = static_cast<std::size_t>(currentScene);
    return index < recipesData.size() ? recipesData[index].Recipes : none;
}

bool PopupCookbook::IsShownRow(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < recipesManager.size() && recipesManager[index]->enabled;
}

void PopupCookbook::ShowRow(DecorationItemManager& row, Ref<Sprite> sprite, const std::string& label) {
    row.Show(true);
    row.Icon()->sprite = sprite;
    if (row.PriceText()) row.PriceText()->text = label;
    if (row.Lock()) row.Lock()->SetActive(false);
    // From here on IsShownRow accepts a recipe row. The Clear methods set the flag back to false.
    row.enabled = true;
}

void PopupCookbook::LoadRecipes() {
    // Has to run before previewRecipes is refilled, since it destroys the old previews through
    // that list.
    ClearRecipes();
    const std::vector<Ref<Recipe>>& recipes = CurrentRecipes();
    if (recipes.empty()) Log::Fault("the cookbook has no recipes for restaurant {}", currentScene + 1);
    // One slot per row keeps previews aligned with rows; a slot stays null for a recipe not owned
    // or without a picture.
    previewRecipes.assign(recipesManager.size(), nullptr);
    int firstOwned = -1;
    for (std::size_t i = 0; i < recipes.size() && i < recipesManager.size(); ++i) {
        const Recipe& recipe = *recipes[i];
        // Skipping leaves a gap instead of moving later recipes up: with recipes 0 and 2 owned,
        // rows 0 and 2 show and row 1 stays hidden.
        if (recipe.InventoryVarValue() <= 0) continue;
        DecorationItemManager& row = *recipesManager[i];
        ShowRow(row, recipe.RecipeSprite(), {});
        row.spriteIndex = static_cast<int>(i);
        if (firstOwned < 0) firstOwned = static_cast<int>(i);

        const Ref<GameObject> order = Assets().Load<GameObject>(recipe.OrderPath());
        if (!order) {
            Log::Fault("the recipe {} has no order picture at \"{}\"", recipe.AssetName(), recipe.OrderPath());
            // The row is already shown by now, so the recipe can still be selected; only its
            // preview is missing.
            continue;
        }
        const Ref<GameObject> preview = Instantiate(order, IconRecipe);
        preview->SetName(std::string(kPreviewName));
        if (const Ref<UIOrder> view = preview->GetComponent<UIOrder>()) view->SetRecipe(recipes[i]);
        // Each preview starts hidden, and SelectRecipe shows the one that is wanted.
        preview->SetActive(false);
        preview->SetLocalScale({ScalePreview, ScalePreview});
        previewRecipes[i] = preview;
    }
    // Must follow the loop, because ClearRecipes disabled every row and only the loop enables the
    // owned ones again. If recipe 2 was selected and is no longer owned, the first owned one takes
    // over, or -1 when there is none.
    if (!IsShownRow(currentIndexRecipe)) currentIndexRecipe = firstOwned;

    bool anyExtra = false;
    // The extras belong to the restaurant, not to a recipe, so any recipe's restaurant data would
    // do and the first is used.
    if (!recipes.empty() && recipes.front()->RestaurantData()) {
        std::size_t k = 0;
        for (const Ingredient& ingredient : recipes.front()->RestaurantData()->Ingredients()) {
            if (!ingredient.IsExtra()) continue;
            if (k >= extrasIcons.size()) break;
            const int owned = SaveManager::GetPersistentVariable<int>(kOwnedIngredients, ingredient.inventoryVar, 0);
            if (owned > 0) {
                ShowRow(*extrasIcons[k], ingredient.iconUI, Localized(ingredient.name));
                anyExtra = true;
            }
            // Counts extras that are not owned as well, so each extra keeps its cell: if the
            // second of three is missing, cells 0 and 2 are filled and cell 1 stays hidden.
            ++k;
        }
    }
    // A heading over nothing reads as a page left unfinished.
    if (extrasRow) extrasRow->SetActive(anyExtra);
    // Also runs without a selection, where it just hides the ingredient cells left from the last
    // showing.
    LoadIngredients();
    if (currentIndexRecipe >= 0) SelectRecipe(currentIndexRecipe);
}

void PopupCookbook::ClearRecipes() {
    for (const Ref<DecorationItemManager>& row : recipesManager) {
        row->Show(false);
        row->enabled = false;
        row->SetColor(DecorationItemManager::EdgeColor::normal);
    }
    for (const Ref<GameObject>& preview : previewRecipes) {
        if (preview) Destroy(preview);
    }
    for (const Ref<DecorationItemManager>& row : extrasIcons) {
        row->Show(false);
        row->enabled = false;
    }
    previewRecipes.clear();
    // Without an owned recipe nothing sets the title again, so an old one would otherwise remain.
    titleRecipe->text.clear();
}

void PopupCookbook::ClearIngredients() {
    for (const Ref<DecorationItemManager>& row : ingredientsIcons) {
        row->enabled = false;
        row->Show(false);
    }
}

void PopupCookbook::LoadIngredients() {
    ClearIngredients();
    const std::vector<Ref<Recipe>>& recipes = CurrentRecipes();
    if (currentIndexRecipe < 0 || static_cast<std::size_t>(currentIndexRecipe) >= recipes.size()) return;
    const std::vector<Ingredient>& ingredients = recipes[currentIndexRecipe]->Ingredients();
    // Ingredients beyond the number of cells are not shown.
    for (std::size_t i = 0; i < ingredients.size() && i < ingredientsIcons.size(); ++i) {
        ShowRow(*ingredientsIcons[i], ingredients[i].iconUI, Localized(ingredients[i].name));
    }
}

void PopupCookbook::SelectRecipe(int index) {
    if (!IsShownRow(index)) return;
    const auto i = static_cast<std::size_t>(index);
    // The animators are optional, and their list may be shorter than the rows.
    if (i < itemAnimators.size()) itemAnimators[i]->Play("Pressed");
    recipesManager[i]->SetColor(DecorationItemManager::EdgeColor::selected);
    titleRecipe->text = Localized(CurrentRecipes()[i]->Key);
    // All previews are hidden first, so just the selected one is visible, or none if its picture
    // is missing.
    for (const Ref<GameObject>& preview : previewRecipes) {
        if (preview) preview->SetActive(false);
    }
    if (i < previewRecipes.size() && previewRecipes[i]) previewRecipes[i]->SetActive(true);
}

void PopupCookbook::ChangeRecipe(int index) {
    if (!IsShownRow(index)) return;
    // The old row is reset while currentIndexRecipe still points at it. Tapping the selected row
    // again also passes here, and SelectRecipe then highlights it anew.
    if (IsShownRow(currentIndexRecipe)) {
        const auto previous = static_cast<std::size_t>(currentIndexRecipe);
        if (previous < itemAnimators.size()) itemAnimators[previous]->Play("Normal");
        recipesManager[previous]->SetColor(DecorationItemManager::EdgeColor::normal);
    }
    // Set before LoadIngredients, which takes the recipe from this field and not from an argument.
    currentIndexRecipe = index;
    LoadIngredients();
    SelectRecipe(index);
}

void PopupCookbook::CheckContent(ContentCheck& check) {
    ModalWithClosePopup::CheckContent(check);
    for (const Ref<Animator>& animator : itemAnimators) {
        // These are the states that SelectRecipe and ChangeRecipe play by name, so a state renamed
        // there must be renamed here.
        if (animator) animator->ExpectStates(check, {"Pressed", "Normal"});
    }
}
