#pragma once

#include "engine/scene/Component.h"

class CustomerController;
class CustomersPathManager;
class RestaurantManager;

/// The line at the door. It stands above the wait point, and lets one customer in whenever a seat is free.
class CustomerQueueManager : public Component {
public:
    static void Describe(Schema<CustomerQueueManager>& s);

    void OnCreate() override;
    void OnStart() override;

    int MaxCustomersInLine() const { return maxCustomersInLine; }
    bool IsFull() const { return std::ssize(currentCustomersWaiting) >= maxCustomersInLine; }
    /// The last place of the line: that of a customer who has just joined it.
    Vec2 GetCurrentWaitingPoint();
    bool AnyCustomerIsMovingInLine() const;
    void UpdateQueue();

    /// First in line first. Customers add themselves.
    std::vector<Ref<CustomerController>> currentCustomersWaiting;
    /// Customers to spawn once the line has settled.
    int pendingCustomersToQueue = 0;

private:
    Routine CheckIfUpdateQueue();
    Routine SendPendingCustomers();
    Ref<RestaurantManager> GetRestaurantManager();
    bool CanAdmitSomeone() const;
    Ref<CustomerController> NextToAdmit() const;

    int maxCustomersInLine = 0;
    float distanceBetweenCustomers = 0;
    Ref<RestaurantManager> restaurantManager;
    Ref<CustomersPathManager> pathManager;
    RoutineHandle pendingSend;
};
