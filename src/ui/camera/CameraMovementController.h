#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Moves the main camera between the dining room and its two side rooms. A drag camera on it pans within the room that
/// it reaches, and keeps still while it moves.
class CameraMovementController : public Component {
public:
    /// The rooms, and also the HUD's arrows, where `All` is both.
    enum class CameraPoints { None, Center, Left, Right, All };

    static void Describe(Schema<CameraMovementController>& s);

    void OnStart() override;

    /// The HUD hides its arrows for a move, and then shows those of the room that was reached.
    Event<> OnMoveStarted;
    Event<CameraPoints> OnRoomReached;

    // Both ignore a point that names no room.
    /// A move that is already running goes on beside the new one.
    void ChangeCamerasPosition(CameraPoints point, float animationTime);
    /// Stops the moves that are running, with no room reached.
    void ChangeCameraPositionInstant(CameraPoints point);

private:
    Ref<GameObject> AnchorOf(CameraPoints point) const;
    Routine MoveCamera(Ref<GameObject> target, float animationTime, CameraPoints point);

    Ref<GameObject> main;
    Ref<GameObject> left;
    Ref<GameObject> right;
    Ref<Camera> camera;
};
