#pragma once

/// Which way up the picture is: `Service<ScreenRotation>()`. A full-screen ad may turn a phone's screen and leave it
/// so; a window never turns.
struct ScreenRotation {
    enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

    Orientation orientation = Orientation::LandscapeLeft;
};
