#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/EasingCurves.h"
#include "ui/camera/CameraDrag.h"

/// How the camera frames an activity, and how it gets there.
struct FocusSettings {
    enum class TimeModifierType { Curve, Ease };
    using Axis = CameraDrag::FocusAxis;

    /// What shapes a move that has a duration of its own: a curve or an easing.
    struct Shape {
        Shape(Curve curve) : curve(std::move(curve)) {}
        Shape(EasingCurves::List easing) : easing(easing) {}

        Curve curve;
        EasingCurves::List easing = EasingCurves::List::Linear;
    };

    /// Leaves the camera's field of view as it is.
    static constexpr float kDefaultFov = 0;

    static void Describe(Schema<FocusSettings>& s);

    /// Moves along x, with the camera's own duration and easing.
    explicit FocusSettings(float fov) { SetDefaults(fov); }
    FocusSettings() : FocusSettings(kDefaultFov) {}
    FocusSettings(float time, Shape shape, float fov, Axis positionAxis, Vec2 positionOffset = {0, 0},
                  Axis positionResetAxis = Axis::Everything, Axis rotationAxis = {}, Vec3 rotation = {0, 0, 0});
    FocusSettings(bool useTimeFromCameraData, float time, bool useTimeCurveModifierFromCameraData, Curve curve,
                  EasingCurves::List easing, float fov, Axis positionAxis, Vec2 positionOffset, Axis positionResetAxis,
                  Axis rotationAxis, Vec3 rotation);

    void SetDefaults(float defaultFov);

    /// These two are the drag camera's where the flags say so.
    float Time() const;
    EasingCurves::List TimeEaseModifier() const;
    /// These two are zero along the axes that are not switched on.
    Vec2 PositionOffset() const;
    Vec3 Rotation() const;

    bool useTimeFromCameraData = false;
    float time = 0;
    bool useTimeCurveModifierFromCameraData = false;
    TimeModifierType timeModifierType = TimeModifierType::Curve;
    Curve timeCurveModifier;
    EasingCurves::List timeEaseModifier = EasingCurves::List::Linear;
    float fov = kDefaultFov;
    Axis positionAxis = Axis::X;
    Vec2 positionOffset{0, 0};
    Axis positionResetAxis = Axis::Everything;
    Axis rotationAxis{};
    /// In degrees.
    Vec3 rotation{0, 0, 0};
};
