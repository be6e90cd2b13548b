#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

class Painter;
class Screen;

struct WindowOptions {
    std::string title;
    /// In the desktop's points; a HiDPI display gives more pixels.
    PixelSize size{1280, 720};
    bool fullscreen = false;
    /// Shows nothing and needs no display.
    bool offscreen = false;
};

/// What the last picture cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Sprites and glyphs that had to be rasterised for it.
    int rasterised = 0;
    std::size_t textureBytes = 0;
};

/// The resizable window, with the textures that are drawn into it. Its events are read from SDL by the app's loop.
class Window {
public:
    using Paint = std::function<void(Painter&)>;

    /// Throws `std::runtime_error` when no window can be opened.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Carries out a resolution switch that `screen` asks for, then tells it the real size and refresh rate.
    /// Call before each frame.
    void Sync(Screen& screen);
    bool IsMinimized() const;
    /// In the units of a mouse event's coordinates.
    Vec2 SizeInPoints() const;
    void SetIcon(const Bitmap& icon);
    /// Call when SDL reports that the render device was reset.
    void DropTextures();

    /// Paints a frame and shows it. It does not wait for the display unless `WaitsForDisplay`.
    void Present(const Paint& paint);
    bool WaitsForDisplay() const;
    /// Paints a picture of any size without showing it, with everything rasterised at its final sharpness.
    Bitmap Capture(PixelSize size, const Paint& paint);
    DrawStats Stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
