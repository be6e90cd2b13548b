#pragma once

#include "core/pooling/GOPooler.h"
#include "engine/assets/ContentName.h"
#include "narrative/activities/NInteractionController.h"
#include "restaurant/customers/CustomerKinds.h"
#include "restaurant/seats/CustomerPath.h"

class BasicObjectMovement;
class CharacterAnimations;
class CustomerBaseMovement;
class CustomerMainMovement;
class CustomerManager;
class IdleCustomerBehaviour;
class ParticlesPerTable;
class Recipe;
class SortingGroup;
class Sprite;
class TableBehaviourAfterLeaving;

/// A pooled customer: it walks in, queues or sits, waits for its food, eats, pays or not, and walks out again.
/// The special customers replace single steps.
class CustomerController : public NInteractionController, public IPooledGO {
public:
    using CustomerHandler = Event<>;

    static inline const ContentName kPool{"pool", "basicCustomers"};

    static void Describe(Schema<CustomerController>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnObjectSpawned() override;

    CustomerType Type() const { return type; }
    CustomerEffect Effect() const { return effect; }
    CustomerState State() const { return state; }
    /// Its portrait.
    Ref<Sprite> UnlockSprite() const { return unlockSprite; }
    /// Its seat, or null.
    const SeatRef& Path() const { return path; }
    Ref<Recipe> Order() const { return order; }
    Vec2 SpawnPos() const { return spawnPos; }
    /// It is in the line, or on its way there.
    bool SetToWait() const { return setToWait; }
    /// Its dish was served in the kitchen.
    bool ReceivedFood() const { return receivedFood; }
    Ref<IdleCustomerBehaviour> IdleBehaviour() const { return idleBehaviour; }
    Ref<BasicObjectMovement> QueueMovement() const { return queueMovement; }

    /// `isPayingCustomer` matters only for `Exit`.
    void SetMainState(CustomerState newState, bool isPayingCustomer = false);
    void SetWaitState(WaitState waitState);
    void ReceiveFood() { receivedFood = true; }
    /// Takes its order in the dining room, if it is showing one.
    virtual void SetAsIdleCustomer();
    /// From the self-service counter on to an eating seat, as soon as one is free.
    void SendToTakeASeat();

    /// It has left the street: back to the pool.
    virtual void ResetCustomer();
    /// The same at once, from wherever it is, giving up its seat and its food.
    void ResetAfterFocusing();

    void ToggleBaseMovement(bool on);
    void ToggleMainMovement(bool on);
    /// Gives it the sorting order of the dining room, or of the street.
    void SetIndoors(bool indoors);

    CustomerHandler OnSit;
    CustomerHandler OnLeave;

protected:
    virtual void AddThisToPoolTemplates();
    virtual void SetEntryBehaviour();
    virtual void SetTakingSeatBehaviour();
    virtual void SetSittingBehaviour();
    virtual void SetEatingBehaviour();
    virtual void ClearNonPayingCustomerSeat();

    void OfferAsTemplate();
    void AddThisToPool();
    void ConfigureAtStart();
    /// The index of the seat that it would take now, or -1.
    int ChooseSeat() const;
    void GetCustomerRestaurantInfo(int pathId);
    void JoinLine();
    void Animate(std::string_view animation);

    CustomerType type = CustomerType::Normal;
    CustomerEffect effect = CustomerEffect::None;
    Ref<Sprite> unlockSprite;
    int streetSortingOrder = 0;
    int indoorSortingOrder = 1;
    /// Where its dish stands while it eats, facing left.
    Vec2 foodPosition{-0.4f, 0.25f};

    Ref<SortingGroup> sorting;
    Vec2 spawnPos{0, 0};
    bool configured = false;
    bool addedToPool = false;
    bool setToDestroy = false;
    /// One of the restaurant's own customers, from which the pool copies. Such a one is never destroyed.
    bool originalActivity = false;
    bool setToWait = false;
    bool receivedFood = false;
    CustomerState state = CustomerState::Entry;
    std::string customerPool{kPool};
    Ref<GOPooler> pooler;
    Ref<CustomerManager> customerManager;
    Ref<Recipe> order;
    SeatRef path;
    Ref<TableBehaviourAfterLeaving> tableBehaviourAfterLeaving;
    Ref<ParticlesPerTable> particlesPerTable;
    Ref<IdleCustomerBehaviour> idleBehaviour;
    Ref<CharacterAnimations> animations;
    Ref<CustomerBaseMovement> baseMovement;
    Ref<CustomerMainMovement> mainMovement;
    Ref<BasicObjectMovement> queueMovement;

private:
    void DestroyFoodAtStart();
    void FindTable();
    /// Frees its seat and clears its place, with nothing paid.
    void GiveUpTable();
    void WaitForKitchenOrTap();
    void WaitAtSpecialTable();
    void WaitAtSelfService();
    void WaitForTakenOrder();
    Routine WaitToTakeSit();
    void SelfServeTakeSeat(int pathIdx);
    void SetExitBehaviour(bool isPayingCustomer);
    void SetPaymentType();
    void ToggleFood(bool status);
    void PutOutFood();
    void ClearAwayFood();

    Ref<GameObject> food;
    Ref<GameObject> foodParticles;
};
