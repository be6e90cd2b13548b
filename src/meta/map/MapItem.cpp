/*
 * Runs one restaurant's entry on the map. `PopupMapManager` gives it the stars, the ownership, the
 * product and the action of a tap. The purchase button buys from the store and reports the outcome
 * to the popup, then the entry either plays its unlocking or opens the shop. `SetProduct` shows
 * the purchase button whatever the stars are, so `EnablePurchaseButton` has to follow it.
 */
#include "meta/map/MapItem.h"

#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "meta/map/PopupMapManager.h"
#include "meta/shop/KelpnookShopController.h"
#include "restaurant/KNGameManager.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr std::string_view kBfd = "BFD";

}  // namespace

void MapItem::Describe(Schema<MapItem>& s) {
    s.Field("store", &MapItem::store);
    s.Field("stars", &MapItem::stars).Required();
    s.Field("lockSprite", &MapItem::lockSprite);
    s.Field("purchaseButton", &MapItem::purchaseButton);
    s.Field("purchaseCost", &MapItem::purchaseCost);
    s.Field("restaurantButton", &MapItem::restaurantButton).Required();
    s.Field("popupManager", &MapItem::popupManager);
    s.Field("animator", &MapItem::animator);
    s.Field("requiredStars", &MapItem::requiredStars);
    s.Action("Purchase", &MapItem::Purchase);
}

void MapItem::SetStars(int numStars) {
    Log::Info("Update stars");
    stars->SetActive(numStars > 0);
    const auto row = stars->Children();
    for (int star = 0; star < std::ssize(row) && star < 5; ++star) {
        // A star's first child marks it as unearned. With 3 stars, the marks at indexes 0 to 2 go
        // off, and those at 3 and 4 stay on.
        if (const Ref<GameObject> unearned = row[star]->Child(0)) unearned->SetActive(star >= numStars);
    }
}

void MapItem::SetProduct(const ProductObject* value, Ref<NStoreObject> from) {
    if (!purchaseButton && !purchaseCost) return;
    if (purchaseButton) purchaseButton->SetActive(true);
    if (purchaseCost && value) purchaseCost->SetText(NumberText::Grouped(value->costAmmount()));
    // Only the pointer is kept, so the product must stay alive for as long as this entry can sell
    // it.
    product = value;
    store = from;
    const Ref<Button> button = purchaseButton ? purchaseButton->GetComponent<Button>() : nullptr;
    // `std::exchange` hands back the old flag, so a later call changes the product without adding
    // the handler again.
    if (button && !std::exchange(purchaseWired, true)) button->onClick.Add(this, &MapItem::Purchase);
}

void MapItem::SetAction(Callback<> action) {
    // The action is added to those already there and replaces none, so the popup calls this only
    // while it first fills the map.
    restaurantButton->onClick.Add(std::move(action));
}

void MapItem::Purchase() {
    if (!product || !store) return Log::Fault("{} has nothing to sell", Owner().Path());
    const bool successful = store->buyProduct(*product, 1);
    // The popup hears of a failure too, because its tutorial moves on either way.
    if (popupManager) popupManager->PurchasedRestaurant(this, successful);
    if (!successful) return CantPurchase();
    StartRoutine(LaunchBfd());
}

void MapItem::CantPurchase() {
    // The map keeps the arrows away, and the shop that it opens leaves them away as it closes.
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) {
        if (const auto shop = hud->ShowShopPopupWhenMissingCurrency().As<KelpnookShopController>())
            shop->ShouldDisableArrowsOnDisable();
    }
    Sounds::Play(Sounds::kPromoteBad);
}

Routine MapItem::LaunchBfd() {
    if (animator) animator->SetTrigger(kBfd);
    if (purchaseButton) purchaseButton->SetActive(false);
    // The lock goes 1.5 seconds after the trigger, and the sound comes 0.3 seconds later, at 1.8
    // seconds.
    co_await Seconds{kLockOpensSeconds};
    if (lockSprite) lockSprite->SetActive(false);
    co_await Seconds{kStarShineSeconds};
    Sounds::Play(Sounds::kStarShine);
}

void MapItem::EnableRestaurant(bool state) {
    if (lockSprite) lockSprite->SetActive(!state);
}

void MapItem::EnablePurchaseButton(bool state) {
    Log::Info("Enable button {}", state ? "True" : "False");
    // Both are needed: a restaurant that is not owned keeps its button hidden while the one before
    // it is short of stars.
    if (purchaseButton) purchaseButton->SetActive(requiredStars && state);
}

void MapItem::CheckContent(ContentCheck& check) {
    if (animator) animator->ExpectParameters(check, {kBfd});
}
