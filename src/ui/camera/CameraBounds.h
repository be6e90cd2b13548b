#pragma once

#include "engine/scene/Component.h"

/// Frames the camera for the screen's shape, and again whenever the window takes another one. Its size and height
/// follow the line through a preset for long screens and one for short ones.
class CameraBounds : public Component {
public:
    static void Describe(Schema<CameraBounds>& s);

    void OnCreate() override { Fit(); }
    void Tick() override;

private:
    void Fit();

    float shortPositionY = 0;
    float shortOrthoSize = 0;
    float longPositionY = 0;
    float longOrthoSize = 0;
    /// The widths, per unit of height, at which the long and the short preset hold.
    float maxRatioBase = 2.1f;
    float minRatioBase = 4.0f / 3;
    /// In reference pixels: an area that stays in view wherever the line would crop it.
    Vec2 alwaysInView{0, 0};
    float fittedRatio = 0;
};
