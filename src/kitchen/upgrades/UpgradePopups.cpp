/*
 * Fills the ingredient and recipe popups with rows for the items selected in the current
 * restaurant. Each time a popup is shown it switches its row template off, destroys the rows of
 * the previous fill, and copies the template once for each valid item. The copies are kept in a
 * list, which is what the next fill clears. Closing either popup gives the HUD its interaction
 * back first.
 */
#include "kitchen/upgrades/UpgradePopups.h"

#include "kitchen/balance/BalanceTables.h"
#include "restaurant/PerRestaurant.h"
#include "ui/hud/HudRequests.h"

namespace {

/// A copy of the row template under `container`, shown at scale 1.
template <class Row>
Ref<Row> CopyRow(const Ref<Row>& original, const Ref<GameObject>& container) {
    const Ref<GameObject> row = Instantiate(Ref<GameObject>(&original->Owner()), container);
    // The popups switch their template off when they show, so a copy has to be switched on here.
    row->SetActive(true);
    row->SetLocalScale({1, 1});
    return row->GetComponent<Row>();
}

/// The selected items of the current restaurant's content, each with its family.
template <class Each>
void ForEachSelected(const std::vector<Ref<ItemContent>>& contents, Each each) {
    // A restaurant without content, or content without item data, simply leaves the popup without
    // rows.
    const Ref<ItemContent> content = OfCurrentRestaurant(contents);
    if (!content || !content->itemData) return;
    const std::vector<ProductData>& family = content->itemData->items;
    for (const int k : content->selectedItems) {
        // Selected items are positions in the family's list. With 5 items, 0 to 4 are accepted; -1
        // or 5 is logged and skipped, and the remaining positions are still handled.
        if (k < 0 || k >= std::ssize(family)) {
            Log::Fault("the upgrade list has no item at position {}", k);
            continue;
        }
        // The family goes along with the item because the row takes its store from it.
        each(family[k], content->itemData);
    }
}

void UnlockHud() {
    HudRequests::EnableInteraction(true);
}

}  // namespace

void PopupIngredientsManager::Describe(Schema<PopupIngredientsManager>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("ingredientsCosts", &PopupIngredientsManager::ingredientsCosts).Required();
    s.Field("ingredientsUses", &PopupIngredientsManager::ingredientsUses).Required();
    s.Field("ingredientsRefreshRate", &PopupIngredientsManager::ingredientsRefreshRate).Required();
    s.Field("ratingInfo", &PopupIngredientsManager::ratingInfo).Required();
    s.Field("ingredientsRatingRequired", &PopupIngredientsManager::ingredientsRatingRequired);
    s.Field("ingredientsContent", &PopupIngredientsManager::ingredientsContent).Required();
    s.Field("mainManager", &PopupIngredientsManager::mainManager).Required();
    s.Field("itemsContainer", &PopupIngredientsManager::itemsContainer).Required();
    s.Field("particles", &PopupIngredientsManager::particles);
}

void PopupIngredientsManager::OnShown() {
    ModalWithClosePopup::OnShown();
    // The template is a row itself, so it is hidden to keep it from showing as an extra, unfilled
    // entry.
    mainManager->Owner().SetActive(false);
    LoadItems();
}

void PopupIngredientsManager::Close() {
    UnlockHud();
    ModalWithClosePopup::Close();
}

IngredientItemManager::Tables PopupIngredientsManager::Tables() const {
    return {.costs = ingredientsCosts,
            .uses = ingredientsUses,
            .refreshRate = ingredientsRefreshRate,
            .ratingInfo = ratingInfo};
}

void PopupIngredientsManager::LoadItems() {
    // Without this, each call would add a second set of rows below the first.
    ClearItems();
    ForEachSelected(ingredientsContent, [this](const ProductData& data, const Ref<ItemData>& family) {
        const Ref<IngredientItemManager> row = CopyRow(mainManager, itemsContainer);
        row->InitManager(data, family, Tables(), particles);
        // An ingredient not owned took its row away.
        if (row && row->IsListed()) managers.push_back(row);
    });
}

void PopupIngredientsManager::ClearItems() {
    for (const Ref<IngredientItemManager>& row : managers) {
        // A row may already be gone by the time the list is cleared, hence the test.
        if (row) row->Destroy();
    }
    managers.clear();
}

void PopupRecipesManager::Describe(Schema<PopupRecipesManager>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("recipesCosts", &PopupRecipesManager::recipesCosts).Required();
    s.Field("recipesReward", &PopupRecipesManager::recipesReward).Required();
    s.Field("ratingInfo", &PopupRecipesManager::ratingInfo).Required();
    s.Field("recipeContent", &PopupRecipesManager::recipeContent).Required();
    s.Field("ratings", &PopupRecipesManager::ratings).Names("variable").Required();
    s.Field("upgradeManager", &PopupRecipesManager::upgradeManager).Required();
    s.Field("itemsContainer", &PopupRecipesManager::itemsContainer).Required();
    s.Field("particles", &PopupRecipesManager::particles);
}

void PopupRecipesManager::OnShown() {
    ModalWithClosePopup::OnShown();
    upgradeManager->Owner().SetActive(false);
    LoadUpgrades();
}

void PopupRecipesManager::Close() {
    UnlockHud();
    ModalWithClosePopup::Close();
}

void PopupRecipesManager::LoadUpgrades() {
    ClearItems();
    const int id = NSceneManager::LastLoadedSceneId();
    // Scene ids count from 1 and the list from 0: with 3 ratings, id 3 reads entry 2, while id 0
    // or 4 gives an empty name.
    const std::string rating = 1 <= id && id <= std::ssize(ratings) ? ratings[id - 1] : std::string();
    // The fault does not stop the fill: the rows are still built, and measure their level against
    // a rating of 0.
    if (rating.empty()) Log::Fault("{} names no star rating for restaurant {}", Owner().Name(), id);
    const RecipeItemManager::Tables tables{.rewards = recipesReward, .costs = recipesCosts, .ratingInfo = ratingInfo};
    // Capturing by reference works because `ForEachSelected` makes all its calls before it
    // returns, while `tables` and `rating` are still alive.
    ForEachSelected(recipeContent, [&](const ProductData& data, const Ref<ItemData>& family) {
        const Ref<RecipeItemManager> row = CopyRow(upgradeManager, itemsContainer);
        row->InitManager(data, family, tables, particles, rating);
        // There is no ownership test as for ingredients: a recipe that is not owned keeps its row,
        // since that row sells it.
        items.push_back(row);
    });
}

void PopupRecipesManager::ClearItems() {
    for (const Ref<RecipeItemManager>& row : items) {
        if (row) row->Destroy();
    }
    items.clear();
}
