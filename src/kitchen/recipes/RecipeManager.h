#pragma once

#include "engine/scene/Component.h"
#include "kitchen/recipes/Recipe.h"

class Recipes_rewards;

/// Keeps the recipes that can be cooked now. Customers order from them, and the kitchen judges stacks by them.
class RecipeManager : public Component {
public:
    static void Describe(Schema<RecipeManager>& s);

    /// Those that are owned, with all of their ingredients, as of the last `GetPossibleRecipes`.
    const RecipeList& PossibleRecipes() const { return possibleRecipes; }
    /// The first run's three, in the order in which they are taught.
    const RecipeList& TutorialRecipes() const { return tutorialRecipes; }
    Ref<RestaurantRecipes> CurrentRecipes() const { return currentRecipes; }
    /// The recipes of the restaurant with that id (1 is the sushi bar); none for an id that has none.
    Ref<RestaurantRecipes> RecipesOf(int restaurantId) const;
    Ref<Recipes_rewards> RecipesRewards() const { return recipesRewards; }

    /// Rebuilds the possible recipes for the loaded restaurant.
    void GetPossibleRecipes();
    void GetAllRestaurantRecipes();
    /// Makes these possible too, until the next rebuild.
    void Allow(const RecipeList& recipes);

private:
    RecipeList tutorialRecipes;
    /// One for each restaurant, in the order of their ids.
    std::vector<Ref<RestaurantRecipes>> restaurantRecipes;
    Ref<Recipes_rewards> recipesRewards;

    Ref<RestaurantRecipes> currentRecipes;
    RecipeList possibleRecipes;
};
