#pragma once

#include "kitchen/upgrades/IngredientItemManager.h"
#include "kitchen/upgrades/RecipeItemManager.h"
#include "ui/popups/ModalPopup.h"

class Ingredients_RatingRequired;

/// "Menu_NEWIngredient": a row for each owned ingredient of the current restaurant, to level its button up.
class PopupIngredientsManager : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupIngredientsManager>& s);

    void OnShown() override;
    /// Unlocks the HUD, then closes.
    void Close() override;

    void LoadItems();
    void ClearItems();
    const std::vector<Ref<IngredientItemManager>>& Managers() const { return managers; }

private:
    IngredientItemManager::Tables Tables() const;

    Ref<Ingredients_Costs> ingredientsCosts;
    Ref<Ingredients_Uses> ingredientsUses;
    Ref<Ingredients_RefreshRate> ingredientsRefreshRate;
    Ref<Rating_Info> ratingInfo;
    Ref<Ingredients_RatingRequired> ingredientsRatingRequired;
    /// One for each restaurant, in the order of their ids.
    std::vector<Ref<ItemContent>> ingredientsContent;
    Ref<IngredientItemManager> mainManager;
    Ref<GameObject> itemsContainer;
    Ref<GameObject> particles;
    std::vector<Ref<IngredientItemManager>> managers;
};

/// "Menu_Recipes": a row for each recipe of the current restaurant, to level it up or to buy it.
class PopupRecipesManager : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupRecipesManager>& s);

    void OnShown() override;
    /// Unlocks the HUD, then closes.
    void Close() override;

    void LoadUpgrades();
    void ClearItems();
    const std::vector<Ref<RecipeItemManager>>& Items() const { return items; }

private:
    Ref<Recipes_Costs> recipesCosts;
    Ref<Recipes_rewards> recipesReward;
    Ref<Rating_Info> ratingInfo;
    /// One for each restaurant, in the order of their ids.
    std::vector<Ref<ItemContent>> recipeContent;
    /// The star rating variable of each restaurant.
    std::vector<std::string> ratings;
    Ref<RecipeItemManager> upgradeManager;
    Ref<GameObject> itemsContainer;
    Ref<GameObject> particles;
    std::vector<Ref<RecipeItemManager>> items;
};
