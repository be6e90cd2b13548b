#pragma once

#include "engine/scene/Component.h"

#include <optional>

class Painter;

/// From back to front.
enum class SortingLayer { Background, Default, Foreground, UI, OverUI };

/// Something with a place in the drawing order: by layer, then order, then height if asked, then the order of the tree.
class Sorted : public Component {
public:
    static void Describe(Schema<Sorted>& s);

    /// An unknown name means the default layer.
    void SetSortingLayerName(std::string_view name);

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Among its equals in layer and order, it is drawn over those that stand higher up or do not sort this way.
    bool sortByY = false;
};

/// Everything drawn on this object and below it is sorted among itself, and takes this one place in the order.
class SortingGroup final : public Sorted {};

/// A component that paints. It needs no registering: the renderer walks the tree, so fields may be written directly.
class Drawable : public Sorted {
public:
    /// The painter's transform is that of the object, and may be changed. The tree must not be changed.
    /// It is called only for frames that someone sees, so no game logic belongs here.
    virtual void Draw(Painter& painter) = 0;
    /// What it covers in its object's space. With no answer it is never culled.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// False keeps it out of the order: it has nothing to show, or another drawable paints it.
    virtual bool HasPicture() const { return true; }
    /// For an overlay, and for everything below it, world coordinates are screen pixels. Overlays are drawn after all
    /// that the camera sees, whatever its mask.
    virtual bool IsOverlay() const { return false; }
};
