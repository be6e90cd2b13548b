/*
 * Stores how the camera moves to an activity and works out the values to use. Duration and easing
 * are chosen at each call between the stored ones and those of the drag camera, so a change of the
 * camera's preset takes effect at the next call. Offset and rotation are masked by their axes only
 * when asked for, and the stored vectors stay whole.
 */
#include "narrative/activities/FocusSettings.h"

#include "core/hub/Marrow.h"

namespace {

using Axis = FocusSettings::Axis;

/// The default preset stands in while the hub has no drag camera, or that has no preset yet.
CameraSettings CameraData() {
    // The result is a copy, because the fallback is a temporary that a reference could not
    // outlive.
    const Ref<CameraDrag> camera = Marrow::CameraDrag();
    return camera && camera->Settings() ? *camera->Settings() : CameraSettings();
}

float Along(Axis axes, Axis axis, float value) {
    return CameraDrag::HasAxis(axes, axis) ? value : 0;
}

}  // namespace

// The strings are the keys in the data, so a member can be renamed freely, but a changed string no
// longer matches data already written.
void FocusSettings::Describe(Schema<FocusSettings>& s) {
    s.Field("useTimeFromCameraData", &FocusSettings::useTimeFromCameraData);
    s.Field("time", &FocusSettings::time);
    s.Field("useTimeCurveModifierFromCameraData", &FocusSettings::useTimeCurveModifierFromCameraData);
    s.Field("timeModifierType", &FocusSettings::timeModifierType);
    s.Field("timeCurveModifier", &FocusSettings::timeCurveModifier);
    s.Field("timeEaseModifier", &FocusSettings::timeEaseModifier);
    s.Field("fov", &FocusSettings::fov);
    s.Field("positionAxis", &FocusSettings::positionAxis);
    s.Field("positionOffset", &FocusSettings::positionOffset);
    s.Field("positionResetAxis", &FocusSettings::positionResetAxis);
    s.Field("rotationAxis", &FocusSettings::rotationAxis);
    s.Field("rotation", &FocusSettings::rotation);
}

// Both camera flags are off, so the given duration and easing count. A shape fills only one of its
// halves: made from an easing it passes on a default curve, and made from a curve it passes on
// linear easing.
FocusSettings::FocusSettings(float time, Shape shape, float fov, Axis positionAxis, Vec2 positionOffset,
                             Axis positionResetAxis, Axis rotationAxis, Vec3 rotation)
    : FocusSettings(false, time, false, std::move(shape.curve), shape.easing, fov, positionAxis, positionOffset,
                    positionResetAxis, rotationAxis, rotation) {}

FocusSettings::FocusSettings(bool useTimeFromCameraData, float time, bool useTimeCurveModifierFromCameraData,
                             Curve curve, EasingCurves::List easing, float fov, Axis positionAxis, Vec2 positionOffset,
                             Axis positionResetAxis, Axis rotationAxis, Vec3 rotation)
    : useTimeFromCameraData(useTimeFromCameraData),
      time(time),
      useTimeCurveModifierFromCameraData(useTimeCurveModifierFromCameraData),
      timeCurveModifier(std::move(curve)),
      timeEaseModifier(easing),
      fov(fov),
      positionAxis(positionAxis),
      positionOffset(positionOffset),
      positionResetAxis(positionResetAxis),
      rotationAxis(rotationAxis),
      rotation(rotation) {}

// Replaces the whole object, so whatever was set before is lost. The flags come after the
// assignment, which would otherwise reset them to false. The constructor used here must not be the
// one that takes only `fov`, since that one calls this method and would recurse without end.
void FocusSettings::SetDefaults(float defaultFov) {
    // Parsed on the first call and shared by the later ones.
    static const Curve straight = FromJson<Curve>(Json::Parse("[[0, 0], [1, 1]]"));
    *this = FocusSettings(0, straight, defaultFov, Axis::X);
    useTimeFromCameraData = true;
    useTimeCurveModifierFromCameraData = true;
}

float FocusSettings::Time() const {
    return useTimeFromCameraData ? CameraData().focusTime : time;
}

// The easing has a flag of its own, so an activity can take the camera's duration and still keep
// its own easing.
EasingCurves::List FocusSettings::TimeEaseModifier() const {
    return useTimeCurveModifierFromCameraData ? CameraData().focusTimeEaseModifier : timeEaseModifier;
}

// With `positionAxis` at X, a stored offset of (2, 5) comes out as (2, 0).
Vec2 FocusSettings::PositionOffset() const {
    return {Along(positionAxis, Axis::X, positionOffset.x), Along(positionAxis, Axis::Y, positionOffset.y)};
}

Vec3 FocusSettings::Rotation() const {
    return {Along(rotationAxis, Axis::X, rotation.x), Along(rotationAxis, Axis::Y, rotation.y),
            Along(rotationAxis, Axis::Z, rotation.z)};
}
