/*
 * Holds the stacked ingredients against the possible recipes in turn, and keeps the first that
 * fits for the finished dish to be made from. The list is read from the recipe manager at each
 * judgement, so a rebuild there counts at once.
 */
#include "kitchen/recipes/RecipeValidation.h"

#include "core/hub/SceneManagers.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"

void RecipeValidation::OnCreate() {
    recipeManager = SceneManagers::Get<OrdersManager>()->Recipes();
}

std::vector<Ingredient> RecipeValidation::GetRecipeIngredientsOfType(const std::vector<Ingredient>& recipe,
                                                                     IngredientType type) {
    // A temporary ingredient with nothing but the type lets `IsExtra` decide which of the two
    // groups is wanted.
    const bool wantsExtras = Ingredient{.type = type}.IsExtra();
    std::vector<Ingredient> ofType = recipe;
    std::erase_if(ofType, [&](const Ingredient& ingredient) { return ingredient.IsExtra() != wantsExtras; });
    return ofType;
}

bool RecipeValidation::Matches(const std::vector<Ingredient>& stack, const std::vector<Ingredient>& recipe) {
    const auto bases = [](const auto& list) { return GetRecipeIngredientsOfType(list, IngredientType::Base); };
    const auto extras = [](const auto& list) { return GetRecipeIngredientsOfType(list, IngredientType::Extra); };
    // Names alone are compared, and repeats count: a stack with two salmon extras doesn't match a
    // recipe with one.
    return std::ranges::equal(bases(stack), bases(recipe), {}, &Ingredient::name, &Ingredient::name) &&
           std::ranges::is_permutation(extras(stack), extras(recipe), {}, &Ingredient::name, &Ingredient::name);
}

bool RecipeValidation::RecipeIsValid() {
    const RecipeList& candidates = recipeManager->PossibleRecipes();
    const auto match = std::ranges::find_if(
        candidates, [&](const Ref<Recipe>& recipe) { return Matches(currentOrder, recipe->Ingredients()); });
    // A failed judgement also clears the recipe that an earlier one had found.
    preparedRecipe = match == candidates.end() ? nullptr : *match;
    return static_cast<bool>(preparedRecipe);
}
