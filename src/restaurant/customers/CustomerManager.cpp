/*
 * Runs a wave of customers from the first arrival to the last leaver. SpawnCustomerWave opens the
 * wave and calls SpawnCustomer at intervals, which brings either a newly unlocked customer or one
 * from the pool. The wave's count, kitchenWaveCustomers, goes up with each arrival there and down
 * in RemoveWaitingCustomer, UnlistedCustomerLeft and Eating; the last two call FinishWave once it
 * reaches zero. Eating leaves the fed guests to LeaveRestaurant, which sends them out from the
 * front of customerControllers. ResetSittingCustomers breaks all of this off at once.
 */
#include "restaurant/customers/CustomerManager.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "core/utils/TesterTools.h"
#include "economy/celebrations/Celebrations.h"
#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "kitchen/orders/OrdersManager.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "restaurant/waves/SessionManager.h"
#include "ui/audio/Sounds.h"
#include "ui/hud/HudFace.h"

namespace {

constexpr float kSecondsBetweenLeavers = 1;
constexpr int kCustomersBeforeFirstVisitor = 4;

RestaurantSessionData& Session() {
    return *KNGameManager::SessionManager()->CurrentSessionData();
}

}  // namespace

void CustomerManager::Describe(Schema<CustomerManager>& s) {
    s.Field("waitBetweenCustomers", &CustomerManager::waitBetweenCustomers);
    s.Field("maxStinkyCustomers", &CustomerManager::maxStinkyCustomers);
    s.Field("pathManager", &CustomerManager::pathManager).Required();
    s.Field("queueManager", &CustomerManager::queueManager).Required();
    s.Action("SpawnCustomerWave", &CustomerManager::SpawnCustomerWave);
}

void CustomerManager::OnCreate() {
    KNGameManager::Instance()->OnBackToRestaurant.Add(this, &CustomerManager::Eating);
    NSceneManager::OnSceneIsReady->Add(this, &CustomerManager::GetRestaurantManager);
}

void CustomerManager::OnStart() {
    // A run that starts after the tutorial may have ad visitors from its first wave on. Otherwise
    // SetIngredientFirstAppearance switches them on later.
    firstIngredientAppeared = FirstRun::IsFinished();
    isFirstWaveAfterTut = !firstIngredientAppeared;
}

void CustomerManager::Tick() {
    if (Service<Input>().KeyDown(KeyOf('q')) && TesterTools::AreUnlocked()) StartRoutine(SpawnCustomerWave());
}

void CustomerManager::GetRestaurantManager() {
    if (!restaurantManager) restaurantManager = RestaurantManager::Current();
}

Routine CustomerManager::SpawnCustomerWave() {
    int toSpawn = Session().WaveRemainingCustomers();
    // With nobody to bring or no free seat it ends before isWave and the session are touched, so
    // no empty wave is opened.
    if (toSpawn <= 0 || pathManager->GetAvailablePathsCount() <= 0) co_return;
    if (HudFace* hud = HudFace::Current()) hud->HideAdButton();
    isWave = true;
    Session().SetHasCompletedWave(false);
    if (firstIngredientAppeared) GiveVisitorsTheirChance();

    // Each pass uses up one of toSpawn even when SpawnCustomer brings nobody, so a full line can't
    // keep the loop going. With 5 remaining, seats free throughout and the default wait of 0.42
    // seconds, it makes 5 attempts in about 2.1 seconds.
    for (; toSpawn > 0 && pathManager->GetAvailablePathsCount() > 0; --toSpawn) {
        if (SpawnCustomer()) {
            KNGameManager::IdleManager()->AddToWaveCustomers();
            ++kitchenWaveCustomers;
        }
        co_await Seconds{waitBetweenCustomers};
    }
}

void CustomerManager::GiveVisitorsTheirChance() {
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    if (const Ref<AdUnlocks> visitors = unlocks ? unlocks->Ads() : nullptr) {
        visitors->SetPossibleCustomerAppearance();
    } else {
        Log::Fault("{}: there is no visitor service to ask at a wave's start", Owner().Name());
    }
}

bool CustomerManager::SpawnCustomer() {
    GetRestaurantManager();
    if (queueManager->IsFull()) return false;

    mostRecentSpawnPos = restaurantManager->GetRandomSpawn()->Position();
    if (!BringCustomerTo(mostRecentSpawnPos)) return false;
    KNGameManager::CountCustomersPresent(1);
    if (const Ref<SpeedCookingButton> button = SpeedCookingButton::Current(); button && FirstRun::IsFinished())
        button->ShowIfPossible();
    if (FirstRun::IsFinished()) {
        ++customersAppeared;
        if (!firstIngredientAppeared) SetIngredientFirstAppearance();
    }
    return true;
}

bool CustomerManager::BringCustomerTo(Vec2 position) {
    // Drops references that have become null, so that front() below gives a customer who still
    // exists.
    std::erase(customersSetToAppear, Ref<CustomerController>());
    // At most one newcomer comes per wave: the session's flag is set below and cleared by
    // FinishWave. The others come from the pool, and an empty result there makes SpawnCustomer
    // return false before anybody is counted.
    if (customersSetToAppear.empty() || Session().NewClientAppeared()) {
        return static_cast<bool>(GOPooler::Instance()->SpawnFromPool(CustomerController::kPool, position));
    }
    Session().SetNewClientAppeared(true);
    const Ref<CustomerController> newcomer = customersSetToAppear.front();
    newcomer->Owner().SetActive(true);
    newcomer->Owner().SetPosition(position);
    // The newcomer doesn't come through SpawnFromPool, so its spawn step is called here, once it
    // is active and in place.
    newcomer->OnObjectSpawned();
    return true;
}

