#pragma once

#include <string>
#include <vector>

#include "engine/audio/VoiceBlender.h"
#include "support/EngineTest.h"

/// An engine with a mixer of the groups "MUSIC" and "SFX", whose output the test can hear.
class SoundTest : public EngineTest {
protected:
    SoundTest();

    /// A silent clip at the path `name`.
    void WriteClip(const std::string& name, double seconds) const;
    /// Runs a frame, and gives what a device would be told to play.
    std::vector<Voice> Listen();
};
