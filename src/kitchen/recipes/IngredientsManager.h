#pragma once

#include "engine/scene/Component.h"
#include "kitchen/recipes/Ingredient.h"
#include "save/PersistentVariable.h"

class Ingredients_RefreshRate;
class Ingredients_Uses;
class NStoreObject;

/// Knows which of the restaurant's ingredients the player owns, and how good each one's button is.
class IngredientsManager : public Component {
public:
    struct ButtonData {
        int uses = 0;
        float refreshRate = 0;
    };

    static void Describe(Schema<IngredientsManager>& s);

    void OnCreate() override;
    void OnStart() override;

    /// In the order of the restaurant's list.
    const std::vector<Ingredient>& AvailableIngredients() const { return availableIngredients; }
    bool Owns(const Ingredient& ingredient) const;
    /// Whether every ingredient of a recipe is owned, so that the kitchen can make it.
    bool OwnsAll(const std::vector<Ingredient>& ingredients) const;

    /// Turns to the loaded restaurant, and has the possible recipes rebuilt.
    void GetCurrentIngredientsData();
    void GetUnlockedIngredients();
    /// What the tables lack is a fault, and gives none.
    std::optional<ButtonData> GetIngredientData(const VariableRef& inventoryVar,
                                                const PersistentVariable<int>& levelVar) const;

private:
    /// One of each for each restaurant, in the order of their ids.
    std::vector<Ref<NStoreObject>> ingredientsStores;
    std::vector<Ref<RestaurantIngredients>> restaurantData;
    Ref<Ingredients_Uses> ingredientsUses;
    Ref<Ingredients_RefreshRate> ingredientsRefreshRate;

    Ref<NStoreObject> currentIngredientsStore;
    Ref<RestaurantIngredients> currentRestaurantData;
    std::vector<Ingredient> availableIngredients;
};
