/*
 * Fills the furniture store with one cell per variant of the tapped piece and keeps the piece's
 * record while the cells change it. `InitPopup` stores the piece's data, then makes, loads and
 * orders the cells, in that order, since each step works on the result of the one before. A
 * rewarded video grants something through `MiscUnlocks`, after which the same three steps run
 * again on the stored data. The names of rewarded variants are read once per load and decide which
 * cells are marked as new.
 */
#include "staff/decoration/PopupFurnitureManager.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialHand.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/widgets/ScrollView.h"
#include "restaurant/RewardedOffer.h"
#include "save/VariableBase.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/decoration/AdCounterInPopups.h"
#include "staff/decoration/FurnitureItemManager.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "ui/hud/HudRequests.h"

// Only the cell template is required, because `InstantiateItemManagers` uses it without a test.
// The scroll view and the two buttons may be left out, and are tested wherever they are used.
void PopupFurnitureManager::Describe(Schema<PopupFurnitureManager>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("refencenItemManager", &PopupFurnitureManager::refencenItemManager).Required();
    s.Field("handMaskUI", &PopupFurnitureManager::handMaskUI);
    s.Field("scrollRect", &PopupFurnitureManager::scrollRect);
    s.Field("AdButton", &PopupFurnitureManager::adButton);
    s.Field("CrossPromoButton", &PopupFurnitureManager::crossPromoButton);
    s.Action("OnClickAdButton", &PopupFurnitureManager::OnClickAdButton);
    s.Action("OnClickCrossPromoPopup", &PopupFurnitureManager::OnClickCrossPromoPopup);
}

namespace {

constexpr std::string_view kAdPlacement = "MenuFurnitureAD";
constexpr int kMostCoinsForAVideo = 50;
// The wait between a watched video and the rebuilding of the grid.
constexpr float kSecondsToShowTheReward = 2;
/// The first run asks for the second variant.
constexpr std::size_t kTutorialVariant = 1;

}  // namespace

void PopupFurnitureManager::OnShown() {
    ModalWithClosePopup::OnShown();
    // Stays in force until `Close` lifts it, so the two calls must remain a pair.
    HudRequests::EnableInteraction(false);
    // The first run's hands point at fixed cells, so the list holds still until it is over.
    if (scrollRect) scrollRect->horizontal = FirstRun::IsFinished();
    if (adButton) adCounter = adButton->GetComponentInChildren<AdCounterInPopups>();
}

void PopupFurnitureManager::Close() {
    HudRequests::EnableInteraction(true);
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    ModalWithClosePopup::Close();
}

void PopupFurnitureManager::InitPopup(Ref<ItemContent> content, DecorationJsonClass record,
                                      Ref<SpriteRenderer> renderer, PersistentVariable<std::string> variable,
                                      Ref<RestaurantDecorationController> piece) {
    itemContent = content;
    itemJson = std::move(record);
    spriteRenderer = renderer;
    activityVariable = std::move(variable);
    decorationController = piece;
    // Comes before the check below, so that a piece without variants shows an empty grid and not
    // the cells of the piece opened before it.
    ClearItems();
    if (!itemContent || !itemContent->itemData || !itemContent->itemData->store) {
        Log::Fault("{}: {} offers no variants", Owner().Name(), piece ? piece->Owner().Path() : std::string());
        return;
    }
    InstantiateItemManagers();
    LoadItems();
    ReorderItems();
    // The hands need a second cell to point at: with a single variant, index 1 is out of range and
    // they are not aimed.
    if (FirstRun::IsGuiding() && kTutorialVariant < itemManagers.size())
        TutorialHand::AimAll(handMaskUI, itemManagers[kTutorialVariant]->Owner().Rectangle());
    EnableAdButton();
    EnableCrossPromoButton();
}

// Coming back to the popup checks only this button again; the cells stay as they were.
void PopupFurnitureManager::ReOpen() {
    ModalWithClosePopup::ReOpen();
    EnableCrossPromoButton();
}

void PopupFurnitureManager::EnableCrossPromoButton() {
    if (!crossPromoButton) return;
    crossPromoButton->SetActive(SceneManagers::AvailableCrossPromo() && FirstRun::IsFinished());
}

void PopupFurnitureManager::OnClickCrossPromoPopup() {
    HudRequests::OnClickCrossPromoButton();
}

void PopupFurnitureManager::ClearItems() {
    for (const Ref<FurnitureItemManager>& cell : itemManagers) {
        if (cell) Destroy(&cell->Owner());
    }
    itemManagers.clear();
}

// Makes cells in the order of `selectedItems`, so that cell i stands for entry i, which
// `LoadItems` relies on. The template is active only while it is copied and is hidden afterwards,
// so it never shows as a cell of its own. Copies are numbered from 0 after the template's name.
void PopupFurnitureManager::InstantiateItemManagers() {
    GameObject& reference = refencenItemManager->Owner();
    reference.SetActive(true);
    for (std::size_t i = 0; i < itemContent->selectedItems.size(); ++i) {
        const Ref<FurnitureItemManager> cell = Instantiate(refencenItemManager, reference.Parent());
        cell->Owner().SetName(fmt::format("{}-{}", reference.Name(), i));
        itemManagers.push_back(cell);
    }
    reference.SetActive(false);
}

