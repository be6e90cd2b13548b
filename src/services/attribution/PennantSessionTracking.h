#pragma once

#include "engine/scene/Component.h"

/// Counts each launch once, a frame after it starts, and reports the very first.
class PennantSessionTracking : public Component {
public:
    /// The preference that holds the number of the next launch: 1 until the first has been counted.
    static constexpr std::string_view kTotalSessionsKey = "TotalSessions";

    void OnStart() override { StartRoutine(CountLaunch()); }

private:
    Routine CountLaunch();

    static inline PerApp<bool> initialized;
};
