/*
 * Throws away a finished dish or the stacked ingredients, by a click or by a drop. Drag events
 * open and close the taster through SetTasterReady, which also decides whether a drop is accepted,
 * and finishOrder's event supplies the dish that a click will remove. Both ways end in EatFood,
 * which either destroys the dish and resets preparation or clears the stack.
 */
#include "kitchen/serving/TrashCan.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/CookingParticles.h"
#include "kitchen/cooking/StackIngredients.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/serving/DragOrder.h"
#include "kitchen/serving/FinishOrder.h"
#include "kitchen/serving/Order.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "kitchen/serving/VerifyOrder.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr std::string_view kOpen = "Open";
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kEat = "Eat";

}  // namespace

void TrashCan::Describe(Schema<TrashCan>& s) {
    s.Field("taster", &TrashCan::taster);
    s.Field("tasterTrashIcon", &TrashCan::tasterTrashIcon);
    s.Field("trashIcon", &TrashCan::trashIcon);
    s.Field("tasterFriendship", &TrashCan::tasterFriendship);
    s.Field("kitchenManager", &TrashCan::kitchenManager).Required();
    s.Field("stackIngredients", &TrashCan::stackIngredients).Required();
    s.Field("tapsToFinish", &TrashCan::tapsToFinish).Required();
    s.Field("finishOrder", &TrashCan::finishOrder).Required();
    s.Field("cookingFX", &TrashCan::cookingFX).Required();
}

void TrashCan::OnCreate() {
    ListenWhileShown(*DragOrder::OnDragStarted, &TrashCan::SetTasterOpen);
    ListenWhileShown(*DragOrder::OnDragEnded, &TrashCan::SetTasterClose);
    ListenWhileShown(*VerifyOrder::OnDroppedOnBalloon, &TrashCan::SetTasterClose);
    ListenWhileShown(finishOrder->OnSetFinishedOrder, &TrashCan::GetFinishedOrder);
}

void TrashCan::OnStart() {
    // The taster and the plain bin icon exclude each other: a friendship of 0, or no taster at
    // all, shows the icon.
    const bool befriended = taster && TasterFriendship() > 0;
    if (taster) taster->SetActive(befriended);
    if (trashIcon) trashIcon->SetActive(!befriended);
    anim = GetComponentInChildren<Animator>();
}

void TrashCan::SetTasterReady(bool ready) {
    // Without a visible taster canDrag keeps its initial false, so drops are refused and only
    // clicks throw things away.
    if (!ShowsTaster()) return;
    canDrag = ready;
    if (tasterTrashIcon) tasterTrashIcon->SetActive(ready);
    anim->SetTrigger(ready ? kOpen : kIdle);
}

void TrashCan::OnPointerClick(const PointerEvent& /*event*/) {
    // A tutorial takes only the right ingredients, so there is never anything to throw away, and a thrown dish
    // would leave its lesson one short.
    if (kitchenManager->DictatesRecipes()) return;
    // A dish on its way to a balloon must not be destroyed under the routine that moves it.
    if (!tapsToFinish->IsFinishing() && !MoveOrderToBalloon::IsInFlight(order)) EatFood();
}

void TrashCan::OnDrop(const PointerEvent& event) {
    if (!event.dragged || !canDrag || kitchenManager->DictatesRecipes()) return;
    order = event.dragged;
    EatFood();
}

void TrashCan::EatFood() {
    // With neither a dish nor stacked ingredients nothing happens, not even the animation or the
    // sound.
    if (!order && stackIngredients->Stacked() == 0) return;
    cookingFX->ClearParticles();
    // Closing also sets the idle trigger, so it goes before the eat trigger.
    SetTasterClose();
    anim->SetTrigger(kEat);
    // Anything that is not a finished dish, including no object at all, means that the stack is
    // cleared instead.
    if (FinishedOrder::Is(order)) {
        Destroy(order);
        kitchenManager->ResetPreparation();
    } else {
        stackIngredients->ClearIngredients();
    }
    Sounds::Play(Sounds::kNomNom);
    kitchenManager->OrdersInKitchen()->StopCheckRoutine();
}

// The taster is optional, but one that is present needs an Animator with all three triggers used
// here.
void TrashCan::CheckContent(ContentCheck& check) {
    if (!taster) return;
    if (const Ref<Animator> animator = taster->GetComponent<Animator>()) {
        animator->ExpectParameters(check, {kOpen, kIdle, kEat});
    } else {
        check.Problem(*this, "its taster has no Animator to open, eat and idle with");
    }
}
