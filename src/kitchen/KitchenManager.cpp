#include "kitchen/KitchenManager.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "kitchen/ScreenShape.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "restaurant/KNGameManager.h"
#include "tutorial/KNTutorialManager.h"

namespace {

const Vec2 kHandOffset{2, -1.5f};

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
}

void KitchenManager::OnCreate() {
    canvas = GetComponentInChildren<Canvas>();
    if (canvas) canvas->worldCamera = Camera::Main();
    SetCookingTablePosition();
}

void KitchenManager::SetCookingTablePosition() {
    const Vec2 placed = Owner().Position();
    Owner().SetPosition({placed.x, ForScreenShape(tabletPositionY, placed.y, longPositionY)});
}

bool KitchenManager::DictatesRecipes() const {
    return !KNTutorialManager::isTutorialFinished();
}

void KitchenManager::PointHandAt(Vec2 position) {
    hand->SetPosition(position + kHandOffset);
    hand->SetActive(true);
}

void KitchenManager::DestroyKitchen() {
    Log::Info("{} - DestroyKitchen", Owner().Name());
    KNGameManager::Instance()->BackToRestaurant();
    OnClose->Raise();
    Owner().Destroy();
}
