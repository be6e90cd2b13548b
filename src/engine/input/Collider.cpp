/*
 * Finds the shown colliders over a world point, or those that overlap a given one. Point tests are
 * made in the object's own space, while overlaps compare world bounds with rounded corners.
 */
#include "engine/input/Collider.h"

namespace {

template <class Test>
std::vector<Ref<Collider>> ShownColliders(const Test& test) {
    std::vector<Ref<Collider>> found = FindObjectsOfType<Collider>();
    std::erase_if(found, [&](const Ref<Collider>& collider) { return !collider->IsShown() || !test(*collider); });
    return found;
}

}  // namespace

void Collider::Describe(Schema<Collider>& s) {
    s.Extends<Sorted>();
    s.Field("offset", &Collider::offset);
}

std::vector<Ref<Collider>> Collider::AllAt(Vec2 worldPoint) {
    return ShownColliders([&](const Collider& collider) { return collider.Contains(worldPoint); });
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Affine world = Owner().WorldMatrix();
    // An object scaled to nothing has no inverse matrix, so it contains no point.
    return world.Determinant() != 0 && ContainsLocal(world.Inverse().Point(worldPoint));
}

bool Collider::Overlaps(const Collider& other) const {
    const Rect own = WorldBounds();
    const Rect others = other.WorldBounds();
    const float radii = CornerRadius() + other.CornerRadius();
    // The gap is measured between the boxes shrunk by their corner radii. Two circles of radius 1
    // whose centres are (1.5, 1.5) apart have a gap of 1.5 on both axes, a length of 2.12 against
    // radii of 2, so they miss although their bounds overlap.
    const Vec2 gap = glm::abs(own.Center() - others.Center()) - (own.size + others.size) * 0.5f + radii;
    return glm::length(glm::max(gap, Vec2(0))) <= radii;
}

std::vector<Ref<Collider>> Collider::Overlapping() const {
    return ShownColliders([&](const Collider& other) { return &other != this && Overlaps(other); });
}

void BoxCollider::Describe(Schema<BoxCollider>& s) {
    s.Extends<Collider>();
    s.Field("size", &BoxCollider::size);
}

void CircleCollider::Describe(Schema<CircleCollider>& s) {
    s.Extends<Collider>();
    s.Field("radius", &CircleCollider::radius);
}

float CircleCollider::CornerRadius() const {
    const Vec2 size = WorldBounds().size;
    // Under uneven scale the bounds are oblong, and half the shorter side is the largest radius
    // that fits.
    return std::min(size.x, size.y) / 2;
}
