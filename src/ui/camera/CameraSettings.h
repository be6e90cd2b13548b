#pragma once

#include "engine/animation/EasingCurves.h"
#include "engine/base/Math.h"
#include "engine/object/Schema.h"

class Camera;

/// A box given by its centre and half its size. Negative extents make it inverted, with its minimum above its maximum.
struct Bounds {
    static void Describe(Schema<Bounds>& s);
    static Bounds Between(Vec2 min, Vec2 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec2 Min() const { return center - extents; }
    Vec2 Max() const { return center + extents; }

    Vec2 center{0, 0};
    Vec2 extents{0, 0};
};

/// A scene's camera preset: where the camera stands, what it sees, and how far it may be dragged.
/// The default one holds the camera at the origin and leaves its framing alone.
struct CameraSettings {
    enum class DragAxis { Horizontal, Vertical, All };
    enum class Side { Top, Left, Right, Bottom };

    static void Describe(Schema<CameraSettings>& s);
    /// On an inverted axis, a value below the minimum gives the minimum and any other the maximum.
    static Vec2 GetClampedPosition(Vec2 point, const Bounds& bounds);
    /// What the camera now shows of the world.
    static Bounds ComputeBounds(const Camera& camera);

    bool HasSetBounds() const { return frontMoveBounds.extents.x != 0 && frontMoveBounds.extents.y != 0; }
    /// Where the camera's centre may be for its whole view to stay inside the move bounds; inverted when it cannot.
    Bounds GetBoundsForCamera(const Camera& camera) const;

    /// For authoring: records the camera's place, mask and lens.
    void SetDefaultSettings(const Camera& camera);
    /// For authoring: moves one edge of the move bounds to that edge of the camera's view.
    void SetSideOfBounds(const Camera& camera, Side side);

    Vec2 position{0, 0};
    /// In degrees.
    float rotation = 0;
    int cullingMask = ~0;
    /// In degrees; 0 keeps the camera's own.
    float fov = 0;
    /// The seconds and the easing of a smooth return, and of a focus that brings none of its own.
    float focusTime = 0;
    EasingCurves::List focusTimeEaseModifier = EasingCurves::List::Linear;
    DragAxis draggableAxis = DragAxis::Horizontal;
    Bounds frontMoveBounds;
};
