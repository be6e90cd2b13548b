#pragma once

#include "engine/scene/Component.h"

class KitchenManager;
class Recipe;
class RestaurantIngredients;
class StackIngredients;

/// Holds a kitchen to the dishes that a tutorial dictates: only the next ingredient of the current one is taken. The
/// first run dictates the restaurant's tutorial recipes, a kitchen's own tutorial its recipes, each in order.
/// Its counts start again with every visit.
class TutorialRecipeCheck : public Component {
public:
    /// A tutorial teaches at most this many dishes; after the last, the last stays current.
    static constexpr int kMostRecipes = 3;

    static void Describe(Schema<TutorialRecipeCheck>& s);

    void OnStart() override { SetRecipe(); }

    void SetRecipe();
    /// A tap on the button of that ingredient of the restaurant's list.
    void CheckIngredient(int selectedIdx);
    /// The dish on the cook station is done: the next one is due.
    void SetAfterFinished();

private:
    Ref<RestaurantIngredients> data;
    Ref<StackIngredients> stackIngredients;
    Ref<KitchenManager> kitchenManager;

    int addedIngs = 0;
    int recipeIdx = 0;
    bool ingredientCreated = false;
    Ref<Recipe> currentRecipe;
};
