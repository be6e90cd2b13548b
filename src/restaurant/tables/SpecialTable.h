#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Routine.h"
#include "save/PersistentVariable.h"

class Collider;
class CustomerController;
class CustomerQueueManager;
class SpriteRenderer;
class Text;

/// How a special table's payment builds up: an equal share of coins for each guest, and one cash every `cashDivider`
/// guests. The full amounts are paid at the quota, whatever the rounding left out.
struct SpecialTableShares {
    /// Both dividers are at least 1, so that a tuning of 0 cannot divide by 0.
    static SpecialTableShares For(int maxCustomers, int maxCoins, int maxCash);

    /// The payment built up once `served` guests have eaten; never above the maximum.
    int CoinsAfter(int served) const;
    int CashAfter(int served) const;

    int maxCustomers = 1;
    int maxCoins = 0;
    int maxCash = 0;
    int dividedCoinPayment = 0;
    int cashDivider = 1;
};

/// The conveyor belt's places: its guests order nothing and pay nothing at their seats. Each adds a share to a
/// payment that builds up on the belt's balloon; at its quota the belt takes nobody more until a tap collects it all.
/// The served count is saved, so a full belt stays full across a relaunch.
class SpecialTableBehaviour : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<SpecialTableBehaviour>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnShown() override;
    void OnPointerClick(const PointerEvent& event) override;

    int CustomersServed() const { return customersServed.Value(); }
    void SetCustomersServed(int served) const { customersServed.SetValue(served); }
    int CustomersWaitTime() const { return customersWaitTime; }
    int CustomersEatTime() const { return customersEatTime; }
    bool CanCollect() const { return canCollect; }

    /// One guest has eaten here.
    void AddPayment();
    /// Decoration mode came or went: the belt takes taps and shows a full balloon only outside it.
    void ToggleBalloonAndInteraction();
    /// Its seats have just been registered: a full belt takes them back at once.
    void OnSeatsRegistered();

private:
    static bool InDecoration();
    void GetSegmentsInfo();
    void SetCurrentRewardAtStart();
    void SetToCollect();
    void CollectPayment();
    void ShowBalloonOnTap();
    void HideBalloon();
    void SetBalloonText();
    void WithdrawSeats() const;
    Routine CloseBalloonAfter(float seconds);

    int maxCustomers = 5;
    int maxCoinsPayment = 0;
    int maxCashPayment = 1;
    int customersWaitTime = 3;
    int customersEatTime = 6;
    Ref<GameObject> balloon;
    Ref<GameObject> tappyHand;
    Ref<Text> textCoins;
    Ref<Text> textCash;
    PersistentVariable<int> customersServed;

    SpecialTableShares shares;
    int currentCoinPayment = 0;
    int currentCashPayment = 0;
    bool canCollect = false;
    Ref<Collider> col;
    RoutineHandle closeBalloon;
};

/// A customer's meal at the special table: it waits, eats and leaves on the table's timers.
class SpecialTableCustomerBehaviour : public Component {
public:
    // It has no field that data sets.
    static void Describe(Schema<SpecialTableCustomerBehaviour>&) {}

    void OnStart() override;

    /// Started when the customer sits on a `Special` seat.
    Routine WaitToEat();

private:
    Routine WaitToLeave();
    void Find();

    Ref<SpecialTableBehaviour> tableBehaviour;
    Ref<CustomerController> controller;
    Ref<CustomerQueueManager> queueManager;
};

/// Dresses the belt's plates with dishes of the restaurant.
class BeltFood : public Component {
public:
    static void Describe(Schema<BeltFood>& s);

    void OnStart() override;

private:
    void SetPlates();

    std::vector<Ref<SpriteRenderer>> plates;
};
