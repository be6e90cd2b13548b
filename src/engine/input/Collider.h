#pragma once

#include "engine/render/Drawable.h"

/// A shape in the world that takes taps while it is shown and the camera sees its layer.
///
/// It paints nothing, but has a place in the drawing order, so that of several under a tap the front one gets it:
/// that of its own sorting fields or of a sprite on its object, whichever is further in front.
class Collider : public Drawable {
public:
    static void Describe(Schema<Collider>& s);

    /// The shown colliders over a point of the world, in the order of the tree.
    static std::vector<Ref<Collider>> AllAt(Vec2 worldPoint);

    bool Contains(Vec2 worldPoint) const;
    Rect WorldBounds() const { return Owner().WorldMatrix().Bounds(*LocalBounds()); }
    /// A turned box counts as its bounds.
    bool Overlaps(const Collider& other) const;
    /// The other shown colliders that it overlaps, in the order of the tree.
    std::vector<Ref<Collider>> Overlapping() const;

    virtual bool ContainsLocal(Vec2 point) const = 0;
    // A collider is never drawn: it only takes hits.
    void Draw(Painter&) final {}

    /// The centre, in the object's space.
    Vec2 offset;

private:
    /// In the world, the shape is its bounds with corners this round.
    virtual float CornerRadius() const { return 0; }
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& s);

    bool ContainsLocal(Vec2 point) const override { return LocalBounds()->Contains(point); }
    std::optional<Rect> LocalBounds() const override { return Rect{offset - size * 0.5f, size}; }

    Vec2 size{1, 1};
};

class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& s);

    bool ContainsLocal(Vec2 point) const override { return glm::distance(point, offset) <= radius; }
    std::optional<Rect> LocalBounds() const override { return Rect{offset - radius, Vec2(2 * radius)}; }

    float radius = 0.5f;

private:
    float CornerRadius() const override;
};
