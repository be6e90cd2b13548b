#pragma once

#include "restaurant/movement/BasicSplineMovement.h"

class CustomerController;

/// Walks a customer along the street: in to the wait point or to its place in the line, and out again.
/// It walks while it is enabled.
class CustomerBaseMovement : public BasicSplineMovement {
public:
    /// A point near `pos`, so that no two walk quite alike.
    static Vec2 TweakInitialPoint(Vec2 pos);

    void OnCreate() override;
    void OnShown() override;
    void Tick() override;

    void SetWhenSpawned(Vec2 pos);
    /// The street is behind it: on to the seat.
    void SetMainMovement();

private:
    Vec2 AdjustInitialSpawnPos(Vec2 pos) const;
    void SetCustomerOrientation();
    void SetWait();
    void WalkIn();
    void WalkOut();

    Vec2 basePosHandleA{0, 0};
    Vec2 basePosPointB{0, 0};
    Vec2 posHandleA{0, 0};
    Vec2 posPointB{0, 0};
    Vec2 spawnPos{0, 0};
    Ref<CustomerController> controller;
};
