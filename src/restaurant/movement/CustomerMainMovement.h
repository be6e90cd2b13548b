#pragma once

#include "restaurant/seats/PathToTable.h"

class CustomerController;

/// Walks a customer along its seat's path, and back to the wait point. It walks while it is enabled.
class CustomerMainMovement : public PathToTable {
public:
    void OnCreate() override;
    void OnShown() override;
    void Tick() override;

    /// Takes over the path of the customer's seat.
    void GetPathConfig();
    /// The way out of the self-service room has two legs, and leads past its counter.
    void SetAsMultiPath(bool on);
    /// Starts a walk from where the customer stands.
    void ResetAmount();

private:
    void TakeOver(const PathToTable& path);
    void GetCustomPathConfig(const PathToTable& path);
    void StartWalk();
    void SetEnabledOrientation();
    void SetSeatingOrientation();
    void WalkToSeat();
    void WalkBack();
    void MoveToFirstStep();
    void PlaceOnWayBack(Vec2 end);

    Ref<CustomerController> controller;
    Vec2 startPos{0, 0};
    Vec2 waitPoint{0, 0};
    Vec2 middlePoint{0, 0};
    bool hasSecondPath = false;
};
