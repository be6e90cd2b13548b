/*
 * Shows one ingredient's upgrade row and sells its next level. InitManager stores the balance
 * tables and the item, then SetData rebuilds the row: it clears old values, reads the save and the
 * tables, and picks which parts to show. A successful purchase is reported and then runs SetData
 * again, so the row moves on to the new level. The shared item, level and payment work sits in
 * UpgradeRow.
 */
#include "kitchen/upgrades/IngredientItemManager.h"

#include <fmt/format.h>

#include "core/hub/SceneManagers.h"
#include "economy/catalogue/GenericObject.h"
#include "economy/progress/QuestProgress.h"
#include "economy/rating/RatingManager.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "kitchen/balance/BalanceTables.h"
#include "save/SaveManager.h"
#include "save/VariableBase.h"
#include "services/analytics/KNAnalytics.h"

void IngredientItemManager::Describe(Schema<IngredientItemManager>& s) {
    s.Extends<UpgradeRow>();
    s.Field("costText", &IngredientItemManager::costText).Required();
    s.Field("currentRefreshRateText", &IngredientItemManager::currentRefreshRateText).Required();
    s.Field("nextRefreshRateText", &IngredientItemManager::nextRefreshRateText).Required();
    s.Field("currentUsesText", &IngredientItemManager::currentUsesText).Required();
    s.Field("nextUsesText", &IngredientItemManager::nextUsesText).Required();
    s.Field("greenButton", &IngredientItemManager::greenButton).Required();
    s.Action("OnClickPurchaseProduct", &IngredientItemManager::OnClickPurchaseProduct);
}

void IngredientItemManager::OnCreate() {
    if (const Ref<Button> button = greenButton->GetComponent<Button>()) {
        button->onClick.Add(this, &IngredientItemManager::OnClickPurchaseProduct);
    }
}

void IngredientItemManager::InitManager(const ProductData& data, Ref<ItemData> family, const Tables& withTables,
                                        Ref<GameObject> burst) {
    // The tables go first, because SetItem is given the rating info from them and SetData looks up
    // the prices and values.
    tables = withTables;
    SetItem(data, family, tables.ratingInfo, burst);
    SetData();
}

// Zeroes the values of the previous level, so a failed table lookup cannot leave them behind.
void IngredientItemManager::ClearData() {
    UpgradeRow::ClearData();
    currentRefreshRate = nextRefreshRate = 0;
    currentUses = nextUses = 0;
}

void IngredientItemManager::GetSaveManagerData() {
    UpgradeRow::GetSaveManagerData();
    const Ref<RatingManager> stars = SceneManagers::Get<RatingManager>();
    // Without a rating manager in the scene the rating counts as 0.
    rating = stars ? stars->Rating() : 0;
}

// Price, uses and refresh rate must all exist for the current level, or the lookup fails before
// any of them is stored. At level 2 the cost and current values come from level 2 and the next
// values from level 3. A missing next entry repeats the current value, so the row shows no change.
bool IngredientItemManager::GetTablesData() {
    if (!UpgradeRow::GetTablesData() || !tables.costs || !tables.uses || !tables.refreshRate) return false;
    const auto price = tables.costs->AtLevel(key, level);
    const auto uses = tables.uses->AtLevel(key, level);
    const auto rate = tables.refreshRate->AtLevel(key, level);
    if (!price || !uses || !rate) return false;
    cost = static_cast<int>(*price);
    currentUses = *uses;
    currentRefreshRate = *rate;
    // At the highest level there is no next column, and nothing shows it.
    if (!IsAtHighestLevel()) {
        nextUses = tables.uses->AtLevel(key, level + 1).value_or(currentUses);
        nextRefreshRate = tables.refreshRate->AtLevel(key, level + 1).value_or(currentRefreshRate);
    }
    return true;
}

// Every call sets all four parts, so nothing stays visible from an earlier state.
void IngredientItemManager::SetPartsState(bool starLockShown, bool upgradeShown, bool buttonShown, bool maxedShown) {
    starLock->SetActive(starLockShown);
    upgrade->SetActive(upgradeShown);
    greenButton->SetActive(buttonShown);
    maxedOut->SetActive(maxedShown);
}

void IngredientItemManager::SetData() {
    ClearData();
    GetSaveManagerData();
    const bool found = GetTablesData();
    ShowItem();
    // A row for an ingredient that is not owned removes itself, and the return keeps the rest from
    // touching its parts.
    if (!owned) {
        removed = true;
        Destroy();
        return;
    }
    // Tested before the lookup result, so a fully upgraded ingredient shows as maxed out even if
    // its table entries are missing.
    if (IsAtHighestLevel()) return SetPartsState(false, false, false, true);
    if (!found) return SetPartsState(false, false, false, false);
    if (rating != level) {
        SetPartsState(false, true, true, false);
        costText->text = NumberText::Grouped(cost);
        currentRefreshRateText->text = NumberText::Format(currentRefreshRate, "0.0");
        nextRefreshRateText->text = NumberText::Format(nextRefreshRate, "0.0");
        currentUsesText->text = fmt::format("{}", currentUses);
        nextUsesText->text = fmt::format("{}", nextUses);
    } else {
        SetPartsState(true, false, false, false);
        ShowStarsNeeded();
    }
}

void IngredientItemManager::OnClickPurchaseProduct() {
    // Copied before paying, so the analytics event carries the price of this purchase whatever
    // happens to cost afterwards.
    const int paid = cost;
    // A payment that does not go through leaves the row as it is and reports nothing.
    if (!PayForLevelUp(greenButton)) return;
    // The saved variable's name is preferred. If none is found for the product, the item's
    // inventory variable supplies it.
    const VariableBase* counted = SaveManager::GetPersistentVariableBase(guidProduct);
    KNAnalytics::Send("Ingredient Purchased",
                      {{"Ingredient_Name", counted ? counted->NameVariable() : item.itemInventoryVariable.Name()},
                       {"Ingredient_Cost", paid},
                       {"Currency_Type", "Currency_0_coins"}});
    QuestProgress::Report(Quest::IngredientUpgrade);
    // Reads level, price and values afresh, which may also turn the row into its star lock or
    // maxed out state.
    SetData();
}
