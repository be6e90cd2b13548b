/*
 * Pans the camera when a surface image is dragged, and lets it glide on afterwards. Because that
 * image lies in front of the scene, presses and taps on it are passed to the object behind, until
 * a drag turns the press into a pan. `Initialize` supplies the preset that the bounds and the drag
 * axis come from. Drags and glides move the camera through `SetPosition`, which applies the
 * bounds, while `LateTick` measures the velocity and refits the bounds when the screen changes.
 */
#include "ui/camera/CameraDrag.h"

#include "core/hub/Marrow.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using Direction = CameraDrag::DragDirection;

/// World units a second.
constexpr float kSlowestGlide = 1;
constexpr float kDecelerationDivisor = 10;
/// How fast the glide's velocity follows the finger's, per second.
constexpr float kVelocityTracking = 10;

// `step` is the finger's movement, and the camera goes the other way. A diagonal step is refused
// whole when one of its parts goes the locked way.
bool IsBlocked(Direction lock, Vec2 step) {
    return (lock == Direction::Left && step.x < 0) || (lock == Direction::Right && step.x > 0) ||
           (lock == Direction::Up && step.y < 0) || (lock == Direction::Down && step.y > 0);
}

}  // namespace

void CameraDrag::Describe(Schema<CameraDrag>& s) {
    s.Field("restrictPositionInsideBounds", &CameraDrag::restrictPositionInsideBounds);
    s.Field("eventsHandlerImage", &CameraDrag::eventsHandlerImage);
    s.Field("inertia", &CameraDrag::inertia);
    s.Field("decelerationRate", &CameraDrag::decelerationRate);
    s.Field("onDrag", &CameraDrag::onDrag);
}

void CameraDrag::OnCreate() {
    cameraObject = GetComponent<Camera>();
    if (eventsHandlerImage) InitializeEvents();
    // Without a surface image there is nothing to receive drags, so `TakesDrag` refuses them.
    draggableDirection = eventsHandlerImage ? Direction::All : Direction::None;
    Marrow::SetCameraDrag(this);
}

void CameraDrag::Initialize(const CameraSettings& preset) {
    settings = preset;
    cameraObject->cullingMask = preset.cullingMask;
    SetFOV(preset.fov);
    fovWithoutFocus = FOV();
    SetRotation(preset.rotation);
    boundsOffset = Vec2(0);
    // The bounds are computed from the camera, so its view is set up first; the position comes
    // last because `SetPosition` clamps to these bounds.
    FitBounds();
    if (smoothMovementTween) {
        StopSmoothMove();
        SetProcessingFocus(false);
    }
    SetPosition({GetPositionFromActivity(), preset.position.y});
}

void CameraDrag::FitBounds() {
    boundsScreen = Service<Screen>().Size();
    // The bounds are built anew on each call, so adding `boundsOffset` below does not pile up. A
    // preset without bounds gets one made from its position alone.
    movementBounds =
        settings->HasSetBounds() ? settings->GetBoundsForCamera(*cameraObject) : Bounds{settings->position};
    movementBounds.center += boundsOffset;
    orthographicSize = cameraObject->orthographicSize;
}

// While held, drags are refused and `LateTick` does nothing, so other code can move the camera
// undisturbed. `SettleHere` ends the hold.
void CameraDrag::HoldForMove() {
    heldForMove = true;
    velocity = Vec2(0);
}

void CameraDrag::SettleHere() {
    heldForMove = false;
    velocity = Vec2(0);
    // Without this, the distance covered during the hold would count as finger speed in the next
    // velocity measurement.
    previousPosition = Position();
    if (!settings) return;
    // Moves the bounds along with the camera: with a preset at x = 2 and the camera settled at x =
    // 5, their centre shifts by 3.
    boundsOffset = Position() - settings->position;
    FitBounds();
}

void CameraDrag::SetPosition(Vec2 position) {
    if (restrictPositionInsideBounds) position = CameraSettings::GetClampedPosition(position, movementBounds);
    Owner().SetPosition(position);
}

void CameraDrag::SetRestrictPositionInsideBounds(bool restrict) {
    restrictPositionInsideBounds = restrict;
    // Lifting the restriction also turns dragging off, and restoring it does not turn dragging
    // back on.
    if (!restrict) draggableDirection = Direction::None;
}

void CameraDrag::InitializeEvents() {
    const auto route = [this](Event<const PointerEvent&>& event, void (CameraDrag::*handler)(const PointerEvent&)) {
        // Clearing first keeps a repeated setup from calling a handler twice; it also removes
        // listeners added by others.
        event.Clear();
        event.Add(this, handler);
    };
    const Ref<EventTrigger> trigger = eventsHandlerImage->GetOrAddComponent<EventTrigger>();
    trigger->passesTapsBehind = true;
    route(trigger->onPointerDown, &CameraDrag::OnPointerDown);
    route(trigger->onPointerUp, &CameraDrag::OnPointerUp);
    route(trigger->onPointerClick, &CameraDrag::OnPointerClick);
    route(trigger->onBeginDrag, &CameraDrag::OnBeginDrag);
    route(trigger->onDrag, &CameraDrag::OnDrag);
    route(trigger->onEndDrag, &CameraDrag::OnEndDrag);
}

