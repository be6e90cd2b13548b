#pragma once

#include "kitchen/upgrades/UpgradeRow.h"

class Button;
class Ingredients_Costs;
class Ingredients_RefreshRate;
class Ingredients_Uses;

/// A row of the pantry popup: an owned ingredient's uses and cooldown at this level and the next, and the level-up.
/// Unowned ingredients are not listed: their rows remove themselves.
class IngredientItemManager : public UpgradeRow {
public:
    struct Tables {
        Ref<Ingredients_Costs> costs;
        Ref<Ingredients_Uses> uses;
        Ref<Ingredients_RefreshRate> refreshRate;
        Ref<Rating_Info> ratingInfo;
    };

    static void Describe(Schema<IngredientItemManager>& s);

    void OnCreate() override;
    void InitManager(const ProductData& data, Ref<ItemData> family, const Tables& tables, Ref<GameObject> burst);
    /// Builds the row from the saved values.
    void SetData();
    void OnClickPurchaseProduct();

    /// Gone, for an ingredient that the player does not own.
    bool IsListed() const { return !removed; }

protected:
    void ClearData() override;
    void GetSaveManagerData() override;
    bool GetTablesData() override;

private:
    void SetPartsState(bool starLockShown, bool upgradeShown, bool buttonShown, bool maxedShown);

    Tables tables;
    float currentRefreshRate = 0;
    float nextRefreshRate = 0;
    int currentUses = 0;
    int nextUses = 0;
    bool removed = false;

    Ref<Text> costText;
    Ref<Text> currentRefreshRateText;
    Ref<Text> nextRefreshRateText;
    Ref<Text> currentUsesText;
    Ref<Text> nextUsesText;
    Ref<GameObject> greenButton;
};
