#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

/// Art and canvases are laid out for a screen of this size.
inline constexpr Vec2 kReferenceScreen{1280, 720};
/// Reference pixels in one unit of the world.
inline constexpr float kPixelsPerUnit = 72;

/// What the game knows of the display: `Service<Screen>()`. Sizes are in real pixels, origin lower left.
/// It needs no window; where there is one, `Window::Sync` keeps the two in step.
class Screen {
public:
    struct Mode {
        PixelSize size;
        bool fullscreen = false;
    };

    int Width() const { return size.width; }
    int Height() const { return size.height; }
    Vec2 Size() const { return size.ToVec2(); }
    PixelSize SizeInPixels() const { return size; }
    Rect Bounds() const { return {{0, 0}, Size()}; }
    float Aspect() const { return Size().x / Size().y; }
    /// The part that no notch or rounded corner covers.
    Rect SafeArea() const { return {safeInsetMin, Size() - safeInsetMin - safeInsetMax}; }
    int RefreshRate() const { return refreshRate; }
    bool IsFullscreen() const { return fullscreen; }
    /// "1280 x 720 @ 60Hz"
    std::string ResolutionText() const;

    /// The frames a second that the window's loop aims for; 0 or less means the display's refresh rate.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// Takes effect at once. A window follows before its next frame, and may settle on another size.
    void SetResolution(int width, int height, bool wantFullscreen);

    /// For the window and the driver, which say what the display is really like.
    void SetDisplay(Mode mode, int hertz = 60);
    void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop);
    /// The last `SetResolution` since the previous call.
    std::optional<Mode> TakeRequest();

private:
    PixelSize size{1280, 720};
    bool fullscreen = false;
    int refreshRate = 60;
    int targetFrameRate = 60;
    Vec2 safeInsetMin{0, 0};
    Vec2 safeInsetMax{0, 0};
    std::optional<Mode> request;
};
