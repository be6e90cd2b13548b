/*
 * Holds the state and look of one store tile, which can be emptied and filled again. `ClearData`
 * returns it to a blank, hidden picture, after which a store sets the product, the cost and the
 * visibility. The price text and coin are optional, while the icon is used without a check.
 */
#include "staff/decoration/DecorationItemManager.h"

#include "core/hub/SceneManagers.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void DecorationItemManager::Describe(Schema<DecorationItemManager>& s) {
    using Self = DecorationItemManager;
    DescribeView(s, false);
    s.Field("spriteIndex", &Self::spriteIndex);
}

void DecorationItemManager::ClearData() {
    enabled = false;
    cost = 0;
    spriteIndex = -1;
    if (priceText) priceText->text.clear();
    product = nullptr;
    icon->sprite = nullptr;
    purchased = false;
    if (coin) coin->SetActive(false);
    icon->Owner().SetActive(false);
    ShowSelectedMarks(false);
    SetColor(EdgeColor::normal);
    enablePurchase = false;
}

void DecorationItemManager::DestroyItem() {
    StartRoutine(DestroyRoutine());
}

Routine DecorationItemManager::DestroyRoutine() {
    co_await EndOfFrame{};
    Destroy(&Owner());
}

// Takes the product's name out of the saved text of rewarded skins and writes the result back. It
// needs the product, so it must be called before `ClearData`, after which it does nothing.
void DecorationItemManager::DeleteRewardedItem() const {
    const Ref<UnlocksManager> unlocks = SceneManagers::Get<UnlocksManager>();
    const Ref<MiscUnlocks> rewards = unlocks ? unlocks->Miscellaneous() : nullptr;
    if (!rewards || !product) return;
    rewards->SetRewardedEmployeeSkinsString(
        MiscUnlocks::WithoutRewardedName(rewards->RewardedEmployeeSkinsString(), product->name()));
}

// A value of 1500 shows the coin and a grouped number; zero or less hides the coin and empties the
// text, though `cost` still keeps the value.
void DecorationItemManager::ShowCost(int value) {
    cost = value;
    if (coin) coin->SetActive(value > 0);
    if (!priceText) return;
    if (value > 0) {
        priceText->text = NumberText::Grouped(value);
    } else {
        priceText->text.clear();
    }
}

void DecorationItemManager::Show(bool shown) {
    Owner().SetActive(shown);
    // `ClearData` switches the icon's object off separately, so activating the cell alone would
    // leave the picture hidden.
    icon->Owner().SetActive(shown);
}
