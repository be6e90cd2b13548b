/*
 * Takes one customer from its spawn through the line and the seat and back to the pool.
 * `SetMainState` is the hub: it stores the new state and runs that state's first step, which may
 * choose a seat, join the line or begin a wait. `SetWaitState` then settles how a seated customer
 * is served. Customers compete for seats through the `available` flag of the paths, and the
 * customer manager's lists tell who is present, who stands in line and who waits for the kitchen.
 */
#include "restaurant/customers/CustomerController.h"

#include "core/hub/SceneManagers.h"
#include "core/pooling/BasicObjectMovement.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialLead.h"
#include "engine/input/Collider.h"
#include "engine/render/Sprite.h"
#include "kitchen/orders/OrdersManager.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/movement/CharacterAnimations.h"
#include "restaurant/movement/CustomerBaseMovement.h"
#include "restaurant/movement/CustomerMainMovement.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/tables/SpecialTable.h"
#include "restaurant/waves/SessionManager.h"

// A customer's way to its seat and back to the pool. The meal and the bill are in CustomerMeal.cpp.

namespace {

// Self-service has two stops: at step 0 the customer waits to be served, and at this step it eats.
// `WaitAtSelfService` tells them apart.
constexpr int kEatingSeatStep = 1;

}  // namespace

void CustomerController::Describe(Schema<CustomerController>& s) {
    s.Extends<NInteractionController>();
    s.Field("type", &CustomerController::type);
    s.Field("effect", &CustomerController::effect);
    s.Field("unlockSprite", &CustomerController::unlockSprite).Required();
    s.Field("customerPool", &CustomerController::customerPool).Names("pool");
    s.Field("streetSortingOrder", &CustomerController::streetSortingOrder);
    s.Field("indoorSortingOrder", &CustomerController::indoorSortingOrder);
    s.Field("foodPosition", &CustomerController::foodPosition);
}

void CustomerController::OnCreate() {
    pooler = GOPooler::Instance();
    customerManager = SceneManagers::Get<CustomerManager>();
    // The pool's own copies are made once it is set, and it has queued them already.
    if (!pooler->PoolerSet()) pooler->OnPoolerSet.Add(this, &CustomerController::AddThisToPool);
    AddThisToPoolTemplates();
}

void CustomerController::OnStart() {
    ConfigureAtStart();
}

// Copies that are created after the pool is set skip this, and so do not offer themselves as
// templates in turn.
void CustomerController::AddThisToPoolTemplates() {
    if (!pooler->PoolerSet()) OfferAsTemplate();
}

void CustomerController::OfferAsTemplate() {
    // A copy of this very object would keep the pose and the facing of the moment, so its own original is offered.
    const Ref<NActivityData> activity = ActivityController() ? activityController->Data() : nullptr;
    const Ref<GameObject> original = activity ? &activity->ActivityController()->Owner() : &Owner();
    pooler->pools.at(pooler->GetPoolIdx(customerPool)).templates.push_back(original);
    // This spares the object in `ResetCustomer`: even when marked for destruction it goes back to
    // the pool.
    originalActivity = true;
}

// The flag lets the object in once. The pool's size grows along with it, so a size of 10 becomes
// 11.
void CustomerController::AddThisToPool() {
    if (std::exchange(addedToPool, true)) return;
    pooler->AddObjectToPool(&Owner(), customerPool);
    ++pooler->pools.at(pooler->GetPoolIdx(customerPool)).size;
    pooler->OnPoolerSet.RemoveAll(this);
}

// Runs from `OnStart` or from the first spawn, whichever comes first, as the states need the
// animations and movements at once. `sorting` and `idleBehaviour` may stay empty and are tested
// where they are used.
void CustomerController::ConfigureAtStart() {
    if (std::exchange(configured, true)) return;
    sorting = GetComponent<SortingGroup>();
    animations = Owner().GetOrAddComponent<CharacterAnimations>();
    baseMovement = Owner().GetOrAddComponent<CustomerBaseMovement>();
    mainMovement = Owner().GetOrAddComponent<CustomerMainMovement>();
    queueMovement = Owner().GetOrAddComponent<BasicObjectMovement>();
    idleBehaviour = GetComponent<IdleCustomerBehaviour>();
    interactionCollider = GetComponent<Collider>();
    SetInteractionState(false);
    DestroyFoodAtStart();
}

void CustomerController::OnObjectSpawned() {
    ConfigureAtStart();
    spawnPos = customerManager->MostRecentSpawnPos();
    SetMainState(CustomerState::Entry);
    baseMovement->SetWhenSpawned(spawnPos);
    ToggleBaseMovement(true);
    customerManager->totalCustomersInScene.emplace_back(this);
    // A customer marked here is destroyed when it is reset, unless it is the original; nothing in
    // the reset clears the mark.
    if (SceneManagers::Get<SessionManager>()->CurrentSessionData()->NewClientAppeared()) setToDestroy = true;
}

