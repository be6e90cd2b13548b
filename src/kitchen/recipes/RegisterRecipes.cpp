#include "kitchen/recipes/RegisterRecipes.h"

#include "engine/assets/Registry.h"
#include "kitchen/balance/BalanceTables.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/recipes/RecipeValidation.h"

void RegisterRecipes(Registry& registry) {
    registry.Add<Recipe, RestaurantIngredients, RestaurantRecipes, RecipeManager, RecipeValidation, OrdersManager>();
    registry.Add<IngredientsManager>();
    RegisterBalanceTables(registry);
}
