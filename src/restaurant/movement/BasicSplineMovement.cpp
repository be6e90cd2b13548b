/*
 * Evaluates Bezier curves by repeated linear interpolation, and exposes the speed and points that
 * derived walkers use.
 */
#include "restaurant/movement/BasicSplineMovement.h"

void BasicSplineMovement::Describe(Schema<BasicSplineMovement>& s) {
    s.Field("moveSpeed", &BasicSplineMovement::moveSpeed);
    s.Field("pointA", &BasicSplineMovement::pointA);
    s.Field("handleA", &BasicSplineMovement::handleA);
    s.Field("handleB", &BasicSplineMovement::handleB);
    s.Field("pointB", &BasicSplineMovement::pointB);
    s.Field("objectToMove", &BasicSplineMovement::objectToMove);
}

Vec2 BasicSplineMovement::QuadraticLerp(Vec2 a, Vec2 b, Vec2 c, float t) {
    // With a (0,0), b (1,2), c (2,0) and t 0.5, the inner points (0.5,1) and (1.5,1) give (1,1).
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec2 BasicSplineMovement::CubicLerp(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Lerp(QuadraticLerp(a, b, c, t), QuadraticLerp(b, c, d, t), t);
}
