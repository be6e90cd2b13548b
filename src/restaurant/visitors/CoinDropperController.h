#pragma once

#include "restaurant/movement/BasicSplineMovement.h"
#include "restaurant/visitors/AdCustomerController.h"

class CoinDropperMovement;
class RestaurantManager;

/// A visitor with a hole in his purse. Sent on his way by his dialogue, he strolls across the dining room and back,
/// twice, and every `timeBetweenDrops` seconds may drop a coin pickup; then he leaves like any visitor. The kitchen
/// does not send him away mid-stroll.
class CoinDropperController : public AdCustomerController {
public:
    static void Describe(Schema<CoinDropperController>& s);

    void OnCreate() override;
    void Tick() override;

    /// Starts the stroll, and says so at once through `OnDroppedCoins`.
    void EnableMovement();
    void FinishDroppingCoins();
    void ResetDropCoins(bool status);
    /// Ignored while he strolls.
    void Leave() override;

    /// Whether a roll of 0 to 99 drops a coin.
    static bool RollDrops(int roll, int probabilityToDrop) { return roll <= probabilityToDrop; }

    bool IsMoving() const { return isMoving; }

    Event<> OnDroppedCoins;

private:
    void TryToDrop();

    int probabilityToDrop = 50;
    float timeBetweenDrops = 3;
    float timer = 0;
    bool canDrop = false;
    bool isMoving = false;
    Ref<CoinDropperMovement> movement;
};

/// The coin dropper's stroll: two legs, each out along one curve and back along the same one, from where he stood.
/// The restaurant's six walk points shape it.
class CoinDropperMovement : public BasicSplineMovement {
public:
    static void Describe(Schema<CoinDropperMovement>& s);

    void OnCreate() override;
    void Tick() override;

    /// Starts from where the walker stands now.
    void Begin();
    /// Whether the restaurant gave all the points of the stroll.
    bool HasRoute() const { return hasRoute; }
    void ResetCharacter(bool status);

private:
    void Move(Vec2 begin, Vec2 handleOne, Vec2 handleTwo, Vec2 end, void (CoinDropperMovement::*onFinish)());
    void StepTo(Vec2 at);
    void FinishFirstLeg();
    void FinishSecondLeg();

    Vec2 startPos{0, 0};
    Ref<GameObject> handleA2;
    Ref<GameObject> handleB2;
    Ref<GameObject> pointB2;
    bool moveLeft = true;
    bool moveBack = false;
    bool hasRoute = false;
    Ref<CoinDropperController> controller;
    Ref<RestaurantManager> restaurantManager;
};
