/*
 * Takes a balloon through its rounds: it gets an order, enters with the dish's picture, leaves
 * once that is served or rejected, then returns with another or hides. `SetOnExit` claims the next
 * order at once, but the picture changes only when the exit clip or the cooldown is over.
 * Animation clips call back into the class, while `OrdersInKitchen` is told of cooldowns and of
 * balloons that drop out.
 */
#include "kitchen/serving/OrderBalloon.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/lessons/ExtraRecipesTutorial.h"
#include "kitchen/recipes/Recipe.h"
#include "kitchen/serving/DragOrder.h"
#include "kitchen/serving/Order.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "restaurant/customers/CustomerController.h"

namespace {

constexpr double kSecondsToEnter = 1;
constexpr std::string_view kEnter = "Enter";

}  // namespace

void OrderBalloon::Describe(Schema<OrderBalloon>& s) {
    s.Field("orderScale", &OrderBalloon::orderScale);
    s.Field("orderPositionY", &OrderBalloon::orderPositionY);
    s.Field("ordersInKitchen", &OrderBalloon::ordersInKitchen).Required();
    s.Field("dropCollider", &OrderBalloon::dropCollider).Required();
    s.Field("clientSprite", &OrderBalloon::clientSprite).Required();
    s.Action("SetAfterEnter", &OrderBalloon::SetAfterEnter);
    s.Action("SetAfterExit", &OrderBalloon::SetAfterExit);
}

void OrderBalloon::OnCreate() {
    parent = Owner().Child(0);
    anim = GetComponent<Animator>();
    ListenWhileShown(ordersInKitchen->OnOrderCreated, &OrderBalloon::StartBalloon);
}

void OrderBalloon::SetShown(bool shown) {
    Owner().SetActive(shown);
    dropCollider->Owner().SetActive(shown);
}

void OrderBalloon::StartBalloon() {
    const OrderRef next = SceneManagers::Get<OrdersManager>()->MatchBalloonOrder(&Owner());
    if (!next) {
        Owner().SetActive(false);
        return dropCollider->ToggleCollider(false);
    }
    setToFinish = false;
    balloonRecipe = next;
    CreateBalloonOrder(next->Recipe());
}

// Takes the dish from `recipe` but the customer from `balloonRecipe`, so a caller has to set that
// field first, as `StartBalloon` and `SetOnExit` do.
void OrderBalloon::CreateBalloonOrder(Ref<Recipe> recipe) {
    if (const Ref<ExtraRecipesTutorial> lesson = ordersInKitchen->Kitchen()->ExtraRecipes()) {
        lesson->StartTutorialMask(recipe);
    }
    anim->SetTrigger(kEnter);
    dropCollider->ToggleCollider(true);
    Destroy(newOrder);
    ordersInKitchen->EndCooldown(this);
    AssignClientSpriteToBalloon();
    isActive = true;

    const Ref<GameObject> picture = Assets().Require<GameObject>(recipe->OrderPath());
    // The balloon has already entered and counts as active, so without a picture it is still in
    // play.
    if (!picture) return;
    newOrder = Instantiate(picture, parent);
    newOrder->SetName("Order");
    newOrder->SetLocalPosition({0, orderPositionY});
    newOrder->SetLocalScale(Vec2(orderScale));
    // Set right after the picture is made, because `UIOrder::OnStart` reads the recipe to choose
    // its sprites.
    newOrder->GetComponent<UIOrder>()->SetRecipe(recipe);
}

void OrderBalloon::AssignClientSpriteToBalloon() {
    const Ref<CustomerController> customer = balloonRecipe->Customer();
    // With no customer the image keeps whatever it showed before.
    if (!customer) return;
    clientSprite->sprite = customer->UnlockSprite();
    clientSprite->Owner().SetActive(true);
}

void OrderBalloon::SetOnExit() {
    entered = false;
    isActive = false;
    dropCollider->ToggleCollider(false);
    // Reserved before the wait, so that no other balloon is given this order during the cooldown.
    if (const OrderRef next = SceneManagers::Get<OrdersManager>()->MatchBalloonOrder(&Owner())) {
        balloonRecipe = next;
        ordersInKitchen->BeginCooldown(this);
        // Chooses who refills the balloon: `SetAfterExit` at the end of the clip if the cooldown
        // is skipped, else the routine below. Just one of them does so for each exit.
        shouldResetImmediately = ordersInKitchen->SkipsCooldown();
        if (!shouldResetImmediately) {
            OnBalloonOnCooldown->Raise();
            StartRoutine(RefillAfterCooldown());
        }
    } else {
        // Only a mark, so that the exit clip can play to its end before `SetAfterExit` hides the
        // balloon.
        setToFinish = true;
    }
    if (FirstRun::IsFinished()) ordersInKitchen->DisableKitchenIfSetToFinish();
}

Routine OrderBalloon::RefillAfterCooldown() {
    co_await Seconds{ordersInKitchen->BalloonCooldown()};
    Refill();
}

void OrderBalloon::Refill() {
    CreateBalloonOrder(balloonRecipe->Recipe());
    OnOrderCreated->Raise(this);
}

void OrderBalloon::SetAfterExit() {
    // The flag is cleared as it is read, so one skipped cooldown gives one refill.
    if (std::exchange(shouldResetImmediately, false)) Refill();
    if (!setToFinish) return;
    Owner().SetActive(false);
    // Lowered before the check below, which then runs with this balloon already taken off the
    // total.
    ordersInKitchen->DecreaseTotalBalloons();
    ordersInKitchen->EndCooldown(this);
    ordersInKitchen->CheckIfOrdersAreDone();
}

Routine OrderBalloon::CheckIfEnteredCorrectly() {
    co_await Seconds{kSecondsToEnter};
    // Nothing is repeated if the clip has reported its end, or if the order has left the open
    // orders during the wait.
    if (entered || std::ranges::count(SceneManagers::Get<OrdersManager>()->CustomerOrders(), balloonRecipe) == 0)
        co_return;
    anim->SetTrigger(kEnter);
    entered = true;
}

void OrderBalloon::CheckContent(ContentCheck& check) {
    // "Enter" is the one trigger that this class sets.
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->ExpectParameters(check, {kEnter});
}
