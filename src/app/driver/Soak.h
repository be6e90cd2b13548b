#pragma once

#include <filesystem>

#include "app/driver/Driver.h"

/// Plays the game at random through the driver, as a restless player would: taps on what is in sight and anywhere
/// else, drags, the back key, focus and pause changes, the clock moved either way, quits and kills. It watches for
/// faults, a negative balance and a save that will not load, and at the end makes sure a customer can still be served.
struct SoakOptions {
    std::uint64_t seed = 1;
    /// Of play, not counting the clock's jumps.
    double gameHours = 0.05;
    std::filesystem::path dataFolder;
    /// A save to start from, written as variables and preferences (tests/fixtures/soak); empty for a new game.
    std::filesystem::path save;
    /// When set, a picture of the screen at each finding goes there, as finding-N.png.
    std::filesystem::path pictures;
};

struct SoakReport {
    /// Each with the step that met it, so that a seed replays it.
    std::vector<std::string> findings;
    std::int64_t steps = 0;
    double gameHours = 0;
    int launches = 0;
};

SoakReport RunSoak(const SoakOptions& options);