// The state is stored before its step runs, so a step may itself change the state, as
// `WaitAtSpecialTable` does. Leaving `Sitting` withdraws the order first. `isPayingCustomer`
// matters to `Exit` alone.
void CustomerController::SetMainState(CustomerState newState, bool isPayingCustomer) {
    if (std::exchange(state, newState) == CustomerState::Sitting && idleBehaviour) idleBehaviour->WithdrawOrder();
    switch (state) {
        case CustomerState::Entry: return SetEntryBehaviour();
        case CustomerState::Queuing: return Animate("Client_Idle");
        case CustomerState::TakingSeat: return SetTakingSeatBehaviour();
        case CustomerState::Sitting: return SetSittingBehaviour();
        case CustomerState::Eating: return SetEatingBehaviour();
        case CustomerState::Exit: return SetExitBehaviour(isPayingCustomer);
    }
}

void CustomerController::SetEntryBehaviour() {
    SetInteractionState(false);
    ToggleBaseMovement(true);
    Animate("Client_Walk");
    const int seat = ChooseSeat();
    // Index 0 is a valid seat. A free seat is not enough: with two customers in line, a newcomer
    // becomes the third and does not overtake them.
    if (seat >= 0 && customerManager->QueueManager()->currentCustomersWaiting.empty()) {
        GetCustomerRestaurantInfo(seat);
    } else {
        JoinLine();
    }
}

// Chooses afresh, since no seat was reserved during the wait. If none is free, the customer goes
// to the end of the line. Unlike at entry, the line need not be empty.
void CustomerController::SetTakingSeatBehaviour() {
    const int seat = ChooseSeat();
    if (seat < 0) {
        Animate("Client_Idle");
        JoinLine();
        return;
    }
    setToWait = false;
    Animate("Client_Walk");
    GetCustomerRestaurantInfo(seat);
    baseMovement->SetMainMovement();
}

// Gives a negative index when nothing is free. It reserves nothing; `GetCustomerRestaurantInfo`
// does that.
int CustomerController::ChooseSeat() const {
    const CustomersPathManager& seats = *customerManager->PathManager();
    return type == CustomerType::Bad ? seats.GetAvailableNormalSeatIdx() : seats.GetAvailableSeatPathIdx();
}

void CustomerController::JoinLine() {
    customerManager->QueueManager()->currentCustomersWaiting.emplace_back(this);
    setToWait = true;
}

// Expects an index from 0 up, so callers sort out the negative answer first. The seat counts as
// taken while the customer is still walking, so that nobody else chooses it meanwhile.
void CustomerController::GetCustomerRestaurantInfo(int pathId) {
    path = customerManager->PathManager()->Paths().at(pathId);
    path->available = false;
    mainMovement->GetPathConfig();
    FindTable();
}

void CustomerController::SetSittingBehaviour() {
    Animate(path->type == PathType::SelfService ? "Client_Idle" : "Client_Sit");
    if (path->type == PathType::Special) {
        SetWaitState(WaitState::SpecialTable);
    } else if (path->type == PathType::SelfService) {
        order = SceneManagers::Get<OrdersManager>()->CreateSingleOrderSelfServe(this);
        SetWaitState(WaitState::SelfService);
    } else {
        SetWaitState(WaitState::Normal);
    }
    // Raised after the wait has been set up, so listeners find the order of a normal or
    // self-service seat already requested.
    OnSit.Raise();
}

// The first three follow from the path's type as the customer sits down; `Idle` follows from a
// tap, through `SetAsIdleCustomer`.
void CustomerController::SetWaitState(WaitState waitState) {
    switch (waitState) {
        case WaitState::Normal: return WaitForKitchenOrTap();
        case WaitState::SpecialTable: return WaitAtSpecialTable();
        case WaitState::SelfService: return WaitAtSelfService();
        case WaitState::Idle: return WaitForTakenOrder();
        case WaitState::Bad: return SetInteractionState(true);
    }
}

// Opens two ways to be served: the customer is listed for the kitchen, and it can be tapped once
// its thinking is over. Without an order there is no thinking.
void CustomerController::WaitForKitchenOrTap() {
    customerManager->customerControllers.emplace_back(this);
    order = SceneManagers::Get<OrdersManager>()->CreateSingleOrder(this);
    customerManager->WaitingForFood();
    SetInteractionState(true);
    if (idleBehaviour && order)
        idleBehaviour->StartThinking(SceneManagers::Get<IdleManager>()->ThinkingWaitSeconds(), order);
}

