#pragma once

#include "kitchen/recipes/Ingredient.h"
#include "save/PersistentVariable.h"

class NStoreObject;

/// A dish: its ingredients, its pictures, and the saved variables that say what the player has of it.
/// Its asset's name is that of its item. See "Recipes" in docs/restaurant.md.
class Recipe : public Asset {
public:
    static void Describe(Schema<Recipe>& s);

    const std::vector<Ingredient>& Ingredients() const { return ingredients; }
    Ref<RestaurantIngredients> RestaurantData() const { return restaurantData; }
    /// A side dish earns a random sum, not the table's reward.
    bool IsSide() const { return isSide; }
    /// The asset paths of its picture in an order balloon, and of the finished dish.
    const std::string& OrderPath() const { return orderPath; }
    const std::string& FinishedOrderPath() const { return finishedOrderPath; }
    Ref<Sprite> RecipeSprite() const { return recipeSprite; }
    Ref<Sprite> RecipeUI() const { return recipeUI; }

    /// The count variable. Its `IdVariable()` finds the recipe's product in the store.
    const PersistentVariable<int>& InventoryVar() const { return inventoryVar; }
    /// Above 0 when it is owned.
    int InventoryVarValue() const { return inventoryVar.Value(); }
    void SetInventoryVarValue(int count) { inventoryVar.SetValue(count); }
    int RecipeLevel() const { return recipeLevel.Value(); }
    /// Whether the tutorial of this recipe has been started, and completed.
    bool Triggered() const { return triggered.Value(); }
    void SetTriggered(bool value) { triggered.SetValue(value); }
    bool Finished() const { return finished.Value(); }
    void SetFinished(bool value) { finished.SetValue(value); }

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

    /// The string key of its name.
    std::string Key;

private:
    Ref<RestaurantIngredients> restaurantData;
    bool isSide = false;
    std::string orderPath;
    std::string finishedOrderPath;
    PersistentVariable<int> inventoryVar;
    PersistentVariable<int> recipeLevel;
    PersistentVariable<bool> triggered;
    PersistentVariable<bool> finished;
    Ref<Sprite> recipeSprite;
    Ref<Sprite> recipeUI;
    /// Data gives the names, and the rest follows from `restaurantData`.
    std::vector<std::string> ingredientNames;
    std::vector<Ingredient> ingredients;
    int totalIngredients = 0;
    /// The places of its ingredients in the restaurant's list.
    std::vector<int> idxs;
};

using RecipeList = std::vector<Ref<Recipe>>;

/// One restaurant's recipes, and the store that sells them. The recipes are those that one bundle declares, in its
/// order, so that a recipe added to the bundle is on the menu, in the kitchen and in the cookbook with no other list.
class RestaurantRecipes : public Asset {
public:
    static void Describe(Schema<RestaurantRecipes>& s);

    Ref<NStoreObject> Store() const { return store; }
    const RecipeList& TotalRecipes() const { return totalRecipes; }

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

private:
    Ref<NStoreObject> store;
    /// The path of the bundle that declares them.
    std::string recipes;
    RecipeList totalRecipes;
};