PointerHit CameraDrag::GetRaycastResultOfObjectBehind(const PointerEvent& event) {
    // The first hit is taken to be the surface itself, so the second is what lies behind. With
    // fewer than two hits the result is empty.
    const std::vector<PointerHit> hits = HitTest::AllAt(event.position);
    return hits.size() > 1 ? hits[1] : PointerHit();
}

// Works on its own copy of the event, and aims it at what was behind the press, wherever the
// pointer is now.
PointerEvent CameraDrag::Forwarded(PointerEvent event) const {
    event.hit = raycastResultOfSceneObjectBehindDuringDown;
    event.pressHit = event.hit;
    event.pressed = sceneObjectBehindDuringDown;
    return event;
}

void CameraDrag::OnPointerDown(const PointerEvent& event) {
    raycastResultOfSceneObjectBehindDuringDown = GetRaycastResultOfObjectBehind(event);
    const Ref<GameObject> behind = raycastResultOfSceneObjectBehindDuringDown.object;
    const Ref<GameObject> pressed = FindHandler<PointerDownHandler>(behind);
    // As the event system would, the tap goes to the nearest handler of taps, which need not be the one that takes
    // the press: a spot on a piece may take taps while the piece around it takes presses.
    clickableBehindDuringDown = FindHandler<PointerClickHandler>(behind);
    // When nothing takes the press, the tap's handler stands in, so that the release still has a
    // target. `Forwarded` reads this field, so it is set before the event is sent.
    sceneObjectBehindDuringDown = pressed ? pressed : clickableBehindDuringDown;
    SendPointerEvent(pressed, &PointerDownHandler::OnPointerDown, Forwarded(event));
}

void CameraDrag::OnPointerUp(const PointerEvent& event) {
    SendPointerEvent(sceneObjectBehindDuringDown, &PointerUpHandler::OnPointerUp, Forwarded(event));
}

void CameraDrag::OnPointerClick(const PointerEvent& event) {
    SendPointerEvent(clickableBehindDuringDown, &PointerClickHandler::OnPointerClick, Forwarded(event));
}

bool CameraDrag::TakesDrag(const PointerEvent& event) const {
    return !moving && !heldForMove && draggableDirection != Direction::None && event.IsPrimary();
}

void CameraDrag::OnBeginDrag(const PointerEvent& event) {
    if (!TakesDrag(event)) return;
    // The press has become a pan: what it pressed behind the surface is let go, as the engine lets go of a press that
    // a drag takes over, and gets no tap.
    const PointerEvent release = Forwarded(event);
    // The release is built before this point because `Forwarded` reads
    // `sceneObjectBehindDuringDown`, which the next line empties.
    clickableBehindDuringDown = nullptr;
    SendPointerEvent(std::exchange(sceneObjectBehindDuringDown, nullptr), &PointerUpHandler::OnPointerUp, release);
    PositionBeforeBeginDrag = Position();
    dragging = true;
    onDrag.Raise();
}

void CameraDrag::OnDrag(const PointerEvent& event) {
    if (!TakesDrag(event) || !settings) return;
    Vec2 step = event.delta;
    if (settings->draggableAxis == CameraSettings::DragAxis::Horizontal) step.y = 0;
    if (settings->draggableAxis == CameraSettings::DragAxis::Vertical) step.x = 0;
    // Tested after the axis filter, so movement along an axis that is ignored anyway cannot block
    // the step.
    if (IsBlocked(draggableDirection, step)) return;
    // The view is 2 * size * aspect units wide. With an aspect of 2, a size of 5 and a screen 2000
    // pixels wide, a pixel is 0.01 units, so a drag of 100 pixels moves the camera by 1 unit,
    // against the finger.
    const float unitsPerPixel = cameraObject->Aspect() * orthographicSize / Service<Screen>().Size().x * 2;
    SetPosition(Position() - step * unitsPerPixel);
    onDrag.Raise();
}

void CameraDrag::OnEndDrag(const PointerEvent& event) {
    if (TakesDrag(event)) dragging = false;
}

void CameraDrag::LateTick() {
    if (moving || heldForMove) return;
    if (settings && Service<Screen>().Size() != boundsScreen) {
        FitBounds();
        // Setting the same position again clamps it to the new bounds.
        SetPosition(Position());
    }
    // Unscaled time keeps the pan and the glide independent of the game's time scale.
    const float seconds = Time::UnscaledDelta();
    if (!Dragging()) {
        Glide(seconds);
    } else if (inertia && seconds > 0) {
        // Blending smooths out uneven finger movement: at 0.02 seconds a frame the weight is 0.2,
        // so from rest a finger speed of 10 gives 2 after one frame. The check for a positive time
        // guards the division.
        velocity = Lerp(velocity, (Position() - previousPosition) / seconds, seconds * kVelocityTracking);
    }
    previousPosition = Position();
}

void CameraDrag::Glide(float seconds) {
    // The quotient is the share of velocity left after one second, and the power makes the decay
    // independent of the frame rate. A rate of 1 leaves a tenth after a second and about 0.32
    // after half a second.
    velocity *= std::pow(decelerationRate / kDecelerationDivisor, seconds);
    // Such a decay would not reach zero by itself, so an axis stops once it is slower than the
    // slowest glide.
    if (std::abs(velocity.x) < kSlowestGlide) velocity.x = 0;
    if (std::abs(velocity.y) < kSlowestGlide) velocity.y = 0;
    if (velocity != Vec2(0)) SetPosition(Position() + velocity * seconds);
}