void CustomerController::WaitAtSpecialTable() {
    if (const auto meal = GetComponent<SpecialTableCustomerBehaviour>()) {
        meal->StartRoutine(meal->WaitToEat());
    } else {
        Log::Fault("{} has no SpecialTableCustomerBehaviour", Owner().Name());
        // Leaves without paying, as nothing else would end its stay at the table.
        SetMainState(CustomerState::Exit, false);
    }
}

void CustomerController::WaitAtSelfService() {
    if (path->step == 0) {
        idleBehaviour->StartRoutine(idleBehaviour->WaitToBeServed());
    } else {
        idleBehaviour->SetFoodSelfServe(SceneManagers::Get<IdleManager>()->EatingTimeSelfServe());
    }
}

// Takes back what `WaitForKitchenOrTap` set up, namely the list entry, the order and the waiting
// count, so that the kitchen does not serve this customer as well.
void CustomerController::WaitForTakenOrder() {
    std::erase(customerManager->customerControllers, Ref(this));
    SceneManagers::Get<OrdersManager>()->RemoveOrdersOf(this);
    customerManager->RemoveWaitingCustomer();
    idleBehaviour->SetWaitForOrder();
    if (const Ref<TutorialLead> tutorial = TutorialLead::Find(); tutorial && !FirstRun::IsFinished())
        tutorial->AddToCustomerCount();
}

// Taps do nothing while the kitchen is open. When no further order can be taken the player gets a
// note, and while the tutorial awaits its kitchen step the tap is ignored.
void CustomerController::OnPointerClick(const PointerEvent&) {
    if (SceneManagers::KitchenIsOpen()) return;
    IdleManager& serving = *SceneManagers::Get<IdleManager>();
    if (!serving.CanTakeAnotherOrder()) {
        serving.SetInfoNote();
    } else if (!TutorialLead::AwaitsR2KitchenTutorial()) {
        SetAsIdleCustomer();
    }
}

void CustomerController::SetAsIdleCustomer() {
    if (idleBehaviour && idleBehaviour->OrderReady()) SetWaitState(WaitState::Idle);
}

void CustomerController::SendToTakeASeat() {
    StartRoutine(WaitToTakeSit());
}

// Looks again at the end of each frame until an eating seat is free, but logs the lack of one just
// once. The customer keeps its present stop meanwhile.
Routine CustomerController::WaitToTakeSit() {
    const Ref<CustomersPathManager> seats = customerManager->PathManager();
    int seat = seats->GetAvailableSeatPathIdx(PathType::SelfService, kEatingSeatStep);
    if (seat < 0) Log::Info("No tables availables");
    while (seat < 0) {
        co_await EndOfFrame{};
        seat = seats->GetAvailableSeatPathIdx(PathType::SelfService, kEatingSeatStep);
    }
    SelfServeTakeSeat(seat);
}

void CustomerController::SelfServeTakeSeat(int pathIdx) {
    // Frees the old stop. This has to precede `GetCustomerRestaurantInfo`, which replaces `path`;
    // afterwards it would free the new seat.
    path->available = true;
    Animate("Client_Walk");
    GetCustomerRestaurantInfo(pathIdx);
    // Set directly, because `SetMainState` would run the seat choice again and could pick another
    // path.
    state = CustomerState::TakingSeat;
    mainMovement->ResetAmount();
}

void CustomerController::ResetAfterFocusing() {
    SetIndoors(false);
    ToggleMainMovement(false);
    mainMovement->SetAsMultiPath(false);
    // Comes before the reset, which clears `path` and the table's references.
    GiveUpTable();
    ResetCustomer();
}

void CustomerController::ResetCustomer() {
    std::erase(customerManager->totalCustomersInScene, Ref(this));
    if (setToDestroy && !originalActivity) return Owner().Destroy();

    // A new spawn does not clear these fields, so leftovers such as `receivedFood` would pass to
    // the next customer made from this object. The return to the pool comes last for that reason.
    Facing::SetMirrored(Owner(), false);
    path = nullptr;
    tableBehaviourAfterLeaving = nullptr;
    particlesPerTable = nullptr;
    order = nullptr;
    receivedFood = false;
    setToWait = false;
    pooler->ReturnToPool(customerPool, &Owner());
}

void CustomerController::ToggleBaseMovement(bool on) {
    baseMovement->SetEnabled(on);
}

void CustomerController::ToggleMainMovement(bool on) {
    mainMovement->SetEnabled(on);
}

void CustomerController::SetIndoors(bool indoors) {
    if (sorting) sorting->sortingOrder = indoors ? indoorSortingOrder : streetSortingOrder;
}

// The random frame keeps customers who start the same clip together from moving in step.
void CustomerController::Animate(std::string_view animation) {
    animations->PlayAnimationAtRandomFrame(animation);
}
