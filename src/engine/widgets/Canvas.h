#pragma once

#include <functional>

#include "engine/render/Drawable.h"
#include "engine/widgets/Widget.h"

class Camera;

enum class RenderMode {
    /// Over everything that the camera sees. Its objects' world positions are screen pixels.
    Screen,
    /// Covers the camera's view, and sorts among the sprites.
    Camera,
    /// Stands in the world with the size and scale that it is given.
    World,
};

/// Draws the graphics below it in the order of the tree, as one item of the drawing order.
///
/// On the screen or the camera its rectangle covers the view, in units such that all of 1280 x 720 always fits. Inside
/// another canvas its mode counts for nothing. Disabling it hides all below it while their components run on.
class Canvas final : public Drawable {
public:
    using Visitor = std::function<void(const Graphic&, const WidgetState&)>;

    static void Describe(Schema<Canvas>& s);
    /// Fits every shown canvas to the screen and its camera. The engine calls it.
    static void FitAll();
    /// Screen pixels in one unit of a canvas on the screen or the camera.
    static float ScaleFactor();

    Canvas();

    /// The outermost canvas around it, or itself.
    const Canvas& Root() const;
    bool SortsItself() const { return overrideSorting || &Root() == this; }
    /// Visits the shown graphics that this canvas draws, back to front, as hit tests see them.
    void VisitGraphics(const Visitor& visit) const;

    void OnShown() override;
    void OnHidden() override;
    void Draw(Painter& painter) override;
    bool HasPicture() const override;
    bool IsOverlay() const override { return renderMode == RenderMode::Screen && &Root() == this; }

    RenderMode renderMode = RenderMode::Screen;
    /// The camera to cover; the main one when empty.
    Ref<Camera> worldCamera;
    /// Inside another canvas: takes a place of its own in the drawing order, and escapes the clip masks around it.
    bool overrideSorting = false;

private:
    void Fit();

    bool fitted = false;
};
