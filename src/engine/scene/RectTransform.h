#pragma once

#include "engine/scene/Component.h"

/// Makes its object a rectangle that is anchored in the parent's rectangle. The object's origin is the pivot, and its
/// `AnchoredPosition` is the pivot's offset from the anchors.
class RectTransform final : public Component {
public:
    static void Describe(Schema<RectTransform>& s);

    Vec2 Size() const;
    /// Changes `sizeDelta` so that the rectangle has this size under its present parent.
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    /// In the object's own space.
    Rect LocalRect() const;
    /// In the world.
    Rect WorldBounds() const { return Owner().WorldMatrix().Bounds(LocalRect()); }

    Vec2 AnchoredPosition() const { return Owner().AnchoredPosition(); }
    void SetAnchoredPosition(Vec2 position) { Owner().SetAnchoredPosition(position); }
    /// The point in the parent's space that the anchored position is measured from.
    Vec2 AnchorPoint() const;

    /// The lower left corner's offset from the lower left anchor, and the upper right's from the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Fractions of the parent's rectangle, from its lower left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{0, 0};

private:
    Rect ParentRect() const;
};
