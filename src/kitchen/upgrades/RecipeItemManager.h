#pragma once

#include "kitchen/upgrades/UpgradeRow.h"

class Recipes_Costs;
class Recipes_rewards;

/// A row of the recipe popup: an owned recipe's pay at this level and the next and its level-up, or the purchase of
/// a recipe not owned yet.
class RecipeItemManager : public UpgradeRow {
public:
    struct Tables {
        Ref<Recipes_rewards> rewards;
        Ref<Recipes_Costs> costs;
        Ref<Rating_Info> ratingInfo;
    };

    static void Describe(Schema<RecipeItemManager>& s);

    /// `ratingVariable` names the restaurant's star rating in the save store.
    void OnCreate() override;
    void InitManager(const ProductData& data, Ref<ItemData> family, const Tables& tables, Ref<GameObject> burst,
                     std::string ratingVariable);
    /// Builds the row from the saved values.
    void SetData();
    void OnClickUpgradeProduct();
    /// Buys a recipe that is not owned yet.
    void OnClickPurchaseProduct();

protected:
    void ClearData() override;
    void GetSaveManagerData() override;
    bool GetTablesData() override;

private:
    void SetPartsState(bool starLockShown, bool upgradeShown, bool upgradeButtonShown, bool maxedShown,
                       bool newRecipeShown, bool purchaseShown);

    Tables tables;
    std::string ratingString;
    bool enabledItem = false;
    float currentReward = 0;
    float nextReward = 0;

    Ref<Text> costUpgradeText;
    Ref<Text> costPurchaseText;
    Ref<LocalizedText> recipePurchaseText;
    Ref<Text> currentRewardText;
    Ref<Text> nextRewardText;
    Ref<GameObject> upgradeButton;
    Ref<GameObject> purchaseButton;
    Ref<GameObject> newRecipe;
};
