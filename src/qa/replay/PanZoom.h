#pragma once

#include "engine/scene/Component.h"

/// Two fingers moving apart zoom the main camera in, and moving together zoom it out: a replay's fingers while one
/// runs, else the player's.
class PanZoom : public Component {
public:
    static void Describe(Schema<PanZoom>& s);

    void Tick() override;
    /// Takes `increment` off the camera's orthographic size, within the bounds.
    void Zoom(float increment);

    float zoomOutMin = 1;
    float zoomOutMax = 8;
};
