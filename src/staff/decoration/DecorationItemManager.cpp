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
    s.Field("icon", &Self::icon).Required();
    s.Field("selected", &Self::selected);
    s.Field("edge", &Self::edge);
    s.Field("purchaseText", &Self::purchaseText);
    s.Field("newText", &Self::newText);
    s.Field("coin", &Self::coin);
    s.Field("patternGO", &Self::patternGO);
    s.Field("lockGO", &Self::lockGO);
    s.Field("priceText", &Self::priceText);
    s.Field("spriteIndex", &Self::spriteIndex);
    s.Field("normalColor", &Self::normalColor);
    s.Field("selectionColor", &Self::selectionColor);
}

void DecorationItemManager::SetColor(EdgeColor color) {
    if (!edge) return;
    if (color == EdgeColor::selected) edge->color = selectionColor;
    if (color == EdgeColor::normal) edge->color = normalColor;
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

void DecorationItemManager::SetNewLabel(bool value) {
    Log::Info("{} - SetNewLabel {}", Owner().Name(), value ? "True" : "False");
    if (newText) newText->SetActive(value);
}

void DecorationItemManager::DeleteRewardedItem() const {
    const Ref<UnlocksManager> unlocks = SceneManagers::Get<UnlocksManager>();
    const Ref<MiscUnlocks> rewards = unlocks ? unlocks->Miscellaneous() : nullptr;
    if (!rewards || !product) return;
    rewards->SetRewardedEmployeeSkinsString(
        MiscUnlocks::WithoutRewardedName(rewards->RewardedEmployeeSkinsString(), product->name()));
}

bool DecorationItemManager::IsNew() const {
    return newText && newText->ActiveSelf();
}

void DecorationItemManager::ShowSelectedMarks(bool shown) {
    if (!selected) return;
    selected->Owner().SetActive(shown);
    if (const Ref<GameObject> marks = selected->Owner().Parent()) marks->SetActive(shown);
}

void DecorationItemManager::ShowPurchaseLabel(bool shown) {
    if (purchaseText) purchaseText->SetActive(shown);
}

bool DecorationItemManager::IsPurchaseLabelShown() const {
    return purchaseText && purchaseText->ActiveSelf();
}

void DecorationItemManager::SetPurchaseText(std::string text) {
    if (!purchaseText) return;
    if (const Ref<Text> label = purchaseText->GetComponentInChildren<Text>(Include::Inactive))
        label->text = std::move(text);
}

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
    icon->Owner().SetActive(shown);
}
