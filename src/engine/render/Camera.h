#pragma once

#include "engine/scene/Component.h"

/// How the world maps to a picture's pixels.
struct View {
    /// What the screen shows: the main camera's view or, with none, that of a camera with default fields.
    static View Current();

    Vec2 ToScreen(Vec2 world) const { return worldToScreen.Point(world); }
    Vec2 ToWorld(Vec2 screen) const { return worldToScreen.Inverse().Point(screen); }
    bool ShowsLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> (layer & 31) & 1) != 0; }

    /// In pixels.
    Vec2 size;
    Affine worldToScreen;
    int cullingMask = ~0;
    Color background = kBlack;
    bool showsOverlays = true;
};

/// An orthographic camera. It looks at its object's position and turns with it; the object's scale plays no part.
class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 5;
    static constexpr float kLensDistance = 10;

    static void Describe(Schema<Camera>& s);

    /// The camera that the screen shows: of the active, enabled ones with `isMain`, the one of greatest `depth`.
    static Ref<Camera> Main();

    void OnShown() override;

    /// The view of a picture of this many pixels.
    View ViewFor(Vec2 size) const;
    View ScreenView() const;
    Vec2 WorldToScreen(Vec2 world) const { return ScreenView().ToScreen(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return ScreenView().ToWorld(screen); }
    /// The viewport runs from (0, 0) at the lower left of the screen to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    /// What the screen shows of the world.
    Rect WorldBounds() const;
    float Aspect() const;

    /// `orthographicSize` told another way: the vertical angle, in degrees, of a lens ten units from the world.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    /// Half the height of the view, in world units.
    float orthographicSize = kDefaultSize;
    /// A bit for each layer that is drawn.
    int cullingMask = ~0;
    Color backgroundColor = kBlack;
    bool isMain = true;
    int depth = 0;
};

/// The index of a layer in the table "Layers"; -1 when it has no such name.
int LayerNamed(std::string_view name);
