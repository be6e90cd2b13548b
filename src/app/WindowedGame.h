#pragma once

#include "app/Launch.h"

/// Plays the game in a window, with sound, until it quits, the window is closed or the process is told to stop.
/// Throws `std::runtime_error`, with a message for the player, when it cannot start.
void PlayInWindow(const LaunchOptions& options, bool fullscreen);
