#pragma once

#include "core/pooling/GOPooler.h"
#include "economy/currency/CurrencyType.h"
#include "engine/input/Pointer.h"
#include "restaurant/seats/CustomerPath.h"

class Sprite;
class SpriteRenderer;
class TableBehaviourAfterLeaving;

/// Pooled money that is picked up by a tap, or by itself after a while. As it stands, it is a few dropped coins.
class CollectCurrency : public Component, public PointerClickHandler, public IPooledGO {
public:
    static void Describe(Schema<CollectCurrency>& s);

    virtual void PickMoney();
    void OnPointerClick(const PointerEvent&) override { PickMoney(); }
    void OnObjectSpawned() override;

protected:
    /// Returning to the pool hides the object, which ends the wait.
    Routine PickAfter(float seconds);
    void ReturnToPool();

private:
    std::string poolName;
    int currencyValue = 0;
};

/// What one customer has left.
struct Payment {
    /// Stays taken until the money is collected, so an unpaid table holds up the line.
    SeatRef seat;
    CurrencyType currency = CurrencyType::Coins;
    int amount = 0;
};

/// The money on a table: the payments of up to two customers.
class CustomerTableCurrency : public CollectCurrency {
public:
    static void Describe(Schema<CustomerTableCurrency>& s);

    void PickMoney() override;
    void OnObjectSpawned() override;
    void SetAutomaticPickup();

    /// Makes it the money of `table`, holding this first payment.
    void LeaveOn(Ref<TableBehaviourAfterLeaving> table, Payment payment);
    void AddSecondPayment(Payment payment);
    bool HasRoom() const { return paymentA.seat && !paymentB.seat; }
    /// The seat may now go to another customer, so its payment pays nothing and frees no seat.
    void ForgetSeat(const SeatRef& seat);
    /// An amount within this money's range for the currency; 0 for a type that has none.
    int DrawAmount(CurrencyType currency) const;

private:
    void Show(SpriteRenderer& picture, CurrencyType currency) const;
    void AddCurrencyAndClearPath(const Payment& payment);

    int minCoinsGiven = 5;
    int maxCoinsGiven = 15;
    int minCashGiven = 1;
    int maxCashGiven = 3;
    int minSeasonGiven = 1;
    int maxSeasonGiven = 3;
    Ref<SpriteRenderer> coinA;
    Ref<SpriteRenderer> coinB;
    Ref<Sprite> coin;
    Ref<Sprite> cash;
    Payment paymentA;
    Payment paymentB;
    Ref<TableBehaviourAfterLeaving> tableBehaviourAfterLeaving;
    RoutineHandle pickupTimer;
};
