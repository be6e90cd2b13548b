/*
 * Runs a decoration store popup in which the popup, not its cells, holds the logic. InitPopup
 * takes the variants, a copy of the saved record and the renderer to paint, then fills the cells.
 * A tap goes to OnClickItem, which remembers the cell in selectedItemManager; buying and placing
 * work on that remembered cell, also when a watched video completes the purchase later. Each
 * change is made in the popup's own record and written back as JSON by SaveSelectedItem.
 */
#include "staff/decoration/PopupDecorationManager.h"

#include "core/hub/Marrow.h"
#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/progress/QuestProgress.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentName.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/decoration/DecorationItemManager.h"
#include "staff/decoration/PopupPurchase.h"
#include "ui/audio/Sounds.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using EdgeColor = DecorationItemManager::EdgeColor;

const ContentName kPurchasePopup{"popup", "Popup_Purchase"};
constexpr std::string_view kAppear = "Pressed";
constexpr double kPercent = 100;
/// Purchases below the last star fly their points to the counter.
constexpr int kStarsThatStillGrow = 4;

}  // namespace

void PopupDecorationManager::Describe(Schema<PopupDecorationManager>& s) {
    s.Extends<ModalWithClosePopup>();
    // Cells are used without a null check throughout, so the list must be filled.
    s.Field("itemManagers", &PopupDecorationManager::itemManagers).Required();
    s.Field("itemManagersAnimators", &PopupDecorationManager::itemManagersAnimators);
    s.Field("ratingUI", &PopupDecorationManager::ratingUI);
    // Given in percent, from which HoldsShareOf makes a fraction: 50 means half the price.
    s.Field("percentageNeededToShowAdPopup", &PopupDecorationManager::percentageNeededToShowAdPopup);
}

void PopupDecorationManager::OnCreate() {
    ModalWithClosePopup::OnCreate();
    for (const Ref<DecorationItemManager>& cell : itemManagers) {
        // Each handler captures its own cell, so one method serves them all. A cell without a
        // button gets no handler.
        if (const Ref<Button> button = cell->GetComponent<Button>())
            button->onClick.Add(this, [this, cell] { OnClickItem(cell); });
    }
}

// The record arrives by value, so edits here reach the saved variable only through
// SaveSelectedItem. The old selection is dropped first, so that a purchase cannot land on a cell
// of the previous piece.
void PopupDecorationManager::InitPopup(Ref<ItemContent> content, DecorationJsonClass record,
                                       Ref<SpriteRenderer> renderer, PersistentVariable<std::string> variable) {
    selectedItemManager = nullptr;
    itemContent = content;
    itemJson = std::move(record);
    spriteRenderer = renderer;
    activityVariable = std::move(variable);
    products.clear();
    if (!itemContent || !itemContent->itemData || !itemContent->itemData->store) {
        Log::Fault("{}: a decoration store needs variants", Owner().Name());
        return;
    }
    products = itemContent->itemData->store->GetAllProducts();
    LoadItems();
}

void PopupDecorationManager::ClearItems() {
    for (const Ref<DecorationItemManager>& cell : itemManagers) {
        cell->ClearData();
        cell->ShowPurchaseLabel(false);
    }
    selectedItemManager = nullptr;
}

// Cell i shows the i-th selected variant, and spare cells are switched off: with three variants
// and five cells, the last two are hidden. Sorting comes last because it depends on the enabled
// and purchased states that loading sets.
void PopupDecorationManager::LoadItems() {
    ClearItems();
    for (std::size_t i = 0; i < itemManagers.size(); ++i) {
        DecorationItemManager& cell = *itemManagers[i];
        const bool offered = i < itemContent->selectedItems.size();
        cell.Owner().SetActive(offered);
        if (offered) LoadItem(cell, i);
    }
    ReorderItems();
}

