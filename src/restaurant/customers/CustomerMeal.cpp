// What a customer does at its table: the meal, the bill and the leaving.

#include "engine/render/SpriteRenderer.h"
#include "kitchen/recipes/Recipe.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/movement/CustomerMainMovement.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"

namespace {

constexpr std::string_view kFoodPool = "customersFood";
constexpr std::string_view kFoodParticlesPool = "foodParticles";
constexpr std::string_view kFoodTag = "CustomerFood";
/// A customer with fewer has no room for a dish beside its own parts.
constexpr int kFewestChildrenWithFood = 3;

}  // namespace

void CustomerController::FindTable() {}

void CustomerController::SetEatingBehaviour() {
    Animate("Client_Eat");
    if (path && path->type != PathType::Special) ToggleFood(true);
    SetInteractionState(false);
    if (idleBehaviour) idleBehaviour->ResetBalloon();
}

void CustomerController::ToggleFood(bool status) {
    if (status) {
        PutOutFood();
    } else if (food) {
        ClearAwayFood();
    } else {
        Log::Info("Toggle Food False: Food doesn't exist");
    }
}

void CustomerController::PutOutFood() {
    if (food) ClearAwayFood();
    food = pooler->SpawnFromPool(kFoodPool, Owner().Position(), &Owner());
    if (!food) return;
    food->SetLocalPosition(foodPosition);
    food->SetLocalScale({1, 1});
    if (const auto dish = food->GetComponentInChildren<SpriteRenderer>(); dish && order) {
        dish->sprite = order->RecipeSprite();
    } else {
        Log::Info("Toggle Food True: Food game object is incorrect");
    }
    foodParticles = pooler->SpawnFromPool(kFoodParticlesPool, food->Position());
}

void CustomerController::ClearAwayFood() {
    food->SetParent(nullptr);
    pooler->ReturnToPool(kFoodPool, std::exchange(food, nullptr));
    pooler->ReturnToPool(kFoodParticlesPool, std::exchange(foodParticles, nullptr));
}

void CustomerController::DestroyFoodAtStart() {
    const int children = Owner().ChildCount();
    if (children >= kFewestChildrenWithFood && Owner().Child(children - 1)->Tag() == kFoodTag) {
        Destroy(Owner().Child(children - 1));
    }
    food = nullptr;
}

void CustomerController::SetExitBehaviour(bool isPayingCustomer) {
    Log::Info("{} Set Exit", Owner().Name());
    KNGameManager::CountCustomersPresent(-1);
    SetInteractionState(false);
    if (path->type == PathType::SelfService) {
        mainMovement->SetAsMultiPath(true);
        mainMovement->ResetAmount();
    }
    Animate("Client_Walk");
    ToggleMainMovement(true);
    // The special table settles its own seats.
    if (path->type == PathType::Special) return;

    if (isPayingCustomer) {
        ToggleFood(false);
        SetPaymentType();
    } else {
        ClearNonPayingCustomerSeat();
    }
    OnLeave.Raise();
}

void CustomerController::SetPaymentType() {
    path->available = true;
}

void CustomerController::ClearNonPayingCustomerSeat() {
    if (idleBehaviour) idleBehaviour->ResetBalloon();
    path->available = true;
}

void CustomerController::GiveUpTable() {
    if (path) path->available = true;
    if (food) ClearAwayFood();
}
