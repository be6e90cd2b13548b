#pragma once

#include "restaurant/movement/BasicSplineMovement.h"

/// The way to one seat, as a child of its furniture: from the wait point, bending towards `handleA` and then `handleB`,
/// to `pointB`, the top of the seat.
class PathToTable : public BasicSplineMovement {
public:
    static void Describe(Schema<PathToTable>& s);

    float MoveSpeed() const { return moveSpeed; }
    Ref<GameObject> HandleA() const { return handleA; }
    Ref<GameObject> HandleB() const { return handleB; }
    Ref<GameObject> PointB() const { return pointB; }
    /// The walk to the seat runs to the right.
    bool PathIsRight() const { return pathIsRight; }
    /// The seat is on the right of its table, so whoever sits there faces left.
    bool SeatIsRight() const { return seatIsRight; }

protected:
    bool pathIsRight = false;
    bool seatIsRight = false;
};