void PopupDecorationManager::LoadItem(DecorationItemManager& cell, std::size_t position) {
    // The position leads to selectedItems, and the number found there leads to items; at throws
    // when either is out of range.
    const ProductData& variant = itemContent->itemData->items.at(itemContent->selectedItems.at(position));
    const NStoreObject& store = *itemContent->itemData->store;
    const ProductObject* product = store.GetProductByGUID(variant.itemInventoryVariable.SaveManagerId());
    const InventoryItemBase* item = store.GetInventoryItem(product);
    if (!item) Log::Info("There is a item without variable");
    // A variant without an inventory item counts as locked.
    const bool available = item && item->IsUnlocked();
    cell.spriteIndex = product ? product->inventoryId : 0;
    cell.Lock()->SetActive(true);
    cell.ShowPurchaseLabel(false);
    // Leaves before the product, price and ownership are set, so a locked cell shows just its
    // pattern.
    if (!available) {
        cell.enabled = false;
        cell.Icon()->Owner().SetActive(false);
        cell.Pattern()->SetActive(true);
        return;
    }
    // From here the product is known to exist, since an item was found for it; the price below
    // relies on that.
    cell.enabled = true;
    cell.Icon()->sprite = variant.sprite;
    cell.Icon()->Owner().SetActive(true);
    cell.Pattern()->SetActive(false);
    if (const Ref<GameObject> price = cell.PriceText()->Owner().Parent()) price->SetActive(true);
    cell.SetProduct(product);
    // Owned means that the inventory id is in the record; the price is then shown as 0, and the
    // mark goes to the one in use.
    cell.purchased = std::ranges::count(itemJson.purchasedSprites, cell.spriteIndex) > 0;
    cell.ShowCost(cell.purchased ? 0 : product->costAmmount());
    if (cell.purchased) cell.ShowSelectedMarks(cell.spriteIndex == itemJson.currentSprite);
    // The animators are matched to cells by position, and the list may be shorter or have gaps.
    if (position < itemManagersAnimators.size() && itemManagersAnimators[position])
        itemManagersAnimators[position]->Play(kAppear);
}

// Moves locked cells behind the rest on screen, going from the last index down to 1, so the first
// cell keeps its place. With five cells of which 1 and 3 are locked, 3 moves first and then 1,
// giving 0, 2, 4, 3, 1. The list itself is not reordered, so positions still match selectedItems.
// An empty list ends the loop at once.
void PopupDecorationManager::ReorderItems() {
    for (std::size_t i = itemManagers.size(); i-- > 1;) {
        const DecorationItemManager& cell = *itemManagers[i];
        if (!cell.enabled && !cell.purchased) cell.Owner().SetAsLastSibling();
    }
}

void PopupDecorationManager::OnClickItem(Ref<DecorationItemManager> itemManager) {
    // An armed cell is also the selected one, because arming happens below, after
    // selectedItemManager is set; the purchase can therefore take its cell from there.
    if (itemManager->enablePurchase) {
        OnClickPurchaseProduct();
        return;
    }
    if (!itemManager->enabled) {
        Log::Debug("{} is not on sale", itemManager->Owner().Name());
        return;
    }
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    selectedItemManager = itemManager;
    // Only the cell last tapped stays armed, so that the next tap cannot buy another.
    for (const Ref<DecorationItemManager>& cell : itemManagers) {
        cell->SetColor(EdgeColor::normal);
        cell->ShowPurchaseLabel(false);
        cell->enablePurchase = false;
    }
    // An owned variant is placed at the first tap; another is armed and needs a second.
    if (itemManager->purchased) {
        SelectItem();
    } else {
        itemManager->ShowPurchaseLabel(true);
        itemManager->enablePurchase = true;
    }
    itemManager->SetColor(EdgeColor::selected);
}

void PopupDecorationManager::OnClickPurchaseProduct() {
    if (!selectedItemManager) return;
    DecorationItemManager& cell = *selectedItemManager;
    // Nothing to pay, so the store is not asked and the variant is simply placed. This return also
    // keeps a price of 0 out of the division in HoldsShareOf.
    if (cell.cost <= 0) {
        itemJson.currentSprite = cell.spriteIndex;
        SaveSelectedItem();
        SelectItem();
        return;
    }
    const ProductObject& product = *cell.Product();
    if (itemContent->itemData->store->buyProduct(product, 1)) {
        PurchaseLastSelectedItem(false);
        return;
    }
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    // The video is offered only to a player who already holds enough of the price, and only when
    // an ad is ready. If the popup cannot be had either, the code falls through to the refusal
    // sound.
    if (HoldsShareOf(product, cell.cost) && ads && ads->IsAdAvaible()) {
        PopupNavigationController& stack = *Marrow::PopUp();
        if (const auto offer = stack.GetPopup<PopupPurchase>(kPurchasePopup)) {
            // The purchase is finished by this event and not by accepting: both accept and close
            // merely take the offer off the stack.
            offer->OnAdWatched.Add(this, &PopupDecorationManager::PurchaseLastSelectedItem);
            const Callback<> pop{&stack, &PopupNavigationController::PopPresentedNavigationItem};
            offer->SetOnAccept(pop);
            offer->SetonClose(pop);
            stack.PresentNavigationItem(offer);
            return;
        }
    }
    Log::Debug("{}: not enough money for {}", Owner().Name(), product.name());
    Sounds::Play(Sounds::kPromoteBad);
}

