// What a customer does at its table: the meal, the bill and the leaving.

#include "core/tutorial/FirstRun.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "economy/currency/Wallet.h"
#include "engine/App.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/recipes/Recipe.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/movement/CustomerMainMovement.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "restaurant/tables/ParticlesPerTable.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"

namespace {

const ContentName kFoodPool{"pool", "customersFood"};
const ContentName kFoodParticlesPool{"pool", "foodParticles"};
constexpr std::string_view kFoodTag = "CustomerFood";
/// A customer with fewer has no room for a dish beside its own parts.
constexpr int kFewestChildrenWithFood = 3;

}  // namespace

void CustomerController::FindTable() {
    // Needs a path. Both components are looked up from the seat and either may stay null, so their
    // users check them first.
    tableBehaviourAfterLeaving = path->component->GetComponentInParent<TableBehaviourAfterLeaving>();
    particlesPerTable = path->component->GetComponentInParent<ParticlesPerTable>();
}

void CustomerController::SetEatingBehaviour() {
    Animate("Client_Eat");
    // A customer without a seat, or at the special table, eats without a dish being put out here.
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
        Log::Warning("Toggle Food False: Food doesn't exist");
    }
}

void CustomerController::PutOutFood() {
    // There is one dish per customer, so an earlier one goes back to its pool before the reference
    // is overwritten.
    if (food) ClearAwayFood();
    food = pooler->SpawnFromPool(kFoodPool, Owner().Position(), &Owner());
    if (!food) return;
    food->SetLocalPosition(foodPosition);
    food->SetLocalScale({1, 1});
    // Without a sprite renderer or an order there is only a warning: the dish stays out with the
    // picture it has, and its particles are still spawned.
    if (const auto dish = food->GetComponentInChildren<SpriteRenderer>(); dish && order) {
        dish->sprite = order->RecipeSprite();
    } else {
        Log::Warning("Toggle Food True: Food game object is incorrect");
    }
    foodParticles = pooler->SpawnFromPool(kFoodParticlesPool, food->Position());
    if (particlesPerTable) particlesPerTable->SetEatingParticles(*food);
}

void CustomerController::ClearAwayFood() {
    // The order matters: the particles are reset while food still refers to the dish, and the dish
    // is detached so that it doesn't go into the pool as the customer's child. The exchange leaves
    // food null, which ToggleFood and GiveUpTable read as no dish.
    if (particlesPerTable) particlesPerTable->ResetEatingParticles(*food);
    food->SetParent(nullptr);
    pooler->ReturnToPool(kFoodPool, std::exchange(food, nullptr));
    pooler->ReturnToPool(kFoodParticlesPool, std::exchange(foodParticles, nullptr));
}

void CustomerController::DestroyFoodAtStart() {
    const int children = Owner().ChildCount();
    // A dish is a child of its customer and is looked for in the last place: with 3 children, at
    // index 2. The count is tested first, so a customer without children doesn't lead to index -1.
    if (children >= kFewestChildrenWithFood && Owner().Child(children - 1)->Tag() == kFoodTag) {
        Destroy(Owner().Child(children - 1));
    }
    food = nullptr;
}

// Needs a path, which is read without a check. Where a table takes the money, a paying guest's
// seat is not freed here but handed over with the payment; one who doesn't pay frees it at once.
void CustomerController::SetExitBehaviour(bool isPayingCustomer) {
    Log::Info("{} Set Exit", Owner().Name());
    // Balances the 1 that SpawnCustomer added on arrival.
    KNGameManager::CountCustomersPresent(-1);
    SetInteractionState(false);
    if (path->type == PathType::SelfService) {
        mainMovement->SetAsMultiPath(true);
        mainMovement->ResetAmount();
    }
    Animate("Client_Walk");
    ToggleMainMovement(true);
    if (const Ref<SpeedCookingButton> button = SpeedCookingButton::Current()) button->WatchForEmptyRestaurant();
    KNGameManager::IdleManager()->Scraps()->SetScraps();
    // The special table settles its own seats.
    if (path->type == PathType::Special) return;

    if (tableBehaviourAfterLeaving) tableBehaviourAfterLeaving->SetInitialTableEffect(effect);
    if (isPayingCustomer) {
        ToggleFood(false);
        SetPaymentType();
    } else {
        ClearNonPayingCustomerSeat();
    }
    OnLeave.Raise();
}

void CustomerController::SetPaymentType() {
    // With no table to leave money on, nothing is paid and the seat is simply freed.
    if (!tableBehaviourAfterLeaving) return ClearNonPayingCustomerSeat();
    // The first run's purchases are priced in the coins of its first guests.
    const bool paysInSeason =
        FirstRun::IsFinished() && Wallet::Current()->Season()->isAvailable() && Chance().Range(0, 2) != 0;
    // Season money overrides cash. A Celeb who draws 1 both times is first given Cash and ends
    // with Season; when the season is unavailable, a 1 here means Cash. A Normal customer doesn't
    // pay in Cash.
    const bool paysInCash = type != CustomerType::Normal && Chance().Range(0, 2) == 1;
    CurrencyType currency = paysInCash ? CurrencyType::Cash : CurrencyType::Coins;
    if (paysInSeason) currency = CurrencyType::Season;
    tableBehaviourAfterLeaving->LeaveMoneyOnTable(path, currency, order);
}

void CustomerController::ClearNonPayingCustomerSeat() {
    if (idleBehaviour) idleBehaviour->ResetBalloon();
    path->available = true;
    if (tableBehaviourAfterLeaving) tableBehaviourAfterLeaving->SetEffectAfterTableIsEmpty();
}

void CustomerController::GiveUpTable() {
    // Copes with a customer who has no seat, unlike SetExitBehaviour. The seat is marked free, but
    // path itself keeps its value.
    if (path) path->available = true;
    if (path && tableBehaviourAfterLeaving) tableBehaviourAfterLeaving->ResetPayment(path);
    if (food) ClearAwayFood();
}
