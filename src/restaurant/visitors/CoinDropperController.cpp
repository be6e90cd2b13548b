/*
 * Sends a visitor on a stroll through the dining room and lets him drop coins on a timer.
 * EnableMovement starts both halves: CoinDropperMovement steps him along the curves while the
 * controller counts down to each try. After the second leg the movement calls FinishDroppingCoins,
 * which stops the drops, clears isMoving and only then calls Leave, because Leave is refused while
 * isMoving is set. The two components look each other up in OnCreate.
 */
#include "restaurant/visitors/CoinDropperController.h"

#include "core/pooling/GOPooler.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Random.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/movement/CharacterAnimations.h"

namespace {

constexpr int kRollRange = 100;
constexpr float kArrivedDistance = 0.1f;
const ContentName kPool{"pool", "droppedCoins"};

}  // namespace

void CoinDropperController::Describe(Schema<CoinDropperController>& s) {
    s.Extends<AdCustomerController>();
    s.Field("probabilityToDrop", &CoinDropperController::probabilityToDrop);
    s.Field("timeBetweenDrops", &CoinDropperController::timeBetweenDrops);
    s.Action("EnableMovement", &CoinDropperController::EnableMovement);
}

void CoinDropperController::OnCreate() {
    AdCustomerController::OnCreate();
    movement = GetComponent<CoinDropperMovement>();
    if (!movement) Log::Fault("{}: a coin dropper needs a CoinDropperMovement", Owner().Name());
}

void CoinDropperController::EnableMovement() {
    // With no stroll possible, OnDroppedCoins is still raised, so listeners hear it on either
    // path. isMoving has not been set by this call, so it does not block Leave.
    if (!movement || !movement->HasRoute()) {
        Log::Fault("{}: the coin dropper has no route to stroll", Owner().Name());
        OnDroppedCoins.Raise();
        return Leave();
    }
    if (Animations()) Animations()->PlayAnimationAtRandomFrame("Client_Walk");
    movement->Begin();
    canDrop = true;
    isMoving = true;
    // The first try comes one full interval after the start: with the default of 3, at about 3
    // seconds.
    timer = timeBetweenDrops;
    OnDroppedCoins.Raise();
}

void CoinDropperController::Tick() {
    if (!canDrop) return;
    timer -= static_cast<float>(Time::Delta());
    if (timer <= 0) TryToDrop();
}

void CoinDropperController::TryToDrop() {
    // Refilled whether or not a coin falls. The overshoot is not carried over: a timer of 0.1
    // after a frame of 0.5 seconds stands at -0.4 and goes back to 3, not 2.6, so a long frame
    // gives one try at most.
    timer = timeBetweenDrops;
    if (!RollDrops(Chance().Range(0, kRollRange), probabilityToDrop)) return;
    const Ref<GOPooler> pooler = GOPooler::Instance();
    if (!pooler || !pooler->SpawnFromPool(kPool, Owner().Position())) {
        Log::Fault("{}: there is no pool of \"{}\" to drop from", Owner().Name(), kPool.ToString());
    }
}

void CoinDropperController::FinishDroppingCoins() {
    ResetDropCoins(false);
    isMoving = false;
    Leave();
}

void CoinDropperController::ResetDropCoins(bool status) {
    canDrop = status;
    timer = timeBetweenDrops;
}

void CoinDropperController::Leave() {
    // A request made during the stroll is dropped, not stored; FinishDroppingCoins makes its own
    // once the stroll is over.
    if (isMoving) return;
    AdCustomerController::Leave();
}

void CoinDropperMovement::Describe(Schema<CoinDropperMovement>& s) {
    s.Extends<BasicSplineMovement>();
}

void CoinDropperMovement::OnCreate() {
    restaurantManager = RestaurantManager::Current();
    controller = GetComponent<CoinDropperController>();
    objectToMove = &Owner();
    moveLeft = true;
    // Stays off until Begin, since startPos is not yet the walker's position.
    SetEnabled(false);
    if (!restaurantManager) return Log::Fault("{}: the coin dropper has no restaurant to stroll in", Owner().Name());
    pointB = restaurantManager->PointA();
    handleA = restaurantManager->HandleA1();
    handleB = restaurantManager->HandleA2();
    pointB2 = restaurantManager->PointB();
    handleA2 = restaurantManager->HandleB1();
    handleB2 = restaurantManager->HandleB2();
    // All six points or none: Tick reads them without further checks once this is true.
    hasRoute = pointB && handleA && handleB && pointB2 && handleA2 && handleB2;
}

// Both legs start from and return to the position taken here. moveLeft is not set, as OnCreate and
// FinishSecondLeg leave it true for the first leg.
void CoinDropperMovement::Begin() {
    startPos = Owner().Position();
    tAmount = 0;
    moveBack = false;
    SetEnabled(true);
}

void CoinDropperMovement::ResetCharacter(bool status) {
    moveLeft = status;
    tAmount = 0;
}

void CoinDropperMovement::Tick() {
    if (!hasRoute) return SetEnabled(false);
    // Progress along the current curve, from 0 towards 1. A moveSpeed of 0.5 takes about two
    // seconds for each curve.
    tAmount += static_cast<float>(Time::Delta()) * moveSpeed;
    if (moveLeft) {
        Move(startPos, handleA->Position(), handleB->Position(), pointB->Position(),
             &CoinDropperMovement::FinishFirstLeg);
    } else {
        Move(startPos, handleA2->Position(), handleB2->Position(), pointB2->Position(),
             &CoinDropperMovement::FinishSecondLeg);
    }
}

void CoinDropperMovement::StepTo(Vec2 at) {
    // He faces the way that he walks.
    const float dx = at.x - objectToMove->Position().x;
    // A step with no sideways part keeps the facing that he had.
    if (dx != 0) Facing::SetMirrored(*objectToMove, dx > 0);
    objectToMove->SetPosition(at);
}

// Runs one leg in two halves, told apart by moveBack. The way back swaps the ends and the handles
// and counts from 0 again, which retraces the same curve. A half ends when he is within
// kArrivedDistance of its goal, not at a given progress.
void CoinDropperMovement::Move(Vec2 begin, Vec2 handleOne, Vec2 handleTwo, Vec2 end,
                               void (CoinDropperMovement::*onFinish)()) {
    if (!moveBack) {
        const Vec2 at = CubicLerp(begin, handleOne, handleTwo, end, tAmount);
        StepTo(at);
        if (glm::distance(at, end) < kArrivedDistance) {
            tAmount = 0;
            moveBack = true;
        }
        return;
    }
    const Vec2 at = CubicLerp(end, handleTwo, handleOne, begin, tAmount);
    StepTo(at);
    if (glm::distance(at, begin) < kArrivedDistance) {
        // Reset before the callback runs, so that the next leg begins outward and at its start.
        tAmount = 0;
        moveBack = false;
        (this->*onFinish)();
    }
}

void CoinDropperMovement::FinishFirstLeg() {
    // False selects the second leg in Tick, which goes on without a pause.
    ResetCharacter(false);
}

void CoinDropperMovement::FinishSecondLeg() {
    // Points back to the first leg, so another Begin would run the whole stroll again.
    ResetCharacter(true);
    // Switched off before the controller is told, so this component takes no more steps while he
    // walks out.
    SetEnabled(false);
    if (controller) controller->FinishDroppingCoins();
}
