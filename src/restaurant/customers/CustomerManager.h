#pragma once

#include "engine/scene/Component.h"

class CustomerController;
class CustomerQueueManager;
class CustomersPathManager;
class RestaurantManager;

/// Brings customers in, keeps the lists of those present, and sends them off when the kitchen closes.
class CustomerManager : public Component {
public:
    using CustomerHandler = Event<>;
    using Customers = std::vector<Ref<CustomerController>>;

    static void Describe(Schema<CustomerManager>& s);

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;

    Ref<CustomersPathManager> PathManager() const { return pathManager; }
    Ref<CustomerQueueManager> QueueManager() const { return queueManager; }
    Vec2 MostRecentSpawnPos() const { return mostRecentSpawnPos; }
    bool IsWave() const { return isWave; }
    int MaxStinkyCustomers() const { return maxStinkyCustomers; }
    /// The seated customers who wait for the kitchen or for a tap.
    int CustomersWaiting() const { return customersWaiting; }

    /// Brings the session's remaining customers while seats are free. Start it on this component.
    Routine SpawnCustomerWave();
    /// False when nobody came, as when the line is full.
    bool SpawnCustomer();
    void FinishWave();

    void WaitingForFood();
    void RemoveWaitingCustomer();
    /// A guest who never waited for the kitchen, as at the belt or a troublemaker, has gone. The last of a wave ends
    /// it, since no closing of the kitchen counts it.
    void UnlistedCustomerLeft();
    /// The kitchen has closed: the served eat and leave one by one, the others leave at once.
    void Eating();
    Routine LeaveRestaurant(float waitSeconds, int customersToClear);
    /// Sends everyone back to the pool at once.
    void ResetSittingCustomers();
    bool CheckIfRestaurantEmpty() const;

    CustomerHandler OnCustomerWaiting;
    CustomerHandler OnNoCustomersLeft;

    /// The first wave of a session, whose end may unlock a story.
    bool isStoryWave = false;
    /// This run began during the tutorial.
    bool isFirstWaveAfterTut = false;
    int currentStinkyCustomers = 0;
    /// Newly unlocked customers, inactive, who come one to a wave.
    Customers customersSetToAppear;
    /// Those who sit and wait for the kitchen or for a tap, in the order in which they sat.
    Customers customerControllers;
    Customers totalCustomersInScene;

private:
    /// A wave's start may bring a visitor.
    void GiveVisitorsTheirChance();
    void GetRestaurantManager();
    bool BringCustomerTo(Vec2 position);
    void SetIngredientFirstAppearance();

    float waitBetweenCustomers = 0.42f;
    int maxStinkyCustomers = 2;
    Ref<CustomersPathManager> pathManager;
    Ref<CustomerQueueManager> queueManager;

    bool isWave = false;
    /// The ad visitors have had their first chance since the tutorial.
    bool firstIngredientAppeared = false;
    int customersWaiting = 0;
    int kitchenWaveCustomers = 0;
    int customersAppeared = 0;
    Vec2 mostRecentSpawnPos{0, 0};
    Ref<RestaurantManager> restaurantManager;
};
