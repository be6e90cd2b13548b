#include "kitchen/recipes/RegisterRecipes.h"

#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/TradingManager.h"
#include "engine/assets/Registry.h"
#include "kitchen/balance/BalanceTables.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/recipes/PopupCookbook.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/recipes/RecipeValidation.h"

namespace {

/// The row of the balance tables that is read for a recipe: its product's description key, as at the table where its
/// customer pays.
std::vector<std::string> BalanceRow(const Recipe& recipe) {
    const ProductObject* product = TradingManager::tradingObject().GetProductByGUID(recipe.InventoryVar().IdVariable());
    return {product ? product->descriptionKey : recipe.AssetName()};
}

/// The rows that the kitchen's buttons and the pantry read for a restaurant's ingredients.
std::vector<std::string> BalanceRows(const RestaurantIngredients& restaurant) {
    std::vector<std::string> rows;
    for (const Ingredient& ingredient : restaurant.Ingredients()) {
        const ProductObject* product = TradingManager::tradingObject().GetProductByInventoryID(
            restaurant.IngredientsInventory(), ingredient.inventoryID);
        if (product) rows.push_back(product->descriptionKey);
    }
    return rows;
}

}  // namespace

void RegisterRecipes(Registry& registry) {
    registry.Add<Recipe, RestaurantIngredients, RestaurantRecipes, RecipeManager, RecipeValidation, OrdersManager>();
    registry.Add<IngredientsManager, PopupCookbook>();
    RegisterBalanceTables(registry);

    registry.AddReference<Recipe>(RowKind<Recipes_rewards>(), BalanceRow);
    registry.AddReference<Recipe>(RowKind<Recipes_Costs>(), BalanceRow);
    registry.AddReference<RestaurantIngredients>(RowKind<Ingredients_Uses>(), BalanceRows);
    registry.AddReference<RestaurantIngredients>(RowKind<Ingredients_RefreshRate>(), BalanceRows);
    registry.AddReference<RestaurantIngredients>(RowKind<Ingredients_Costs>(), BalanceRows);
}
