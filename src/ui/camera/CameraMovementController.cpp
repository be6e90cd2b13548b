/*
 * Takes the main camera to the object that marks a room, either over time in a routine or at once.
 * A timed move holds the camera's drag component, if it has one, raises the start event, steps
 * frame by frame, and then reports the room and lets the drag settle there. The instant move
 * settles the drag too, but raises neither event. Both use the camera stored by `OnStart`, so that
 * must have run first.
 */
#include "ui/camera/CameraMovementController.h"

#include "engine/render/Camera.h"
#include "ui/camera/CameraDrag.h"

void CameraMovementController::Describe(Schema<CameraMovementController>& s) {
    s.Field("main", &CameraMovementController::main).Required();
    s.Field("left", &CameraMovementController::left).Required();
    s.Field("right", &CameraMovementController::right).Required();
}

void CameraMovementController::OnStart() {
    camera = Camera::Main();
}

void CameraMovementController::ChangeCamerasPosition(CameraPoints point, float animationTime) {
    if (const Ref<GameObject> anchor = AnchorOf(point)) StartRoutine(MoveCamera(anchor, animationTime, point));
}

void CameraMovementController::ChangeCameraPositionInstant(CameraPoints point) {
    const Ref<GameObject> anchor = AnchorOf(point);
    if (!anchor) return;
    // A move still under way would carry the camera on from there.
    StopAllRoutines();
    camera->Owner().SetPosition(anchor->Position());
    if (const Ref<CameraDrag> drag = camera->GetComponent<CameraDrag>()) drag->SettleHere();
}

Ref<GameObject> CameraMovementController::AnchorOf(CameraPoints point) const {
    if (point == CameraPoints::Center) return main;
    if (point == CameraPoints::Left) return left;
    if (point == CameraPoints::Right) return right;
    return nullptr;
}

Routine CameraMovementController::MoveCamera(Ref<GameObject> target, float animationTime, CameraPoints point) {
    // A pan would pull the camera back into the room that it leaves.
    const Ref<CameraDrag> drag = camera->GetComponent<CameraDrag>();
    if (drag) drag->HoldForMove();
    OnMoveStarted.Raise();
    Log::Info("{} (CameraMovementController) - MoveCamera TO - {}", Owner().Name(), target->Name());
    // The whole way is measured once, and each frame adds its share of it: for 10 units in 2
    // seconds, a frame of 0.1 seconds adds 0.5.
    const Vec2 direction = target->Position() - camera->Owner().Position();
    // With a time of 0 or less the loop is skipped, so nothing is divided by zero and the camera
    // lands at once.
    for (float elapsed = 0; elapsed < animationTime; elapsed += Time::Delta()) {
        co_await EndOfFrame{};
        camera->Owner().SetPosition(camera->Owner().Position() + direction * (Time::Delta() / animationTime));
    }
    OnRoomReached.Raise(point);
    // The frames rarely add up to the exact time, so the camera is put on the target itself. This
    // has to precede `SettleHere`, which takes the place where the camera stands.
    camera->Owner().SetPosition(target->Position());
    if (drag) drag->SettleHere();
}
