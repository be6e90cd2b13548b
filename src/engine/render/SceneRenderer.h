#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"

#include <memory>

class Painter;
class Window;

/// Paints the background and everything in `DrawOrder`. A window shows a frame with
/// `window.Present([](Painter& painter) { DrawScene(painter); })`.
void DrawScene(Painter& painter, const View& view = View::Current());

/// Reads the screen back: `Service<SceneRenderer>().Capture()`. The scene is drawn afresh, as it stands at the call.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Lends a window, which must outlive the app. Without one, the first capture opens one off the screen.
    void UseWindow(Window& lent) { window = &lent; }

    Bitmap Capture(const View& view = View::Current());

private:
    Window* window = nullptr;
    std::unique_ptr<Window> ownWindow;
};
