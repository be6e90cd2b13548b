#pragma once

#include "engine/scene/Component.h"
#include "kitchen/recipes/Ingredient.h"

class CookingParticles;
class KitchenManager;
class RecipeValidation;
class SpriteRenderer;
class TapsToFinish;

/// One placed ingredient, and the pooled object that shows it.
struct IngredientItem {
    Ingredient ingredient;
    Ref<GameObject> ingredientObject;
};

/// The dish that is being put together. Bases pile up; extras and sides go to points of their own.
class StackIngredients : public Component {
public:
    static void Describe(Schema<StackIngredients>& s);

    void OnCreate() override;

    /// Places that ingredient of the restaurant's list, if there is room for its kind.
    void AddToStack(int idx);
    virtual void ClearIngredients();
    /// Takes the newest item off.
    virtual void PopIngredient();

    /// The last `AddToStack` placed an item.
    bool Created() const { return created; }
    int Stacked() const { return static_cast<int>(stackedIngredients.size()); }
    int BasesAdded() const { return Stacked() - ExtrasAdded() - SidesAdded(); }
    int ExtrasAdded() const { return CountOf(IngredientType::Extra); }
    int SidesAdded() const { return CountOf(IngredientType::Side); }

protected:
    const Ref<RestaurantIngredients>& RestaurantData() const { return restaurantData; }
    virtual void AddBaseIngredient();
    virtual void Create(Ref<GameObject> spawn, Vec2 pos, int sorting);

    Ref<GameObject> mainSpawn;
    int maxBases = 6;

    Ingredient currentIngredient;
    Ref<SpriteRenderer> currentIngredientRend;
    /// Oldest first, and in step with the validation's `currentOrder`.
    std::vector<IngredientItem> stackedIngredients;

private:
    int CountOf(IngredientType type) const;
    void AddBeside(const std::vector<Ref<GameObject>>& spawns, int most, int sorting);
    void Validate();
    void ReturnNewest();

    Ref<RestaurantIngredients> restaurantData;
    std::vector<Ref<GameObject>> extrasSpawns;
    std::vector<Ref<GameObject>> sidesSpawns;
    int maxExtras = 3;
    int maxSides = 3;
    Ref<RecipeValidation> recipeValidation;
    Ref<TapsToFinish> tapsToFinish;
    Ref<CookingParticles> cookingFX;
    Ref<KitchenManager> kitchenManager;

    bool created = false;
    Vec2 startPos{0, 0};
};
