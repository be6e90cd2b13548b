#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TemporaryFolder.h"

/// A bare engine on virtual time, with no game, no device and only the content that the test writes.
/// A fault that the test does not take fails it.
///
/// The engine starts when a helper first needs it, so register types and write assets before that.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// `file` is relative to the asset root: "templates/Door.json".
    void WriteAsset(const std::string& file, std::string_view text) const;
    Engine& Launch();
    /// Loads a scene whose top objects are the JSON list `objects`. They are created, but not yet started.
    void LoadScene(std::string_view objects);
    void Frames(int count = 1);
    void Wait(double seconds) { Frames(RoundToInt(seconds / kFrameSeconds)); }
    /// The object, active or not, at a path of names from the top of the world.
    Ref<GameObject> At(std::string_view path);
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    /// Holds the engine's own types to begin with.
    Registry registry;
    /// Roots under the test's own, such as the shipped "assets".
    std::vector<std::filesystem::path> assetRoots;
    VirtualClock clock;
    /// Every line logged, of any level.
    std::vector<std::string> logLines;

private:
    TemporaryFolder folder;
    std::vector<std::string> faults;
    Log::Sink previousSink;
    std::optional<Engine> engine;
};
