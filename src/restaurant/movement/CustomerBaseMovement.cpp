/*
 * Moves a customer along a quadratic curve between its spawn point and the restaurant, bending at
 * the entry point. SetWhenSpawned fixes the ends of the walk, then Tick advances it and picks the
 * direction from the controller's state. Arriving inside hands over to the main movement, arriving
 * in line switches to queuing, and arriving back at the spawn point resets the customer.
 */
#include "restaurant/movement/CustomerBaseMovement.h"

#include "core/hub/SceneManagers.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/movement/CharacterAnimations.h"

namespace {

constexpr float kScatterX = 0.5f;
constexpr float kScatterY = 0.2f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kLeavingDistance = 0.15f;
/// Far enough from the door for the customer to have popped out of sight when it gets there.
constexpr float kVanishingDistance = 0.5f;

}  // namespace

Vec2 CustomerBaseMovement::TweakInitialPoint(Vec2 pos) {
    const float x = Chance().Range(-kScatterX, kScatterX);
    const float y = Chance().Range(-kScatterY, kScatterY);
    return pos + Vec2(x, y);
}

void CustomerBaseMovement::OnCreate() {
    SetEnabled(false);
    controller = GetComponentInParent<CustomerController>();
    objectToMove = &Owner();
    const Ref<RestaurantManager> restaurant = RestaurantManager::Current();
    handleA = restaurant->EntryPoint();
    pointB = restaurant->WaitPoint();
    basePosHandleA = handleA->Position();
    basePosPointB = pointB->Position();
}

void CustomerBaseMovement::OnShown() {
    tAmount = 0;
    // Scattered afresh from the stored base point, so the offsets never add up over reuses.
    posHandleA = TweakInitialPoint(basePosHandleA);
}

void CustomerBaseMovement::SetWhenSpawned(Vec2 pos) {
    // The order matters: the spawn adjustment reads posPointB, and the orientation reads spawnPos.
    posPointB = controller->SetToWait()
                    ? SceneManagers::Get<CustomerManager>()->QueueManager()->GetCurrentWaitingPoint()
                    : TweakInitialPoint(basePosPointB);
    spawnPos = AdjustInitialSpawnPos(pos);
    SetCustomerOrientation();
    controller->SetIndoors(false);
    GetComponent<CharacterAnimations>()->SetPresent(true);
}

Vec2 CustomerBaseMovement::AdjustInitialSpawnPos(Vec2 pos) const {
    // A place in the line that lies up the street is approached on its own level; one indoors, through the door.
    return controller->SetToWait() ? Vec2(Owner().Position().x, std::max(pos.y, posPointB.y)) : pos;
}

void CustomerBaseMovement::SetCustomerOrientation() {
    // Left of the entry point it must face right, which is the mirrored way.
    if (basePosHandleA.x > spawnPos.x) Facing::SetMirrored(Owner(), true);
}

void CustomerBaseMovement::Tick() {
    tAmount += Time::Delta() * moveSpeed;
    if (controller->State() == CustomerState::Entry) {
        WalkIn();
    } else if (controller->State() == CustomerState::Exit) {
        WalkOut();
    }
}

void CustomerBaseMovement::WalkIn() {
    const Vec2 position = QuadraticLerp(spawnPos, posHandleA, posPointB, tAmount);
    objectToMove->SetPosition(position);
    // Arrival is judged by distance, so the walk ends slightly before t reaches 1.
    if (glm::distance(position, posPointB) >= kArrivalDistance) return;
    if (controller->SetToWait()) {
        SetWait();
    } else {
        SetMainMovement();
    }
}

void CustomerBaseMovement::WalkOut() {
    // The way in reversed, but through the unscattered base points.
    const Vec2 position = QuadraticLerp(basePosPointB, basePosHandleA, spawnPos, tAmount);
    objectToMove->SetPosition(position);
    const float distance = glm::distance(position, spawnPos);
    // Fading starts at 0.5 from the end and the reset comes under 0.15, leaving time for the
    // animation in between.
    if (distance < kVanishingDistance) GetComponent<CharacterAnimations>()->SetPresent(false);
    if (distance >= kLeavingDistance) return;
    // Switched off before the reset, so that no later Tick moves a recycled customer.
    SetEnabled(false);
    controller->ResetCustomer();
}

void CustomerBaseMovement::SetWait() {
    controller->SetMainState(CustomerState::Queuing);
    SetEnabled(false);
}

void CustomerBaseMovement::SetMainMovement() {
    controller->ToggleMainMovement(true);
    controller->SetIndoors(true);
    SetEnabled(false);
}
