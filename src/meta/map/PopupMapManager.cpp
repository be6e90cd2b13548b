/*
 * Fills the map popup with the state of the restaurants and answers a tap on one of them. Each
 * showing refreshes the entries. A tap on an owned restaurant that is not loaded closes the
 * curtain, changes the scene behind it, and opens the curtain when the new scene is ready; events
 * link these steps, and each handler removes itself as it runs. `tutorialState` becomes 1 when the
 * hand is called for and 2 once a purchase has been tried.
 */
#include "meta/map/PopupMapManager.h"

#include "core/hub/Marrow.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/inventory/InventoriesRecord.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "meta/map/MapItem.h"
#include "meta/map/MapManager.h"
#include "meta/overlays/BasicCurtain.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "save/PersistentVariable.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/popups/PopupInfoController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

const ContentName kComingUp{"string", "NewRestaurant_ComingUp"};
const ContentName kNotEnoughStars{"string", "NewRestaurant_NotEnoughStars"};
/// The star tutorial is still to come; a restaurant bought first makes it moot.
const PersistentVariable<bool> kStarTutorialPending{"89c7548a-3a6a-40b8-935d-158592f15877", true};

}  // namespace

void PopupMapManager::Describe(Schema<PopupMapManager>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("handTemplate", &PopupMapManager::handTemplate);
    s.Field("handContainer", &PopupMapManager::handContainer);
    s.Field("handAtPurchase", &PopupMapManager::handAtPurchase);
    s.Field("handAtRestaurant", &PopupMapManager::handAtRestaurant);
    s.Field("mapItems", &PopupMapManager::mapItems).Required();
    s.Field("comingSoon", &PopupMapManager::comingSoon);
}

void PopupMapManager::OnShown() {
    ModalWithClosePopup::OnShown();
    if (comingSoon) comingSoon->SetText(Localization::Get().GetText(kComingUp));
    InitItems();
    Log::Info("Tutorial state {}", tutorialState);
}

// Each pass also prepares the entry after it: restaurant 2 gets its product and its star flag
// while restaurant 1 is handled, and reads the flag in its own pass. The passes must therefore run
// in ascending order.
void PopupMapManager::InitItems() {
    const Ref<::MapManager> map = KNGameManager::MapManager();
    if (!map) return Log::Fault("the map has no MapManager to read the restaurants from");
    for (int i = 0; i < std::ssize(mapItems); ++i) {
        // A pass touches its neighbour, so an empty slot also skips the entry before it: with
        // index 2 empty, indexes 1 and 2 are both skipped.
        if (!mapItems[i] || (i + 1 < std::ssize(mapItems) && !mapItems[i + 1])) {
            Log::Fault("{} lacks restaurant {} or the one after it", Owner().Path(), i + 1);
            continue;
        }
        MapItem& item = *mapItems[i];
        const int restaurant = i + 1;
        const int stars = map->StarsOf(restaurant);
        item.SetStars(stars);
        // A restaurant without an inventory item shows its stars and nothing more, and the entry
        // after it is not prepared.
        if (!InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Restaurants, i)) continue;
        const bool owned = MapManager::Owns(restaurant);
        item.SetPopupManager(this);
        item.EnableRestaurant(owned);
        // `TutorialMode` leaves state 0 at once, so only the first restaurant that is ready for
        // sale brings out the hand.
        if (!owned && item.RequiredStars() && tutorialState == 0) TutorialMode(i);
        item.EnablePurchaseButton(!owned);
        if (!settedActionButtons) {
            item.SetAction({this, [this, restaurant] { ActionRestaurant(restaurant); }});
        }
        if (i + 1 >= std::ssize(mapItems)) continue;
        MapItem& next = *mapItems[i + 1];
        if (!settedActionButtons && map->Store()) {
            // Inventory ids lag one behind the restaurant's number: at i = 0 this fetches id 1,
            // which is restaurant 2.
            next.SetProduct(map->Store()->GetProductByInventoryID(eInventoryType::Restaurants, i + 1), map->Store());
        }
        // With a required rating of 5, 4 stars keep the next restaurant's purchase button hidden
        // and 5 allow it.
        next.SetRequiredStars(stars >= map->RequiredRating());
    }
    // Set after the loop, since each pass of the first fill has to find it false. Later showings
    // refresh stars, locks and buttons, and add no second tap handler.
    settedActionButtons = true;
}

void PopupMapManager::TutorialMode(int scene) {
    // Moves on even when there is no hand to show, so the next showing does not try again.
    tutorialState = 1;
    if (!handTemplate || !handContainer) return;
    const Ref<GameObject> button = mapItems.at(scene)->PurchaseButton();
    if (!button) return;
    hand = Instantiate(handTemplate, handContainer);
    hand->SetLocalPosition({});
    // Hidden until `MoveHandTo` has put it in place, so that it is not seen at its starting point.
    hand->SetActive(false);
    handContainer->SetParent(button->Parent());
    StartRoutine(MoveHandTo(button->Position() + handAtPurchase, kHandAtPurchaseSeconds));
}

