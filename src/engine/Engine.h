#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Registry.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

/// One run of the app, from launch to quit. One exists at a time.
///
/// A host makes it, provides the device's services, calls `Start`, loads a scene and then calls `RunFrame` until a quit
/// is asked for. Destroying it without `Shutdown` runs no hook and saves nothing, as when the process is killed.
class Engine {
public:
    /// `registry` and `clock` must outlive the engine. A later asset root overrides an earlier one.
    Engine(const Registry& registry, DeviceClock& clock, const std::vector<std::filesystem::path>& assetRoots,
           std::uint64_t seed);
    ~Engine();

    /// Throws when no app is running.
    static Engine& Current();

    /// Runs what the registry holds for start-up.
    void Start();
    /// Runs one frame that stands for `realSeconds`.
    void RunFrame(double realSeconds);
    /// Each does nothing when the state is already so.
    void SetFocus(bool focus);
    void SetPaused(bool pause);
    /// Sends `OnAppQuit`, destroys the world, saves and flushes.
    void Shutdown();

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    bool HasFocus() const { return focused; }
    bool IsPaused() const { return paused; }

    Event<>& On(Phase phase) { return phases[static_cast<int>(phase)]; }
    FrameClock& Clock() { return clock; }
    Random& Generator() { return random; }
    AssetStore& GetAssets() { return assets; }
    World& GetWorld() { return world; }
    Scenes& LoadedScenes() { return scenes; }
    Scheduler& Routines() { return scheduler; }

private:
    /// Keeps `Current` valid for as long as any member is.
    struct CurrentScope {
        explicit CurrentScope(Engine* engine);
        ~CurrentScope();
    };

    void SaveAndFlush();

    // Members go in reverse: routines first, then the objects they ran on, their assets, and the services under all.
    CurrentScope currentScope{this};
    const Registry& registry;
    FrameClock clock;
    Random random;
    std::array<Event<>, static_cast<int>(Phase::Flush) + 1> phases;
    AppStorage storage;
    AssetStore assets;
    World world;
    Scenes scenes;
    Scheduler scheduler;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};
