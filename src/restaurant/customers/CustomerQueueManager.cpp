/*
 * Keeps the line of waiting customers and lets them in one at a time. CheckIfUpdateQueue looks
 * every frame whether somebody waits and a seat is free; UpdateQueue then picks one through
 * NextToAdmit, walks that one to the wait point and moves the rest up. Nobody is admitted while a
 * customer in the line is still moving. SendPendingCustomers brings in, after a delay, those
 * counted in pendingCustomersToQueue.
 */
#include "restaurant/customers/CustomerQueueManager.h"

#include "core/hub/SceneManagers.h"
#include "core/pooling/BasicObjectMovement.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/CustomersPathManager.h"

namespace {

constexpr float kStepSeconds = 0.4f;
constexpr double kPendingDelaySeconds = 1.3;

/// The move runs on the customer, so that it ends if the customer goes back to the pool.
void Step(const CustomerController& customer, Vec2 target, Callback<> onArrival = {}) {
    BasicObjectMovement& movement = *customer.QueueMovement();
    movement.StartRoutine(movement.MoveObject(&customer.Owner(), target, kStepSeconds, std::move(onArrival)));
}

}  // namespace

void CustomerQueueManager::Describe(Schema<CustomerQueueManager>& s) {
    s.Field("maxCustomersInLine", &CustomerQueueManager::maxCustomersInLine).Required();
    s.Field("distanceBetweenCustomers", &CustomerQueueManager::distanceBetweenCustomers).Required();
}

void CustomerQueueManager::OnCreate() {
    pathManager = SceneManagers::Get<CustomerManager>()->PathManager();
}

void CustomerQueueManager::OnStart() {
    StartRoutine(CheckIfUpdateQueue());
}

Ref<RestaurantManager> CustomerQueueManager::GetRestaurantManager() {
    if (!restaurantManager) restaurantManager = RestaurantManager::Current();
    return restaurantManager;
}

Vec2 CustomerQueueManager::GetCurrentWaitingPoint() {
    // The line grows upwards from the wait point. With 3 waiting and a distance of 0.5 the next
    // place is 1.5 above it; an empty line gives the wait point itself.
    const float length = distanceBetweenCustomers * static_cast<float>(currentCustomersWaiting.size());
    return GetRestaurantManager()->WaitPoint()->Position() + Vec2(0, length);
}

bool CustomerQueueManager::AnyCustomerIsMovingInLine() const {
    return std::ranges::any_of(currentCustomersWaiting,
                               [](const auto& customer) { return customer->QueueMovement()->IsMoving(); });
}

bool CustomerQueueManager::CanAdmitSomeone() const {
    return !currentCustomersWaiting.empty() && pathManager->GetAvailableSeatPathIdx() >= 0;
}

Routine CustomerQueueManager::CheckIfUpdateQueue() {
    while (true) {
        if (CanAdmitSomeone()) {
            if (AnyCustomerIsMovingInLine()) co_await NextFrame{};
            // One frame may not be enough for the move to end, so UpdateQueue tests again and
            // returns if somebody still moves.
            UpdateQueue();
            // One wait at a time: while the game is paused, a wait started every frame would never end.
            if (!pendingSend.IsRunning()) pendingSend = StartRoutine(SendPendingCustomers());
        }
        co_await NextFrame{};
    }
}

Ref<CustomerController> CustomerQueueManager::NextToAdmit() const {
    const bool hasTable = pathManager->GetAvailableNormalSeatIdx() >= 0;
    const auto next = std::ranges::find_if(currentCustomersWaiting, [&](const auto& customer) {
        // When no ordinary table is free, a Bad customer in front is passed over for the next of
        // another type. If the line holds only Bad ones the result is null and UpdateQueue changes
        // nothing.
        return hasTable || customer->Type() != CustomerType::Bad;
    });
    return next == currentCustomersWaiting.end() ? nullptr : *next;
}

void CustomerQueueManager::UpdateQueue() {
    if (!CanAdmitSomeone() || AnyCustomerIsMovingInLine()) return;
    const Ref<CustomerController> admitted = NextToAdmit();
    if (!admitted) return;

    const Vec2 waitPoint = GetRestaurantManager()->WaitPoint()->Position();
    // Taken off the line first, so that the loop below doesn't give this customer a second move.
    std::erase(currentCustomersWaiting, admitted);
    Step(*admitted, waitPoint, {admitted, [admitted] { admitted->SetMainState(CustomerState::TakingSeat); }});
    for (const Ref<CustomerController>& customer : currentCustomersWaiting) {
        const Vec2 ahead = customer->Owner().Position() - Vec2(0, distanceBetweenCustomers);
        // With the wait point at height 1 and a distance of 0.5, a customer at 1.5 moves to 1. One
        // already at 1 would come to 0.5 and is held at the wait point instead.
        Step(*customer, ahead.y < waitPoint.y ? waitPoint : ahead);
    }
}

Routine CustomerQueueManager::SendPendingCustomers() {
    if (AnyCustomerIsMovingInLine()) co_return;
    co_await Seconds{kPendingDelaySeconds};
    // The count is set to zero before anyone is spawned, so customers added to it meanwhile are
    // kept for the next run.
    for (int left = std::exchange(pendingCustomersToQueue, 0); left > 0; --left) {
        SceneManagers::Get<CustomerManager>()->SpawnCustomer();
    }
}
