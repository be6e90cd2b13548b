#pragma once

#include "engine/scene/Component.h"

/// The base of all that walks along a Bezier curve, or marks one out. A walk lasts 1 / `moveSpeed` seconds, whatever
/// its length.
class BasicSplineMovement : public Component {
public:
    static void Describe(Schema<BasicSplineMovement>& s);

    /// Both clamp `t` to 0 to 1.
    static Vec2 QuadraticLerp(Vec2 a, Vec2 b, Vec2 c, float t);
    static Vec2 CubicLerp(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);

protected:
    float moveSpeed = 0.4f;
    float tAmount = 0;
    Ref<GameObject> pointA;
    Ref<GameObject> handleA;
    Ref<GameObject> handleB;
    Ref<GameObject> pointB;
    Ref<GameObject> objectToMove;
};
