/*
 * Picks the store and ingredient list of the current restaurant and copies the unlocked
 * ingredients into availableIngredients. The scene-ready event triggers this, and OnStart does so
 * if the data is still lacking. Each refresh ends by having the recipe manager rebuild its
 * possible recipes, while Owns and OwnsAll answer from the copied list. An unlock made after a
 * refresh therefore shows only after the next GetUnlockedIngredients.
 */
#include "kitchen/recipes/IngredientsManager.h"

#include "core/hub/SceneManagers.h"
#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/inventory/InventoryItemBase.h"
#include "kitchen/balance/BalanceTables.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "restaurant/PerRestaurant.h"

void IngredientsManager::Describe(Schema<IngredientsManager>& s) {
    s.Field("ingredientsStores", &IngredientsManager::ingredientsStores).Required();
    s.Field("restaurantData", &IngredientsManager::restaurantData).Required();
    s.Field("ingredientsUses", &IngredientsManager::ingredientsUses).Required();
    s.Field("ingredientsRefreshRate", &IngredientsManager::ingredientsRefreshRate).Required();
}

void IngredientsManager::OnCreate() {
    NSceneManager::OnSceneIsReady->Add(this, &IngredientsManager::GetCurrentIngredientsData);
}

void IngredientsManager::OnStart() {
    // Covers a component that starts without the event having supplied both parts; if both are
    // set, the work is not repeated.
    if (!currentIngredientsStore || !currentRestaurantData) GetCurrentIngredientsData();
}

bool IngredientsManager::Owns(const Ingredient& ingredient) const {
    return std::ranges::count(availableIngredients, ingredient.name, &Ingredient::name) > 0;
}

bool IngredientsManager::OwnsAll(const std::vector<Ingredient>& ingredients) const {
    // A recipe without ingredients counts as fully owned.
    return std::ranges::all_of(ingredients, [this](const Ingredient& ingredient) { return Owns(ingredient); });
}

void IngredientsManager::GetCurrentIngredientsData() {
    currentIngredientsStore = OfCurrentRestaurant(ingredientsStores);
    currentRestaurantData = OfCurrentRestaurant(restaurantData);
    // The owned list must be renewed before the recipes are rebuilt, or they would be judged by
    // the previous restaurant's ingredients.
    GetUnlockedIngredients();
    SceneManagers::Get<OrdersManager>()->Recipes()->GetPossibleRecipes();
}

void IngredientsManager::GetUnlockedIngredients() {
    // Clearing comes before the check, so a restaurant without a store or data owns nothing
    // instead of keeping the old list.
    availableIngredients.clear();
    if (!currentIngredientsStore || !currentRestaurantData) return;
    const eInventoryType inventory = currentRestaurantData->IngredientsInventory();
    for (const Ingredient& ingredient : currentRestaurantData->Ingredients()) {
        const auto* product = currentIngredientsStore->GetProductByInventoryID(inventory, ingredient.inventoryID);
        const InventoryItemBase* item = currentIngredientsStore->GetInventoryItem(product);
        // An ingredient with no inventory item is left out just like a locked one.
        if (item && item->IsUnlocked()) availableIngredients.push_back(ingredient);
    }
}

std::optional<IngredientsManager::ButtonData> IngredientsManager::GetIngredientData(
    const VariableRef& inventoryVar, const PersistentVariable<int>& levelVar) const {
    // Needs a current store, so GetCurrentIngredientsData must have found one first.
    const ProductObject* product = currentIngredientsStore->GetProductByGUID(inventoryVar.IdVariable());
    if (!product) {
        Log::Fault("no ingredient is counted by {}", inventoryVar.Index());
        return std::nullopt;
    }
    const auto uses = ingredientsUses->AtLevel(product->descriptionKey, levelVar.Value());
    const auto refreshRate = ingredientsRefreshRate->AtLevel(product->descriptionKey, levelVar.Value());
    // Both tables are read with the same key and level, and one missing value discards the other,
    // so a caller never gets half-filled button data.
    if (!uses || !refreshRate) return std::nullopt;
    return ButtonData{*uses, *refreshRate};
}
