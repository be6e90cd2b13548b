#pragma once

#include "engine/scene/Component.h"

class EmployeeEffects;
class IdleCustomerBehaviour;
class ScrapsManager;

/// The settings and lists of serving in the dining room, and the hand that hints at it.
class IdleManager : public Component {
public:
    static void Describe(Schema<IdleManager>& s);

    void OnStart() override;
    void Tick() override;

    float ThinkingWaitSeconds() const { return thinkingWaitSeconds; }
    /// From taking an order to serving it.
    float OrderWaitSeconds() const { return orderWaitSeconds; }
    void SetOrderWaitSeconds(float seconds) { orderWaitSeconds = seconds; }
    float SpeedCookingDuration() const { return speedCookingDuration; }
    float DelaySelfServe() const { return delaySelfServe; }
    float EatingTimeSelfServe() const { return eatingTimeSelfServe; }
    int MaxOrdersToTake() const { return maxOrdersToTake; }
    bool CanTakeAnotherOrder() const { return currentOrders < maxOrdersToTake; }
    bool ChefCooldownPassed() const { return chefCooldownPassed; }
    void SetChefCooldownStatus(bool passed) { chefCooldownPassed = passed; }
    Ref<::EmployeeEffects> EmployeeEffects() const { return employeeEffects; }
    Ref<ScrapsManager> Scraps() const { return scrapsManager; }

    void AddToWaveCustomers() { ++idleWaveCustomers; }
    /// One of the wave has eaten in the dining room. The last one finishes the wave.
    void RemoveFromWaveCustomers();
    void ResetIdleCustomers() { idleWaveCustomers = 0; }
    void ResetAfterFocusing();
    void SetValuesAfterTutorial() { thinkingWaitSeconds = cachedThinkingWaitSeconds; }

    /// Tells the player that too many orders are counting down.
    void SetInfoNote();
    void ShowTappyHand();
    void ResetInactivityTimer();

    /// The taken orders that are counting down, and their customers.
    int currentOrders = 0;
    std::vector<Ref<IdleCustomerBehaviour>> customersOrdering;
    /// Those who show an order that nobody has taken.
    std::vector<Ref<IdleCustomerBehaviour>> customersReadyToOrder;

private:
    bool WantsHint() const;

    float thinkingWaitSeconds = 5;
    float orderWaitSeconds = 5;
    float speedCookingDuration = 60;
    int maxOrdersToTake = 6;
    std::string key;
    Ref<::EmployeeEffects> employeeEffects;
    Ref<ScrapsManager> scrapsManager;
    float waitBeforeShowingHand = 10;
    float delaySelfServe = 0;
    float eatingTimeSelfServe = 0;

    float cachedThinkingWaitSeconds = 0;
    int idleWaveCustomers = 0;
    float timer = 0;
    bool isShowingHand = false;
    Ref<GameObject> activeTapHand;
    bool chefCooldownPassed = false;
};