void CustomerManager::SetIngredientFirstAppearance() {
    // The fourth customer counted after the tutorial passes this test. Visitors are asked for only
    // at a wave's start, so their chance comes with the next wave.
    if (customersAppeared < kCustomersBeforeFirstVisitor) return;
    customersAppeared = 0;
    firstIngredientAppeared = true;
}

void CustomerManager::WaitingForFood() {
    ++customersWaiting;
    OnCustomerWaiting.Raise();
}

void CustomerManager::RemoveWaitingCustomer() {
    --customersWaiting;
    --kitchenWaveCustomers;
    if (customersWaiting <= 0) OnNoCustomersLeft.Raise();
}

void CustomerManager::UnlistedCustomerLeft() {
    if (!isWave) return;
    // Both ways of ending a wave, by the kitchen and by serving in the dining room, count it out.
    --kitchenWaveCustomers;
    KNGameManager::IdleManager()->RemoveFromWaveCustomers();
    if (isWave && kitchenWaveCustomers <= 0) FinishWave();
}

void CustomerManager::Eating() {
    int fed = 0;
    // Loops over a copy, since the unfed are erased from customerControllers on the way. If B of
    // A, B and C got no food after the tutorial, B exits at once, fed becomes 2, and A and C stay
    // listed for LeaveRestaurant.
    for (const Ref<CustomerController>& customer : Customers(customerControllers)) {
        // The last visit's guests may still be listed, waiting for their turn to leave.
        if (customer->State() != CustomerState::Sitting) continue;
        --customersWaiting;
        KNGameManager::OrdersManager()->RemoveOrdersOf(customer);
        if (customer->ReceivedFood() || !FirstRun::IsFinished()) {
            customer->SetMainState(CustomerState::Eating);
            ++fed;
        } else {
            customer->SetMainState(CustomerState::Exit, false);
            std::erase(customerControllers, customer);
        }
        if (isWave) {
            --kitchenWaveCustomers;
            KNGameManager::SessionManager()->ReduceRemainingCustomers();
        }
    }
    if (isWave && kitchenWaveCustomers <= 0) FinishWave();
    Sounds::Play(Sounds::kFoodPuff);
    if (const Ref<Celebrations> celebrations = SceneManagers::Get<Celebrations>()) celebrations->CelebrateWaveEnd();
    StartRoutine(LeaveRestaurant(kSecondsBetweenLeavers, fed));
}

Routine CustomerManager::LeaveRestaurant(float waitSeconds, int customersToClear) {
    // In the tutorial they all leave together.
    if (FirstRun::IsGuiding()) co_await Seconds{waitSeconds};
    for (int cleared = 0; cleared < customersToClear; ++cleared) {
        // The first leaver waits too: at 1 second each, two fed guests go after 1 and 2 seconds.
        // While the tutorial guides, the single wait above replaces these.
        co_await Seconds{FirstRun::IsGuiding() ? 0 : waitSeconds};
        if (customerControllers.empty()) {
            Log::Info("No Customers Controllers Left");
            break;
        }
        const Ref<CustomerController> customer = customerControllers.front();
        // A slow customer is taken off the list as well and uses up a turn, but is not sent to
        // Exit here once the tutorial is finished.
        customerControllers.erase(customerControllers.begin());
        // A slow customer leaves by its own timer.
        const bool isDone = customer->Effect() != CustomerEffect::Slow && customer->ReceivedFood();
        if (isDone || !FirstRun::IsFinished()) customer->SetMainState(CustomerState::Exit, true);
    }
    if (FirstRun::IsFinished()) isFirstWaveAfterTut = false;
}

void CustomerManager::FinishWave() {
    kitchenWaveCustomers = 0;
    KNGameManager::IdleManager()->ResetIdleCustomers();
    isWave = false;
    Session().SetHasCompletedWave(true);
    Session().SetNewClientAppeared(false);
}

void CustomerManager::ResetSittingCustomers() {
    StopAllRoutines();
    // The member list is emptied before the loop, so a customer who takes itself off it while
    // being reset can't disturb the iteration.
    for (const Ref<CustomerController>& customer : std::exchange(totalCustomersInScene, {})) {
        if (!customer) continue;
        if (customer->IdleBehaviour()) customer->IdleBehaviour()->ResetBalloon();
        customer->ResetAfterFocusing();
    }
    customerControllers.clear();
    customersWaiting = 0;
    // Those sent back leave without saying so.
    currentStinkyCustomers = 0;
    queueManager->currentCustomersWaiting.clear();
    KNGameManager::OrdersManager()->CustomerOrders().clear();
    KNGameManager::IdleManager()->ResetAfterFocusing();
    if (isWave) {
        // FinishWave marks the wave as completed, which one broken off here is not, so the earlier
        // value is put back afterwards.
        const bool hadCompletedWave = Session().HasCompletedWave();
        FinishWave();
        Session().SetHasCompletedWave(hadCompletedWave);
    }
    OnNoCustomersLeft.Raise();
}

bool CustomerManager::CheckIfRestaurantEmpty() const {
    const Customers& line = queueManager->currentCustomersWaiting;
    Log::Info("{} - totalCustomersInScene: {}", Owner().Name(), totalCustomersInScene.size());
    Log::Info("{} - customerControllers: {}", Owner().Name(), customerControllers.size());
    Log::Info("{} - queueManager.currentCustomersWaiting: {}", Owner().Name(), line.size());
    return customerControllers.empty() && line.empty();
}
