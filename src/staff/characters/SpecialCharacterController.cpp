/*
 * Moves a character between the street and the counter and handles presses on the way. `SetIntro`
 * starts a routine that walks in over two legs and ends in `SetEntryWait`, which shows the bubble
 * and allows taps; `WalkOutToStreet` replaces that routine with the walk back. Both directions
 * share one `walk` handle, so a new walk cancels the one before. The restaurant is looked up in
 * `OnCreate` and the movement helpers in `OnStart`, and both must have run before a walk can
 * begin.
 */
#include "staff/characters/SpecialCharacterController.h"

#include "core/pooling/BasicObjectMovement.h"
#include "engine/animation/Animator.h"
#include "engine/render/Drawable.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/movement/CharacterAnimations.h"

namespace {

constexpr float kToEntrySeconds = 1.5f;
constexpr float kToCounterSeconds = 1;
constexpr float kOutToEntrySeconds = 1;
constexpr float kOutToStreetSeconds = 1.5f;
constexpr int kPoseLayer = 0;
// He is drawn at the lower order while walking and at the higher one once he waits at the counter.
constexpr int kBehind = 0;
constexpr int kInFront = 1;

}  // namespace

void SpecialCharacterController::Describe(Schema<SpecialCharacterController>& s) {
    // `KNNInteractionController` declares no `Describe` of its own, so the schema extends the
    // class above it.
    s.Extends<NInteractionController>();
    s.Field("alert", &SpecialCharacterController::alert).Required();
    s.Field("alertDots", &SpecialCharacterController::alertDots).Required();
}

void SpecialCharacterController::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> alertAnim = alert ? alert->GetComponent<Animator>() : nullptr) {
        alertAnim->ExpectParameters(check, {"Pressed"});
    }
}

void SpecialCharacterController::OnCreate() {
    KNNInteractionController::OnCreate();
    restaurantManager = RestaurantManager::Current();
    anim = GetComponent<Animator>();
    sorting = GetComponent<SortingGroup>();
    // Without a restaurant `entryPoint` stays at (0, 0), and the null `restaurantManager` is what
    // later makes `SetIntro` and `WalkOutToStreet` refuse.
    if (!restaurantManager) return Log::Error("{} has no restaurant to come into", Owner().Name());
    entryPoint = restaurantManager->EntryPoint()->Position();
}

void SpecialCharacterController::OnStart() {
    animations = Owner().GetOrAddComponent<CharacterAnimations>();
    basicMovement = Owner().GetOrAddComponent<BasicObjectMovement>();
    SetInteractionState(false);
}

void SpecialCharacterController::SetIntro(std::string_view animationA, std::string_view animationB,
                                          float entryYPos0ffset) {
    if (!restaurantManager || !animations) return Log::Error("{} cannot come in before it starts", Owner().Name());
    SetSortingOrder(kBehind);
    animations->PlayAnimationAtRandomFrame(animationA, kPoseLayer);
    const Ref<GameObject> spawn = restaurantManager->GetRandomSpawn();
    if (!spawn) return Log::Error("{} has no street to come in from", Owner().Name());
    Owner().SetPosition(spawn->Position());
    // Drawn facing left, it turns to walk right.
    if (Owner().Position().x < entryPoint.x) Facing::SetMirrored(Owner(), true);
    const Vec2 waitAt = restaurantManager->WaitPoint()->Position() + Vec2{0, entryYPos0ffset};
    walk.Stop();
    // The routine outlives this call, so the name is copied out of the view, whose text may be
    // gone by the time he arrives.
    walk = StartRoutine(WalkIn(waitAt, std::string(animationB)));
}

Routine SpecialCharacterController::WalkIn(Vec2 waitAt, std::string animationB) {
    co_await basicMovement->MoveObject(&Owner(), entryPoint, kToEntrySeconds);
    co_await basicMovement->MoveObject(&Owner(), waitAt, kToCounterSeconds);
    // Reached only when both legs are done, so a walk that is stopped never shows the bubble.
    SetEntryWait(animationB);
}

void SpecialCharacterController::SetEntryWait(std::string_view animationName) {
    alert->SetActive(true);
    alertDots->SetActive(true);
    SetInteractionState(true);
    SetSortingOrder(kInFront);
    if (animations) animations->PlayAnimationAtRandomFrame(animationName, kPoseLayer);
}

void SpecialCharacterController::HideAlert() {
    alert->SetActive(false);
    alertDots->SetActive(false);
    SetInteractionState(false);
}

void SpecialCharacterController::WalkOutToStreet(Callback<> onOut) {
    if (!restaurantManager || !basicMovement) return Log::Error("{} has no way out", Owner().Name());
    const Ref<GameObject> spawn = restaurantManager->GetRandomSpawn();
    if (!spawn) return Log::Error("{} has no street to go out to", Owner().Name());
    const Vec2 exit = spawn->Position();
    // He turns for the leg from the entry point to the street. With the entry at x = 2, an exit at
    // 6 mirrors him to face right, and one at -4 leaves him facing left.
    Facing::SetMirrored(Owner(), entryPoint.x < exit.x);
    SetSortingOrder(kBehind);
    if (animations) animations->PlayAnimationAtRandomFrame("Client_Walk", kPoseLayer);
    // One sent away while still coming in must not reach the counter and wait there under his bubble.
    walk.Stop();
    walk = StartRoutine(WalkOut(exit, std::move(onOut)));
}

Routine SpecialCharacterController::WalkOut(Vec2 exit, Callback<> onOut) {
    co_await basicMovement->MoveObject(&Owner(), entryPoint, kOutToEntrySeconds);
    co_await basicMovement->MoveObject(&Owner(), exit, kOutToStreetSeconds);
    // Called last, with nothing of this object used afterwards. A walk stopped before this point
    // never calls it.
    onOut();
}

void SpecialCharacterController::OnPointerClick(const PointerEvent& event) {
    KNNInteractionController::OnPointerClick(event);
    // The dots go on any tap, even one that the base handler ignores or puts off; the bubble
    // itself stays.
    alertDots->SetActive(false);
}

void SpecialCharacterController::OnPointerDown(const PointerEvent&) {
    // Only the first press counts until a release, and a release without a press does nothing, so
    // `Pressed` is set once for each change.
    if (std::exchange(isTouched, true)) return;
    SetPressed(true);
}

void SpecialCharacterController::OnPointerUp(const PointerEvent&) {
    if (!std::exchange(isTouched, false)) return;
    SetPressed(false);
}

void SpecialCharacterController::SetPressed(bool pressed) {
    // `isTouched` has already changed by now; a hidden bubble only skips the animation.
    if (!alert || !alert->ActiveInHierarchy()) return;
    if (const Ref<Animator> alertAnim = alert->GetComponent<Animator>()) alertAnim->SetBool("Pressed", pressed);
}

void SpecialCharacterController::SetSortingOrder(int order) {
    if (sorting) sorting->sortingOrder = order;
}
