/*
 * Works out which recipes can be cooked now. A rebuild first picks the current restaurant's list,
 * then keeps what the player owns and has the ingredients for. The result is a snapshot, so a
 * later purchase counts only after another rebuild.
 */
#include "kitchen/recipes/RecipeManager.h"

#include "core/hub/SceneManagers.h"
#include "kitchen/balance/BalanceTables.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "restaurant/PerRestaurant.h"

void RecipeManager::Describe(Schema<RecipeManager>& s) {
    s.Field("tutorialRecipes", &RecipeManager::tutorialRecipes);
    s.Field("restaurantRecipes", &RecipeManager::restaurantRecipes).Required();
    s.Field("recipesRewards", &RecipeManager::recipesRewards).Required();
}

Ref<RestaurantRecipes> RecipeManager::RecipesOf(int restaurantId) const {
    // Ids start at 1 and the list at 0: id 1 reads entry 0, and with three restaurants the ids 0
    // and 4 give null.
    return 1 <= restaurantId && restaurantId <= std::ssize(restaurantRecipes) ? restaurantRecipes[restaurantId - 1]
                                                                              : nullptr;
}

void RecipeManager::GetAllRestaurantRecipes() {
    currentRecipes = OfCurrentRestaurant(restaurantRecipes);
}

void RecipeManager::GetPossibleRecipes() {
    GetAllRestaurantRecipes();
    // Cleared before the null check, so that a restaurant without recipes doesn't keep the list of
    // the one before.
    possibleRecipes.clear();
    if (!currentRecipes) return;
    const Ref<IngredientsManager> pantry = SceneManagers::Get<OrdersManager>()->Ingredients();
    for (const Ref<Recipe>& recipe : currentRecipes->TotalRecipes()) {
        if (recipe->InventoryVarValue() > 0 && pantry->OwnsAll(recipe->Ingredients())) {
            possibleRecipes.push_back(recipe);
        }
    }
}

void RecipeManager::Allow(const RecipeList& recipes) {
    for (const Ref<Recipe>& recipe : recipes) {
        if (std::ranges::find(possibleRecipes, recipe) == possibleRecipes.end()) possibleRecipes.push_back(recipe);
    }
}
