#pragma once

#include "engine/scene/Component.h"

/// Moves an object in a straight line over a fixed time.
class BasicObjectMovement : public Component {
public:
    /// The caller starts the routine. The last moving frame may carry the object a little past `endPos`.
    Routine MoveObject(Ref<GameObject> objectToMove, Vec2 endPos, float duration, Callback<> onFinish = {});
    /// Hiding the object ends its moves.
    void OnHidden() override { isMoving = false; }
    /// One flag serves all moves: the first to finish clears it.
    bool IsMoving() const { return isMoving; }

private:
    bool isMoving = false;
};