// Goes through two lookups: the cell's position gives an entry of `selectedItems`, and that entry
// is the index into the store's items. With `selectedItems` of {4, 7}, cell 0 shows item 4 and
// cell 1 shows item 7. The cell itself is told its position, not the item's index.
void PopupFurnitureManager::LoadItems() {
    rewardedItems = GetListOfRewardedItems();
    for (std::size_t i = 0; i < itemManagers.size(); ++i) {
        const ProductData& variant = itemContent->itemData->items.at(itemContent->selectedItems.at(i));
        FurnitureItemManager& cell = *itemManagers[i];
        cell.SetData(static_cast<int>(i), variant.itemInventoryVariable.SaveManagerId().ToString(), this);
        cell.StartItemManager();
        // A locked variant gets no label here, even if its name is among the rewarded ones.
        if (cell.ItemEnabled() && IsItemNew(cell.GetProductName())) cell.SetNewLabel(true);
    }
}

namespace {

Ref<MiscUnlocks> Rewards() {
    const Ref<UnlocksManager> unlocks = SceneManagers::Get<UnlocksManager>();
    return unlocks ? unlocks->Miscellaneous() : nullptr;
}

}  // namespace

std::vector<std::string> PopupFurnitureManager::GetListOfRewardedItems() const {
    const Ref<MiscUnlocks> rewards = Rewards();
    return rewards ? MiscUnlocks::RewardedNames(rewards->RewardedFurnitureString()) : std::vector<std::string>{};
}

// Compares with the list read at the last `LoadItems`. `DeleteRewardedItem` changes the stored
// string and not this list, so a variant just seen still counts as new until the cells are loaded
// again.
bool PopupFurnitureManager::IsItemNew(std::string_view value) const {
    return !value.empty() && std::ranges::find(rewardedItems, value) != rewardedItems.end();
}

void PopupFurnitureManager::DeleteRewardedItem(std::string_view itemName) {
    if (const Ref<MiscUnlocks> rewards = Rewards())
        rewards->SetRewardedFurnitureString(
            MiscUnlocks::WithoutRewardedName(rewards->RewardedFurnitureString(), itemName));
}

// Changes only the order on screen. With A and C on sale and B and D locked, the cells A, B, C, D
// end up as A, C, B, D. `itemManagers` keeps its order, so the indices given to the cells and to
// `DeselectItems` still hold.
void PopupFurnitureManager::ReorderItems() {
    // Those on sale first, in the order offered; the locked ones keep theirs behind them.
    std::vector<Ref<FurnitureItemManager>> locked;
    for (const Ref<FurnitureItemManager>& cell : itemManagers) {
        if (cell->ItemEnabled()) {
            cell->Owner().SetAsLastSibling();
        } else {
            locked.push_back(cell);
        }
    }
    for (const Ref<FurnitureItemManager>& cell : locked) cell->Owner().SetAsLastSibling();
}

void PopupFurnitureManager::EnableAdButton() {
    if (!adButton) return;
    const Ref<MiscUnlocks> rewards = Rewards();
    adButton->SetActive(FirstRun::IsFinished() && rewards && rewards->GetItemsCount(BfdType::Furniture) > 0);
}

void PopupFurnitureManager::OnClickAdButton() {
    RewardedOffer::Show({this, &PopupFurnitureManager::WatchAd}, kAdPlacement);
}

void PopupFurnitureManager::WatchAd(const PlacementReward&, bool value) {
    // Sent for a video that was broken off too, as it comes before the check of `value`.
    KNAnalytics::Send(kAdPlacement);
    if (!value) return;
    RewardedOffer::MarkWatched();
    if (adCounter) adCounter->UpdateLabel(1);
    if (const Ref<MiscUnlocks> rewards = Rewards()) {
        rewards->GiveRandomUnlockable(BfdType::Furniture, {0, 0}, kMostCoinsForAVideo);
    } else {
        Log::Fault("{}: a video was watched, but there are no rewards to give", Owner().Name());
    }
    StartRoutine(LoadItemsAfterBfd());
    // Runs after the reward is given, so the count it reads already takes that reward into
    // account. It does not wait for the grid.
    EnableAdButton();
}

// Builds the grid again so that the cells reflect what the video gave. The content is checked anew
// because `InitPopup` keeps it even when it offers no variants, and the video button can still be
// pressed then.
Routine PopupFurnitureManager::LoadItemsAfterBfd() {
    co_await Seconds{kSecondsToShowTheReward};
    ClearItems();
    if (!itemContent || !itemContent->itemData || !itemContent->itemData->store) co_return;
    InstantiateItemManagers();
    LoadItems();
    ReorderItems();
    if (FirstRun::IsGuiding() && kTutorialVariant < itemManagers.size())
        TutorialHand::AimAll(handMaskUI, itemManagers[kTutorialVariant]->Owner().Rectangle());
}

// An index that matches no cell, such as -1, deselects them all. `DisablePurchasesButtons` works
// the same way.
void PopupFurnitureManager::DeselectItems(int index) {
    for (std::size_t i = 0; i < itemManagers.size(); ++i) {
        if (static_cast<int>(i) != index) itemManagers[i]->DeselectItem();
    }
}

void PopupFurnitureManager::DisablePurchasesButtons(int index) {
    for (std::size_t i = 0; i < itemManagers.size(); ++i) {
        if (static_cast<int>(i) != index) itemManagers[i]->DisablePurchaseButton();
    }
}

// Writes the whole record as JSON text, so a cell must change `ItemJson()` before calling this.
void PopupFurnitureManager::SaveSelectedItem() const {
    activityVariable.SetValue(ToJson(itemJson).Dump());
}

// Falls back on the index the variable was declared with when it has no body to ask for a name.
std::string PopupFurnitureManager::ActivityVariableName() const {
    const VariableBase* variable = activityVariable.Body();
    return variable ? variable->NameVariable() : activityVariable.Index();
}
