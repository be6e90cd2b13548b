/*
 * Paints a view from back to front: background, drawables under their masks, then debug lines.
 * `Capture` runs the same `DrawScene` inside a window, opening a hidden one if none was lent.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/DebugLines.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Window.h"

void DrawScene(Painter& painter, const View& view) {
    painter.SetTransform({});
    painter.FillRect(painter.Viewport(), view.background);
    for (const DrawItem& item : DrawOrder(view)) {
        painter.SetWorldTransform(item.isOverlay ? Affine{} : view.worldToScreen);
        for (const SpriteMask* mask : item.masks) {
            // A mask's shape is in its own object's space, so the transform must be set before the
            // clip is pushed.
            painter.SetTransform(painter.WorldTransform() * mask->Owner().WorldMatrix());
            painter.PushClip(mask->Shape());
        }
        // Comes after the masks, which have overwritten the transform.
        painter.SetTransform(item.toScreen);
        RunGuarded("drawing", [&] { item.drawable->Draw(painter); });
        // Also clears clips that the drawable itself left pushed, so they cannot reach the next
        // item.
        painter.PopAllClips();
    }
    if (DebugLines* debugLines = FindService<DebugLines>()) debugLines->Draw(painter, view.worldToScreen);
}

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() = default;

Bitmap SceneRenderer::Capture(const View& view) {
    if (!window) {
        ownWindow = std::make_unique<Window>(WindowOptions{.size = {1, 1}, .offscreen = true});
        window = ownWindow.get();
    }
    const PixelSize size{RoundToInt(view.size.x), RoundToInt(view.size.y)};
    return window->Capture(size, [&](Painter& painter) { DrawScene(painter, view); });
}
