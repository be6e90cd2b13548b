#pragma once

#include "engine/scene/RectTransform.h"

class Painter;
class Sprite;

/// What an object of a canvas takes from the objects above it.
struct WidgetState {
    /// The state of one object as hit tests see it, worked out from the top of its tree.
    static WidgetState Of(const GameObject& object);

    /// Lets the shown widgets of `object` change this state, whose `toScreen` must already be that object's.
    void TakeEffectsOf(const GameObject& object);

    Affine toScreen;
    Color tint = kWhite;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// Holds for the one object only.
    const Sprite* spriteOverride = nullptr;
    bool takesTaps = true;
    /// False in a hit test.
    bool drawing = false;
};

/// A component of an object under a `Canvas`. Its fields may be written at any time, as they are read afresh for each
/// picture and each hit test.
class Widget : public Component {
public:
    // Empty for a widget that leaves drawing and hits to those below it as they are.
    /// Changes how this object and those below it are drawn or hit.
    virtual void Affect(WidgetState&) const {}
};

/// A widget that paints its rectangle.
class Graphic : public Widget {
public:
    static void Describe(Schema<Graphic>& s);

    /// The painter's transform is that of the object.
    virtual void Draw(Painter& painter, const WidgetState& state) const = 0;
    /// Whether a tap at this point of the object's own space lands on it, `raycastTarget` aside.
    virtual bool CoversLocal(Vec2 point) const { return LocalRect().Contains(point); }

    /// Empty for an object that is no rectangle.
    Rect LocalRect() const { return Owner().Rectangle() ? Owner().Rectangle()->LocalRect() : Rect(); }

    Color color = kWhite;
    /// Whether its rectangle takes taps, however clear it is.
    bool raycastTarget = true;
};

/// Darkens the whole screen but its own rectangle, and takes every tap that falls outside that rectangle: what it
/// leaves uncovered is all that the player can reach.
class Cutout : public Graphic {
public:
    static void Describe(Schema<Cutout>& s);

    void Draw(Painter& painter, const WidgetState& state) const override;
    bool CoversLocal(Vec2 point) const override { return !LocalRect().Contains(point); }

    float cornerRadius = 24;
    /// How far, in local units, the dark fades in around the hole.
    float feather = 12;
};

/// Hides what lies outside its rectangle, on its object and below, from both eye and pointer.
class ClipMask : public Widget {
public:
    void Affect(WidgetState& state) const override;
};

/// From the space of an object, in a canvas or in the world, to screen pixels.
Affine ToScreen(const GameObject& object);
Vec2 ScreenToLocal(const GameObject& object, Vec2 screenPoint);
Rect ScreenRect(const RectTransform& rect);
