/*
 * Sets an orthographic camera's size and height from the screen's aspect ratio. `Tick` compares
 * the ratio with the one last fitted and calls `Fit` when it differs.
 */
#include "ui/camera/CameraBounds.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void CameraBounds::Describe(Schema<CameraBounds>& s) {
    s.Field("shortPositionY", &CameraBounds::shortPositionY);
    s.Field("shortOrthoSize", &CameraBounds::shortOrthoSize);
    s.Field("longPositionY", &CameraBounds::longPositionY);
    s.Field("longOrthoSize", &CameraBounds::longOrthoSize);
    s.Field("maxRatioBase", &CameraBounds::maxRatioBase);
    s.Field("minRatioBase", &CameraBounds::minRatioBase);
    s.Field("alwaysInView", &CameraBounds::alwaysInView);
}

void CameraBounds::Tick() {
    if (Service<Screen>().Aspect() != fittedRatio) Fit();
}

void CameraBounds::Fit() {
    fittedRatio = Service<Screen>().Aspect();
    // This is 0 at `maxRatioBase` and 1 at `minRatioBase`, which must differ. With the defaults, a
    // 16:9 screen gives about 0.42. Ratios outside the two extend the line, as nothing is clamped.
    const float shortness = (maxRatioBase - fittedRatio) / (maxRatioBase - minRatioBase);
    // Orthographic size is half the view's height, hence the 2. An area 1920 by 1080 at a ratio of
    // 1.5 needs 1280 pixels of height to fit its width, so 1280 wins over 1080.
    const float leastSize = std::max(alwaysInView.y, alwaysInView.x / fittedRatio) / kPixelsPerUnit / 2;
    const float size = LerpUnclamped(longOrthoSize, shortOrthoSize, shortness);
    GetComponent<Camera>()->orthographicSize = std::max(size, leastSize);
    Owner().SetPosition({Owner().Position().x, LerpUnclamped(longPositionY, shortPositionY, shortness)});
}
