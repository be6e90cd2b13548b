/*
 * Keeps the display's state and passes resolution requests to the window, which collects them with
 * `TakeRequest`.
 */
#include "engine/render/Screen.h"

#include <fmt/format.h>

#include <utility>

namespace {

constexpr int kLongestSide = 8192;

}  // namespace

std::string Screen::ResolutionText() const {
    return fmt::format("{} x {} @ {}Hz", size.width, size.height, refreshRate);
}

void Screen::SetResolution(int width, int height, bool wantFullscreen) {
    SetDisplay({{width, height}, wantFullscreen}, refreshRate);
    // Stores the clamped size: a width of 20000 is requested as 8192. `SetDisplay` alone files no
    // request, so the window's own reports do not trigger another switch.
    request = Mode{size, fullscreen};
}

void Screen::SetDisplay(Mode mode, int hertz) {
    size = {std::clamp(mode.size.width, 1, kLongestSide), std::clamp(mode.size.height, 1, kLongestSide)};
    fullscreen = mode.fullscreen;
    refreshRate = hertz;
}

void Screen::SetSafeInsets(Vec2 leftBottom, Vec2 rightTop) {
    safeInsetMin = leftBottom;
    safeInsetMax = rightTop;
}

std::optional<Screen::Mode> Screen::TakeRequest() {
    // Empties the request, so a switch is carried out once.
    return std::exchange(request, std::nullopt);
}
