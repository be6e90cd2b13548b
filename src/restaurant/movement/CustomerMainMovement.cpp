/*
 * Moves a customer along a cubic curve to its seat and back out again while the component is
 * enabled. GetPathConfig has to copy in the seat's path before ResetAmount starts a walk; the
 * controller's state then picks the direction, and tAmount runs from 0 to 1 over the leg. Reaching
 * the seat sets the Sitting state. The way out ends at the wait point, after an extra leg past the
 * self-service counter if SetAsMultiPath(true) was called.
 */
#include "restaurant/movement/CustomerMainMovement.h"

#include "core/hub/SceneManagers.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/movement/CharacterAnimations.h"
#include "restaurant/seats/CustomersPathManager.h"

namespace {

/// From the self-service counter's spot to where those on its left pass in front of it.
constexpr Vec2 kPastTheCounter{0.2f, -1};

const PathToTable& CounterPath() {
    return *SceneManagers::Get<CustomerManager>()->PathManager()->MainSelfServePath()->component;
}

}  // namespace

void CustomerMainMovement::OnCreate() {
    SetEnabled(false);
    controller = GetComponentInParent<CustomerController>();
    waitPoint = RestaurantManager::Current()->WaitPoint()->Position();
    objectToMove = &Owner();
}

void CustomerMainMovement::OnShown() {
    StartWalk();
}

void CustomerMainMovement::ResetAmount() {
    StartWalk();
    SetEnabled(true);
}

void CustomerMainMovement::StartWalk() {
    startPos = Owner().Position();
    tAmount = 0;
    SetEnabledOrientation();
}

void CustomerMainMovement::GetPathConfig() {
    const PathToTable& path = *controller->Path()->component;
    TakeOver(path);
    pointB = path.PointB();
}

// Here pointB is the customer itself, so PlaceOnWayBack reads a start that moves along with it.
// The leg still ends at the wait point, since at 1 the curve has reached its end.
void CustomerMainMovement::GetCustomPathConfig(const PathToTable& path) {
    TakeOver(path);
    pointB = objectToMove;
}

void CustomerMainMovement::TakeOver(const PathToTable& path) {
    handleA = path.HandleA();
    handleB = path.HandleB();
    pathIsRight = path.PathIsRight();
    seatIsRight = path.SeatIsRight();
    moveSpeed = path.MoveSpeed();
}

void CustomerMainMovement::SetAsMultiPath(bool on) {
    hasSecondPath = on;
    if (!on) return;
    const Vec2 counter = CounterPath().PointB()->Position();
    const bool isLeft = Owner().Position().x < counter.x;
    // With the counter at (3, 2), a customer at x = 1 is on its left and heads for (3.2, 1). One
    // at x = 3 or more heads for handle B of the counter's path.
    middlePoint = isLeft ? counter + kPastTheCounter : CounterPath().HandleB()->Position();
    Log::Info("{} {}", Owner().Name(), isLeft ? "left" : "right");
}

void CustomerMainMovement::SetEnabledOrientation() {
    const CustomerState state = controller->State();
    const bool isComing = state == CustomerState::Entry || state == CustomerState::TakingSeat;
    Facing::SetMirrored(Owner(), isComing ? pathIsRight : state == CustomerState::Exit && !pathIsRight);
}

// The walk in leaves the customer mirrored as pathIsRight says. If the two flags differ, that
// already equals !seatIsRight; if they are equal, the customer has to turn round to sit.
void CustomerMainMovement::SetSeatingOrientation() {
    if (pathIsRight == seatIsRight) Facing::SetMirrored(Owner(), !seatIsRight);
}

void CustomerMainMovement::Tick() {
    if (!handleA || !handleB || !pointB) {
        Log::Error("Customer Spawned Incorrectly");
        return SetEnabled(false);
    }
    // Speed is a share of the curve per second: 0.5 takes two seconds, however long the path is.
    tAmount += Time::Delta() * moveSpeed;
    const CustomerState state = controller->State();
    if (state == CustomerState::Entry || state == CustomerState::TakingSeat) {
        WalkToSeat();
    } else if (state == CustomerState::Exit && hasSecondPath) {
        MoveToFirstStep();
    } else if (state == CustomerState::Exit) {
        WalkBack();
    }
}

void CustomerMainMovement::WalkToSeat() {
    const Vec2 position = CubicLerp(startPos, handleA->Position(), handleB->Position(), pointB->Position(), tAmount);
    objectToMove->SetPosition(position);
    if (position.y <= 0) controller->SetIndoors(true);
    if (tAmount < 1) return;
    SetSeatingOrientation();
    SetEnabled(false);
    controller->SetMainState(CustomerState::Sitting);
}

void CustomerMainMovement::PlaceOnWayBack(Vec2 end) {
    objectToMove->SetPosition(CubicLerp(pointB->Position(), handleB->Position(), handleA->Position(), end, tAmount));
}

void CustomerMainMovement::WalkBack() {
    PlaceOnWayBack(waitPoint);
    if (tAmount < 1) return;
    controller->SetIndoors(false);
    controller->ToggleBaseMovement(true);
    SetEnabled(false);
}

void CustomerMainMovement::MoveToFirstStep() {
    PlaceOnWayBack(middlePoint);
    if (tAmount < 1) return;
    // The path is swapped first because ResetAmount faces the customer by pathIsRight. Clearing
    // the second path sends the next tick to WalkBack.
    GetCustomPathConfig(CounterPath());
    SetAsMultiPath(false);
    ResetAmount();
}
