/*
 * Runs the kitchen screen: sets it up for the camera and screen shape, opens the cookbook, points
 * the tutorial hand and closes the kitchen. Two sources can dictate recipes, the game's first run
 * and this kitchen's own tutorial, and while either does the cookbook stays shut. The opened
 * cookbook is remembered in cachedPopup, so that hiding the kitchen can take it down too.
 */
#include "kitchen/KitchenManager.h"

#include "core/hub/Marrow.h"
#include "core/tutorial/FirstRun.h"
#include "engine/assets/ContentName.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "kitchen/ScreenShape.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/lessons/ExtraRecipesTutorial.h"
#include "kitchen/lessons/KitchenTutorial.h"
#include "kitchen/lessons/TutorialRecipeCheck.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/PopupCookbook.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "restaurant/KNGameManager.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

const Vec2 kHandOffset{2, -1.5f};
const ContentName kCookBook{"popup", "PopUp_CookBook"};

}  // namespace

void KitchenManager::Describe(Schema<KitchenManager>& s) {
    s.Field("delayTimeTapHand", &KitchenManager::delayTimeTapHand);
    s.Field("hand", &KitchenManager::hand).Required();
    s.Field("offsetHandPos", &KitchenManager::offsetHandPos);
    s.Field("ordersInKitchen", &KitchenManager::ordersInKitchen).Required();
    s.Field("tapsToFinish", &KitchenManager::tapsToFinish).Required();
    s.Field("tabletPositionY", &KitchenManager::tabletPositionY);
    s.Field("longPositionY", &KitchenManager::longPositionY);
    s.Action("EnableStackingAfterIntro", &KitchenManager::EnableStackingAfterIntro);
    s.Action("ResetPreparation", &KitchenManager::ResetPreparation);
    s.Action("DestroyKitchen", &KitchenManager::DestroyKitchen);
    s.Action("OpenCookBook", &KitchenManager::OpenCookBook);
}

void KitchenManager::OnCreate() {
    canvas = GetComponentInChildren<Canvas>();
    if (canvas) canvas->worldCamera = Camera::Main();
    // These three are looked up once and may be absent; the queries below treat a missing tutorial
    // as one that is not running.
    tutorial = GetComponent<KitchenTutorial>();
    extraRecipes = GetComponent<ExtraRecipesTutorial>();
    recipeCheck = GetComponent<TutorialRecipeCheck>();
    SetCookingTablePosition();
}

void KitchenManager::OnHidden() {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    // Pops only while the cookbook is still enabled. If the player has already closed it, popping
    // again could remove some other entry.
    if (cachedPopup && popups && popups->IsPopupEnabled(cachedPopup->Owner().Name())) popups->PopNavigationItem();
    cachedPopup = nullptr;
}

void KitchenManager::OpenCookBook() {
    if (DictatesRecipes() || ExtraRecipesTutorialActive()) return;
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    cachedPopup = popups->GetPopup<PopupCookbook>(kCookBook);
    if (!cachedPopup) return;
    // Accepting and closing both just pop the cookbook, and both callbacks are in place before it
    // is pushed.
    cachedPopup->SetOnAccept(popups->PopCallback());
    cachedPopup->SetonClose(popups->PopCallback());
    popups->PushNavigationItem(cachedPopup);
}

void KitchenManager::SetCookingTablePosition() {
    const Vec2 placed = Owner().Position();
    // Only the height depends on the screen shape. The present height is one of the three
    // candidates, so a second call would start from an already adjusted value.
    Owner().SetPosition({placed.x, ForScreenShape(tabletPositionY, placed.y, longPositionY)});
}

bool KitchenManager::DictatesRecipes() const {
    return !FirstRun::IsFinished() || IsTutorialActive();
}

// The first run takes precedence over the kitchen's own tutorial. The result is a reference, so
// the empty case needs a list that outlives the call, hence the static one.
const RecipeList& KitchenManager::DictatedRecipes() const {
    static const RecipeList none;
    if (!FirstRun::IsFinished()) return KNGameManager::OrdersManager()->Recipes()->TutorialRecipes();
    return IsTutorialActive() ? tutorial->Recipes() : none;
}

bool KitchenManager::IsTutorialActive() const {
    return tutorial && !tutorial->HasCompletedTutorial();
}

bool KitchenManager::ExtraRecipesTutorialActive() const {
    return extraRecipes && extraRecipes->ExtraRecipesTutorialActive();
}

void KitchenManager::PointHandAt(Vec2 position) {
    // Placed before it is activated, so the hand does not appear at its former spot.
    hand->SetPosition(position + kHandOffset);
    hand->SetActive(true);
}

void KitchenManager::DestroyKitchen() {
    Log::Info("{} - DestroyKitchen", Owner().Name());
    KNGameManager::Instance()->BackToRestaurant();
    // Leaving the kitchen counts as completing its tutorial. A tutorial that has already ended is
    // not marked again.
    if (IsTutorialActive()) tutorial->SetHasCompletedTutorial(true);
    // Raised before Destroy is called, so listeners run while the kitchen is still there.
    OnClose->Raise();
    Owner().Destroy();
}
