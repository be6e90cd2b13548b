#pragma once

#include "engine/scene/Component.h"
#include "kitchen/recipes/Recipe.h"

class RecipeManager;

/// The kitchen's judge: it says which of the possible recipes, if any, the stacked ingredients make.
class RecipeValidation : public Component {
public:
    /// The extras among `recipe` for a type of extra, and the bases for any other type, in order.
    static std::vector<Ingredient> GetRecipeIngredientsOfType(const std::vector<Ingredient>& recipe,
                                                              IngredientType type);
    /// The same bases in the same order, and the same extras in any.
    static bool Matches(const std::vector<Ingredient>& stack, const std::vector<Ingredient>& recipe);

    void OnCreate() override;

    /// Judges `currentOrder`, and sets the prepared recipe to its first match or to none.
    bool RecipeIsValid();
    Ref<Recipe> PreparedRecipe() const { return preparedRecipe; }

    /// The stacked ingredients, in the order of their placing. The stack keeps it.
    std::vector<Ingredient> currentOrder;

private:
    Ref<Recipe> preparedRecipe;
    Ref<RecipeManager> recipeManager;
};
