/*
 * Turns one recipe into a popup row, drawn either as an offer to buy it or as a level to pay for.
 * `InitManager` hands over the tables and the star variable, then `SetData` clears the row, reads
 * the save, looks up the tables and switches on the parts that fit. Both click handlers finish a
 * successful payment with `SetData`, so the row is redrawn from what was saved and not from what
 * was clicked.
 */
#include "kitchen/upgrades/RecipeItemManager.h"

#include "economy/catalogue/NStoreObject.h"
#include "economy/progress/QuestProgress.h"
#include "engine/base/NumberText.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "kitchen/balance/BalanceTables.h"
#include "save/SaveManager.h"

void RecipeItemManager::Describe(Schema<RecipeItemManager>& s) {
    s.Extends<UpgradeRow>();
    s.Field("costUpgradeText", &RecipeItemManager::costUpgradeText).Required();
    s.Field("costPurchaseText", &RecipeItemManager::costPurchaseText).Required();
    s.Field("recipePurchaseText", &RecipeItemManager::recipePurchaseText).Required();
    s.Field("currentRewardText", &RecipeItemManager::currentRewardText).Required();
    s.Field("nextRewardText", &RecipeItemManager::nextRewardText).Required();
    s.Field("upgradeButton", &RecipeItemManager::upgradeButton).Required();
    s.Field("purchaseButton", &RecipeItemManager::purchaseButton).Required();
    s.Field("newRecipe", &RecipeItemManager::newRecipe).Required();
    s.Action("OnClickUpgradeProduct", &RecipeItemManager::OnClickUpgradeProduct);
    s.Action("OnClickPurchaseProduct", &RecipeItemManager::OnClickPurchaseProduct);
}

void RecipeItemManager::OnCreate() {
    if (const Ref<Button> button = upgradeButton->GetComponent<Button>()) {
        button->onClick.Add(this, &RecipeItemManager::OnClickUpgradeProduct);
    }
    if (const Ref<Button> button = purchaseButton->GetComponent<Button>()) {
        button->onClick.Add(this, &RecipeItemManager::OnClickPurchaseProduct);
    }
}

void RecipeItemManager::InitManager(const ProductData& data, Ref<ItemData> family, const Tables& withTables,
                                    Ref<GameObject> burst, std::string ratingVariable) {
    tables = withTables;
    ratingString = std::move(ratingVariable);
    // `SetItem` works out the save ids that `SetData` reads, so it has to come first.
    SetItem(data, family, tables.ratingInfo, burst);
    SetData();
}

void RecipeItemManager::ClearData() {
    UpgradeRow::ClearData();
    currentReward = nextReward = 0;
}

void RecipeItemManager::GetSaveManagerData() {
    UpgradeRow::GetSaveManagerData();
    // Ownership picks between the two forms of the row, and both click handlers test it again.
    enabledItem = owned;
    // Without a variable the rating counts as 0, so a recipe at level 0 then shows the star lock.
    rating = ratingString.empty() ? 0 : SaveManager::GetPersistentVariable<int>(ratingString, 0);
}

bool RecipeItemManager::GetTablesData() {
    // The base lookup goes first because it fills `key`, which both tables are searched by.
    if (!UpgradeRow::GetTablesData() || !tables.costs || !tables.rewards) return false;
    const auto price = tables.costs->AtLevel(key, level);
    const auto reward = tables.rewards->AtLevel(key, level);
    if (!price || !reward) return false;
    // The cast drops any fraction: a price of 149.9 becomes 149.
    cost = static_cast<int>(*price);
    currentReward = *reward;
    // At the highest level `nextReward` keeps the 0 from `ClearData`. Below it, a missing record
    // for the next level repeats the current reward.
    if (!IsAtHighestLevel()) nextReward = tables.rewards->AtLevel(key, level + 1).value_or(currentReward);
    return true;
}

// Takes a value for every part, so nothing shown by an earlier state stays on after a redraw.
void RecipeItemManager::SetPartsState(bool starLockShown, bool upgradeShown, bool upgradeButtonShown, bool maxedShown,
                                      bool newRecipeShown, bool purchaseShown) {
    starLock->SetActive(starLockShown);
    upgrade->SetActive(upgradeShown);
    upgradeButton->SetActive(upgradeButtonShown);
    maxedOut->SetActive(maxedShown);
    newRecipe->SetActive(newRecipeShown);
    purchaseButton->SetActive(purchaseShown);
}

void RecipeItemManager::SetData() {
    ClearData();
    GetSaveManagerData();
    const bool found = GetTablesData();
    ShowItem();
    if (details) details->SetActive(enabledItem);
    if (!enabledItem) {
        // The buy button depends on the table lookup, while the price and name below need only the
        // product. A recipe with a product but no table record is therefore named and priced
        // without a button.
        SetPartsState(false, false, false, false, true, found);
        if (!productObject) return;
        costPurchaseText->text = NumberText::Grouped(productObject->costAmmount());
        recipePurchaseText->SetKey(productObject->nameKey);
        return;
    }
    // Tested before `found`, so a recipe at its last level is marked as maxed even when its table
    // record is missing.
    if (IsAtHighestLevel()) return SetPartsState(false, false, false, true, false, false);
    if (!found) return SetPartsState(false, false, false, false, false, false);
    // Only equality locks the row: level 2 with rating 2 shows the stars needed, level 2 with
    // rating 3 offers the upgrade.
    if (rating != level) {
        SetPartsState(false, true, true, false, false, false);
        costUpgradeText->text = NumberText::Grouped(cost);
        currentRewardText->text = NumberText::Format(currentReward, "0.0");
        nextRewardText->text = NumberText::Format(nextReward, "0.0");
    } else {
        SetPartsState(true, false, false, false, false, false);
        ShowStarsNeeded();
    }
}

void RecipeItemManager::OnClickUpgradeProduct() {
    // `PayForLevelUp` gives its own feedback when coins are short, and the quest counts only
    // levels that were paid for.
    if (!enabledItem || !PayForLevelUp(upgradeButton)) return;
    QuestProgress::Report(Quest::RecipeUpgrade);
    SetData();
}

void RecipeItemManager::OnClickPurchaseProduct() {
    if (enabledItem || !productObject || !store) return;
    // A refused purchase changes nothing in the row and gets the same response as a level-up that
    // the coins do not cover.
    if (!store->buyProduct(*productObject, 1)) {
        ReportShortOfCoins();
        return;
    }
    Celebrate(purchaseButton);
    ShowBalance();
    // The row changes to its owned form once the saved count reads 1.
    SetData();
}
