/*
 * Works out how far a camera may move and fills presets from a live camera. The camera's view is
 * measured as a box, and half its size is taken off the move bounds to give the range for its
 * centre. `GetClampedPosition` then holds a point inside such a range. The authoring methods go
 * the other way and write what the camera shows into the preset.
 */
#include "ui/camera/CameraSettings.h"

#include "engine/render/Camera.h"

namespace {

// The minimum is tested first, which gives a defined result even when `min` is above `max`: with 3
// and 1, a value of 2 gives 3 and a value of 5 gives 1.
float Clamp(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}

}  // namespace

void Bounds::Describe(Schema<Bounds>& s) {
    s.Field("center", &Bounds::center);
    s.Field("extents", &Bounds::extents);
}

void CameraSettings::Describe(Schema<CameraSettings>& s) {
    s.Field("position", &CameraSettings::position);
    s.Field("rotation", &CameraSettings::rotation);
    s.Field("cullingMask", &CameraSettings::cullingMask);
    s.Field("fov", &CameraSettings::fov);
    s.Field("focusTime", &CameraSettings::focusTime);
    s.Field("focusTimeEaseModifier", &CameraSettings::focusTimeEaseModifier);
    s.Field("draggableAxis", &CameraSettings::draggableAxis);
    s.Field("frontMoveBounds", &CameraSettings::frontMoveBounds);
}

Vec2 CameraSettings::GetClampedPosition(Vec2 point, const Bounds& bounds) {
    return {Clamp(point.x, bounds.Min().x, bounds.Max().x), Clamp(point.y, bounds.Min().y, bounds.Max().y)};
}

Bounds CameraSettings::ComputeBounds(const Camera& camera) {
    const Rect view = camera.WorldBounds();
    return Bounds::Between(view.min, view.Max());
}

Bounds CameraSettings::GetBoundsForCamera(const Camera& camera) const {
    // With a half width of 10 and a view of half width 6, the centre may move 4 to either side. A
    // view of half width 12 gives -2, an inverted range.
    return {frontMoveBounds.center, frontMoveBounds.extents - ComputeBounds(camera).extents};
}

void CameraSettings::SetDefaultSettings(const Camera& camera) {
    position = camera.Owner().Position();
    rotation = camera.Owner().LocalRotation();
    cullingMask = camera.cullingMask;
    fov = camera.FieldOfView();
}

void CameraSettings::SetSideOfBounds(const Camera& camera, Side side) {
    const Bounds view = ComputeBounds(camera);
    // Bounds with a zero extent on either axis count as unset. The first edge set therefore starts
    // from the whole view, which places the other three edges as well.
    if (!HasSetBounds()) frontMoveBounds = view;
    Vec2 min = frontMoveBounds.Min();
    Vec2 max = frontMoveBounds.Max();
    if (side == Side::Top) max.y = view.Max().y;
    if (side == Side::Left) min.x = view.Min().x;
    if (side == Side::Right) max.x = view.Max().x;
    if (side == Side::Bottom) min.y = view.Min().y;
    // Moving one edge shifts both the centre and the extents, so the box is built again from its
    // corners.
    frontMoveBounds = Bounds::Between(min, max);
}
