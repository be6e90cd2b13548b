/*
 * Opens an SDL window, or a hidden one for captures, and paints into it. `Parts` owns SDL's video,
 * the window, the GPU device, the batch and the texture cache, which depend on each other in that
 * order. `Present` and `Capture` both go through `Parts::Draw` and differ in target, size and the
 * `still` flag. `Sync` runs before a frame and trades requested and real sizes with `Screen`.
 */
#include "engine/render/Window.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/gpu/Batch.h"
#include "engine/render/gpu/TextureCache.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr PixelSize kSmallestWindow{480, 270};
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void FailToOpen() {
    throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
}

/// Keeps SDL's video running for as long as a window needs it.
class Video {
public:
    // The driver is chosen while SDL's video starts, so the hints must come before
    // `SDL_InitSubSystem`.
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
            // Keeps SDL from catching an interrupt such as Ctrl+C and turning it into a quit
            // event.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Otherwise SDL asks an X11 desktop to suspend its compositor while the window is open.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
        // Done before the result is checked, so the override goes on failure too. Left in place,
        // it would also steer the next window and make `FellBackOnNoDisplay` think that the driver
        // was asked for.
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (result != 0) FailToOpen();
    }
    // SDL counts starts and stops of a subsystem; a copy would stop it once too often.
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // `SDL_GetHint` also sees the environment variable, so someone who picks the dummy driver on
    // purpose is let through.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Needs a live `Video`, as it asks SDL for the current driver. The returned pointer destroys the
// window with its last owner.
std::shared_ptr<SDL_Window> Open(const WindowOptions& options) {
    if (!options.offscreen && FellBackOnNoDisplay()) throw std::runtime_error("cannot open a window: no display");
    Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.width, options.size.height, flags);
    if (!window) FailToOpen();
    // An offscreen window may be as small as the 1 x 1 that `SceneRenderer` asks for.
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
    return {window, SDL_DestroyWindow};
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowOptions& options)
        : video(options.offscreen), window(Open(options)), gpu(window.get(), !options.offscreen) {}

    void Draw(PixelSize size, bool still, const Paint& paint) {
        // The cache and the batch must both know the target's size before painting starts, and
        // `Flush` sends what is still gathered at the end.
        textures->NextFrame(size, still);
        batch.Begin(size);
        Painter painter(batch, *textures);
        paint(painter);
        batch.Flush();
    }

    Vec2 SizeInPoints() const {
        PixelSize size;
        SDL_GetWindowSize(window.get(), &size.width, &size.height);
        return size.ToVec2();
    }
    // 2560 pixels across 1280 points give 2.
    Vec2 PixelsPerPoint() const { return gpu.OutputSize().ToVec2() / SizeInPoints(); }
    bool Has(SDL_WindowFlags flag) const { return (SDL_GetWindowFlags(window.get()) & flag) != 0; }

    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse, so the textures go before the device and the window before SDL's video
    // stops.
    Video video;
    std::shared_ptr<SDL_Window> window;
    Gpu gpu;
    Batch batch{gpu};
    // Optional so that `DropTextures` can rebuild it in place on the same device.
    std::optional<TextureCache> textures{std::in_place, gpu};
};

Window::Window(const WindowOptions& options) {
#ifdef __SANITIZE_ADDRESS__
    // SDL and the OpenGL driver never free a few of the blocks that they take to start and to draw a first shape.
    const __lsan::ScopedDisabler notOurLeaks;
#endif
    parts = std::make_unique<Parts>(options);
    // A device that cannot draw fails here rather than in the middle of the game.
    Capture({1, 1}, [](Painter& painter) { painter.FillRect(painter.Viewport(), kBlack); });
    // The app starts with a new cache, not the one used for the trial frame.
    DropTextures();
}

Window::~Window() = default;

void Window::Sync(Screen& screen) {
    SDL_Window* window = parts->window.get();
    if (const std::optional<Screen::Mode> request = screen.TakeRequest()) {
        // Requests are in pixels but SDL sizes windows in points: at 2 pixels per point, 2560 x
        // 1440 becomes 1280 x 720.
        const Vec2 points = request->size.ToVec2() / parts->PixelsPerPoint();
        SDL_SetWindowFullscreen(window, request->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        SDL_SetWindowSize(window, RoundToInt(points.x), RoundToInt(points.y));
    }
    // Zeroed, so if SDL cannot tell the mode the refresh rate stays 0 and the usual 60 is
    // reported.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // Reports what the window really got, which may differ from the request. The desktop
    // fullscreen flag contains the `SDL_WINDOW_FULLSCREEN` bit, so this test covers it.
    screen.SetDisplay({parts->gpu.OutputSize(), parts->Has(SDL_WINDOW_FULLSCREEN)},
                      mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

bool Window::IsMinimized() const {
    return parts->Has(SDL_WINDOW_MINIMIZED);
}

Vec2 Window::SizeInPoints() const {
    return parts->SizeInPoints();
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the icon's pixels, and the cast is there because SDL takes a mutable
    // pointer. `SDL_SetWindowIcon` makes its own copy, so the surface can be freed at once, which
    // leaves the pixels to `icon`.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Rows().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(parts->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::DropTextures() {
    parts->textures.emplace(parts->gpu);
}

void Window::Present(const Paint& paint) {
    // The output size is read anew for each frame, so a resized window is painted at its new size.
    parts->gpu.DrawToWindow([&] { parts->Draw(parts->gpu.OutputSize(), false, paint); });
}

bool Window::WaitsForDisplay() const {
    return parts->gpu.WaitsForDisplay();
}

Bitmap Window::Capture(PixelSize size, const Paint& paint) {
    // The size is independent of the window's, which is why a 1 x 1 window can capture a full
    // scene.
    return parts->gpu.DrawToBitmap(size, [&] { parts->Draw(size, true, paint); });
}

DrawStats Window::Stats() const {
    return {parts->batch.DrawCalls(), parts->batch.Triangles(), parts->textures->RasterisedThisFrame(),
            parts->textures->Bytes()};
}
