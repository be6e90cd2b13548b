/*
 * Runs the app's life: start-up, frames, focus and pause changes, and shutdown. `RunFrame` fixes
 * the order in which components, routines and phase handlers get their turn, and the free
 * functions at the end pass calls on to the one running engine.
 */
#include "engine/Engine.h"

#include <stdexcept>

namespace {

Engine* current = nullptr;

}  // namespace

Engine::CurrentScope::CurrentScope(Engine* engine) {
    // Throwing here leaves `current` on the engine already running, because the destructor of a
    // scope that was never completed does not run.
    if (current) throw std::logic_error("an app is already running");
    current = engine;
}

Engine::CurrentScope::~CurrentScope() {
    current = nullptr;
}

Engine::Engine(const Registry& registry, DeviceClock& clock, const std::vector<std::filesystem::path>& assetRoots,
               std::uint64_t seed)
    : registry(registry), clock{clock}, random(seed), assets(registry, assetRoots) {}

Engine::~Engine() = default;

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no app is running");
    return *current;
}

void Engine::Start() {
    for (const auto& step : registry.StartupSteps()) RunGuarded("start-up", step);
}

void Engine::RunFrame(double realSeconds) {
    clock.Advance(realSeconds);
    On(Phase::Input).Raise();
    // Runs zero or more times a frame. With nothing owed before, a frame of 0.05 seconds at scale
    // 1 takes two steps and carries about 0.01 over.
    while (clock.TakeFixedStep()) {
        world.Run(Hook::FixedTick);
        scheduler.Resume(Scheduler::Moment::FixedStep);
    }
    world.StartPending();
    world.Run(Hook::Tick);
    scheduler.Resume(Scheduler::Moment::Update);
    // What the handlers and routines have made starts now, so that it is never drawn as it was before `OnStart`.
    world.StartPending();
    world.Run(Hook::AnimationTick);
    world.Run(Hook::LateTick);
    On(Phase::Layout).Raise();
    scheduler.Resume(Scheduler::Moment::EndOfFrame);
    On(Phase::Draw).Raise();

    // A scene whose load finishes here gets its first `Tick` in the next frame. Routines are swept
    // before destroyed objects are freed, the same order in which the members are torn down.
    scenes.FinishLoads();
    scheduler.Sweep();
    world.FreeDestroyed();
    On(Phase::FrameEnd).Raise();
}

void Engine::SetFocus(bool focus) {
    if (std::exchange(focused, focus) == focus) return;
    world.SendFocus(focus);
    if (!focus) SaveAndFlush();
}

void Engine::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    world.SendPause(pause);
    if (pause) SaveAndFlush();
}

void Engine::Shutdown() {
    world.SendQuit();
    world.Root().DestroyChildren();
    // Comes after `DestroyChildren`, so `Save` handlers must not count on scene objects still
    // being there.
    SaveAndFlush();
}

void Engine::SaveAndFlush() {
    On(Phase::Save).Raise();
    On(Phase::Flush).Raise();
}

Event<>& App::On(Phase phase) {
    return Engine::Current().On(phase);
}
void App::Quit() {
    Engine::Current().RequestQuit();
}
bool App::HasFocus() {
    return Engine::Current().HasFocus();
}
Random& Chance() {
    return Engine::Current().Generator();
}
AssetStore& Assets() {
    return Engine::Current().GetAssets();
}
