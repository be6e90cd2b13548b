/*
 * Moves an object frame by frame from where it stands when the routine starts, then calls back.
 */
#include "core/pooling/BasicObjectMovement.h"

Routine BasicObjectMovement::MoveObject(Ref<GameObject> objectToMove, Vec2 endPos, float duration,
                                        Callback<> onFinish) {
    const Vec2 start = objectToMove->Position();
    isMoving = true;
    for (float time = 0; time < duration;) {
        time += Time::Delta();
        objectToMove->SetPosition(LerpUnclamped(start, endPos, time / duration));
        co_await NextFrame{};
    }
    // Removes the overshoot: with a duration of 1 and frames of 0.4, the last ratio is 1.2.
    objectToMove->SetPosition(endPos);
    onFinish();
    // Cleared after the callback, which therefore still sees IsMoving() as true.
    isMoving = false;
}