Routine PopupMapManager::MoveHandTo(Vec2 pos, float delay) {
    co_await Seconds{delay};
    // Checked after the wait, because `OnHidden` may have destroyed the hand in the meantime.
    if (!handContainer || !hand) co_return;
    handContainer->SetPosition(pos);
    hand->SetActive(true);
}

void PopupMapManager::ActionRestaurant(int sceneId) {
    if (animating) return;
    const Ref<::MapManager> map = KNGameManager::MapManager();
    if (MapManager::Owns(sceneId)) {
        KNGameManager::Instance()->SetCurrentRestaurant(sceneId);
        if (sceneId != NSceneManager::LastLoadedSceneId()) {
            // Kept in a member because `ChangeScene` runs later, as the curtain's handler, and
            // takes no argument.
            currentSceneSelected = sceneId;
            CloseCurtain();
        }
        return ClosePopup();
    }
    // The stars that count are those of the restaurant before: a tap on a locked restaurant 3
    // shows the toast while restaurant 2 has 4 of 5 stars. Restaurant 1 has none before it, hence
    // the lower bound.
    if (sceneId >= 2 && map && map->StarsOf(sceneId - 1) < map->RequiredRating()) {
        if (const Ref<MainHudController> hud = KNGameManager::MainHud()) {
            hud->InfoPopup()->ShowFor(kNotEnoughStars, kNotEnoughStarsSeconds);
        }
    }
}

Ref<BasicCurtain> PopupMapManager::Curtain() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    const Ref<Animator> animator = hud ? hud->BasicTransition() : nullptr;
    return animator ? animator->GetComponent<BasicCurtain>() : nullptr;
}

void PopupMapManager::CloseCurtain() {
    const Ref<BasicCurtain> curtain = Curtain();
    // Without a curtain the change happens in plain view.
    if (!curtain) return ChangeScene();
    curtain->Owner().SetActive(true);
    // Added before the trigger is fired, so that the end of the closing cannot be missed.
    curtain->OnEnterDone.Add(this, &PopupMapManager::ChangeScene);
    KNGameManager::MainHud()->BasicTransition()->SetTrigger(BasicCurtain::kEnter);
}

void PopupMapManager::ChangeScene() {
    // Taken off first, or the curtain's next closing, for whatever reason, would change the scene
    // again.
    if (const Ref<BasicCurtain> curtain = Curtain()) curtain->OnEnterDone.Remove(this, &PopupMapManager::ChangeScene);
    NSceneManager::OnSceneIsReady->Add(this, &PopupMapManager::LoadedRestaurant);
    const Ref<KNGameManager> game = KNGameManager::Instance();
    // The next restaurant opens on its dining room, whichever room this one was seen from.
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) {
        hud->PutCameraInMainRoom();
        // Has to follow the camera's move, as it shows the arrows of the room that the camera is
        // in.
        hud->ShowCurrentArrows();
    }
    game->ResetRestaurantBehaviourOnReload();
    Marrow::PopUp()->CloseAll();
    game->ChangeScene(currentSceneSelected);
}

void PopupMapManager::LoadedRestaurant() {
    NSceneManager::OnSceneIsReady->Remove(this, &PopupMapManager::LoadedRestaurant);
    // `Curtain` finds its result through the HUD and its animator, so both exist when it returns
    // one.
    if (Curtain()) KNGameManager::MainHud()->BasicTransition()->SetTrigger(BasicCurtain::kExit);
}

void PopupMapManager::PurchasedRestaurant(Ref<MapItem> mapItem, bool successful) {
    tutorialState = 2;
    if (successful && kStarTutorialPending.Value()) kStarTutorialPending.SetValue(false);
    if (!hand) return;
    // A failed purchase leaves the hand hidden. After a successful one it comes back, once the
    // delay is over, at the button that enters the restaurant.
    hand->SetActive(false);
    if (!successful) return;
    const Vec2 target = mapItem->RestaurantButton()->Owner().Position() + handAtRestaurant;
    StartRoutine(MoveHandTo(target, kHandAfterPurchaseSeconds));
}

void PopupMapManager::ClosePopup() {
    // The stack closes it as it pops it, once.
    Marrow::PopUp()->PopNavigationItem();
}

void PopupMapManager::Close() {
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->EnableInteraction(true);
    ModalWithClosePopup::Close();
}

void PopupMapManager::OnHidden() {
    // In state 1 the hand is kept, so it still points at the purchase button when the map is shown
    // again.
    if (hand && tutorialState > 1) Destroy(hand);
    ModalWithClosePopup::OnHidden();
    // A purchase made on the map may have changed which restaurant can be bought next, so the
    // badge is worked out anew.
    if (const Ref<::MapManager> map = KNGameManager::MapManager()) map->CheckAlertMap();
}
