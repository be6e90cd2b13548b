/*
 * Turns a camera's place, rotation and size into an affine map from world units to pixels, which
 * the point conversions and the bounds go through. Views are built afresh on each call, so changed
 * fields and a resized screen count at once. The choice of main camera is kept per app instead,
 * until it no longer qualifies or OnShown drops it.
 */
#include "engine/render/Camera.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/render/Screen.h"

namespace {

constexpr float kSmallestSize = 0.001f;

const ContentName kLayerTable{"asset", "Layers"};

PerApp<Ref<Camera>> mainCamera;

// Only the height sets the scale: 1080 pixels over a half height of 5 give 108 pixels per unit.
// The camera's position lands in the middle of the picture.
Affine WorldToPixels(Vec2 pixels, float halfHeight, const Affine& cameraToWorld) {
    const float scale = pixels.y / (2 * std::max(halfHeight, kSmallestSize));
    return Affine{{scale, 0}, {0, scale}, pixels * 0.5f} * cameraToWorld.Inverse();
}

bool CanBeMain(const Ref<Camera>& camera) {
    return camera && camera->isMain && camera->Enabled() && camera->Owner().ActiveInHierarchy();
}

}  // namespace

View View::Current() {
    if (const Ref<Camera> camera = Camera::Main()) return camera->ScreenView();
    const Vec2 size = Service<Screen>().Size();
    return {size, WorldToPixels(size, Camera::kDefaultSize, {})};
}

void Camera::Describe(Schema<Camera>& s) {
    s.Field("orthographicSize", &Camera::orthographicSize);
    s.Field("cullingMask", &Camera::cullingMask);
    s.Field("backgroundColor", &Camera::backgroundColor);
    s.Field("isMain", &Camera::isMain);
    s.Field("depth", &Camera::depth);
}

Ref<Camera> Camera::Main() {
    Ref<Camera>& main = *mainCamera;
    // The kept camera stays even if another one has since been given a greater depth.
    if (CanBeMain(main)) return main;
    main = nullptr;
    for (const Ref<Camera>& camera : FindObjectsOfType<Camera>()) {
        // Of equal depths, the camera found last wins.
        if (CanBeMain(camera) && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

void Camera::OnShown() {
    *mainCamera = nullptr;
}

View Camera::ViewFor(Vec2 size) const {
    const Affine world = Owner().WorldMatrix();
    // Normalising a zero axis would give NaN, so an object scaled to nothing counts as unturned.
    const Vec2 right = world.x == Vec2(0) ? Vec2(1, 0) : glm::normalize(world.x);
    // Up is right after a quarter turn, so the view is never skewed or mirrored.
    const Affine unscaled{right, {-right.y, right.x}, world.origin};
    return {size, WorldToPixels(size, orthographicSize, unscaled), cullingMask, backgroundColor};
}

View Camera::ScreenView() const {
    return ViewFor(Service<Screen>().Size());
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return WorldToScreen(world) / Service<Screen>().Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return ScreenToWorld(viewport * Service<Screen>().Size());
}

Rect Camera::WorldBounds() const {
    return ScreenView().worldToScreen.Inverse().Bounds(Service<Screen>().Bounds());
}

float Camera::Aspect() const {
    return Service<Screen>().Aspect();
}

float Camera::FieldOfView() const {
    // A size of 5 gives 2 * atan(0.5), about 53 degrees.
    return 2 * std::atan(orthographicSize / kLensDistance) / kRadiansPerDegree;
}

void Camera::SetFieldOfView(float degrees) {
    orthographicSize = kLensDistance * std::tan(degrees / 2 * kRadiansPerDegree);
}

int LayerNamed(std::string_view name) {
    const Json::Array& names = Assets().Document(kLayerTable).Items();
    const auto found = std::ranges::find(names, name, &Json::AsString);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