// Expects a price above 0. The limit itself counts: at 50 percent and a price of 200, a balance of
// 100 gives 0.5 and passes, while 99 gives 0.495 and does not.
bool PopupDecorationManager::HoldsShareOf(const ProductObject& product, int price) const {
    const double balance = product.Currencies().at(0).GetValue();
    return balance / price >= percentageNeededToShowAdPopup / kPercent;
}

// Paints the chosen picture straight onto the renderer, saves the id, then sets the marks of all
// cells from the record, which clears the old mark in the same pass. Cells without a product are
// never marked.
void PopupDecorationManager::SelectItem() {
    if (!selectedItemManager) return;
    DecorationItemManager& chosen = *selectedItemManager;
    if (spriteRenderer) spriteRenderer->sprite = chosen.Icon()->sprite;
    itemJson.currentSprite = chosen.spriteIndex;
    SaveSelectedItem();
    for (const Ref<DecorationItemManager>& cell : itemManagers) {
        cell->ShowSelectedMarks(cell->Product() && cell->Product()->inventoryId == itemJson.currentSprite);
    }
}

void PopupDecorationManager::PurchaseLastSelectedItem(bool comesFromAd) {
    if (!selectedItemManager) return;
    DecorationItemManager& cell = *selectedItemManager;
    // A video pays for the whole piece, but the balance of its currency drops to 0.
    if (comesFromAd && cell.Product()) cell.Product()->Currencies().at(0).SetValue(0);
    cell.ShowPurchaseLabel(false);
    cell.enablePurchase = false;
    KNAnalytics::Send("Decoration Purchased", {{"Decoration_Name", cell.Owner().Name()}});
    FirstRun::CountTutorialPurchase();
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    SelectItem();
    cell.purchased = true;
    if (std::ranges::count(itemJson.purchasedSprites, cell.spriteIndex) == 0)
        itemJson.purchasedSprites.push_back(cell.spriteIndex);
    // A second save is needed, because SelectItem saved before the id joined the owned list.
    SaveSelectedItem();
    // Kept before the cell is told to show 0, since the rating points are worked out from the
    // price paid.
    const int price = cell.cost;
    cell.ShowCost(0);
    Sounds::Play(Sounds::kReward);
    QuestProgress::Report(Quest::PurchaseDecoration);
    const Ref<RatingManager> rating = SceneManagers::Get<RatingManager>();
    // By now the purchase is booked and saved, so leaving here costs only the rating points.
    if (!rating || !cell.Product()) return;
    const Ref<RatingUI> counter = ratingUI ? ratingUI : rating->MainRatingUI();
    rating->AddToCurrentRatingPoints(counter, price);
    // Read after the points are added, so a purchase that ends above 4 sends no particles.
    if (counter && rating->Rating() <= kStarsThatStillGrow)
        counter->SpawnParticlesFromButton(&cell.Owner(), RatingManager::GetPointsToAdd(price));
}

// Writes the whole record as one JSON text, so the placed id and the owned ids are stored
// together.
void PopupDecorationManager::SaveSelectedItem() const {
    activityVariable.SetValue(ToJson(itemJson).Dump());
}

void PopupDecorationManager::CheckContent(ContentCheck& check) {
    // The base popup's own checks run first; then each animator present must have the state that
    // LoadItem plays.
    ModalWithClosePopup::CheckContent(check);
    for (const Ref<Animator>& animator : itemManagersAnimators) {
        if (animator) animator->ExpectStates(check, {kAppear});
    }
}
