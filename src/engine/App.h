#pragma once

// What game code and services may ask of the running app. Only hosts and tests need the whole of Engine.h.

#include "engine/object/Event.h"

class Random;

/// The moments of the app's life that a service can hook into.
enum class Phase {
    /// First in a frame.
    Input,
    /// After `LateTick`.
    Layout,
    /// After the end-of-frame routines. Nothing that the game relies on may happen here, as the driver draws on demand.
    Draw,
    /// Last in a frame, after scene loads.
    FrameEnd,
    /// On focus loss, pause and quit, once every component has heard of it: first `Save`, then `Flush`.
    Save,
    Flush,
};

namespace App {

Event<>& On(Phase phase);
/// Asks the host to quit once this frame is over.
void Quit();
bool HasFocus();

}  // namespace App

/// The app's one seeded generator, which gives all chance.
Random& Chance();
