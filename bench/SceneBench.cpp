/*
 * Times a frame over a crowd of animated objects, and the copying of a smaller crowd, with the
 * engine's types alone. Each benchmark builds its own crowd under one holder, which lets a single
 * Instantiate() copy the whole tree.
 */
#include <benchmark/benchmark.h>

#include "app/Launch.h"
#include "device/DataFolder.h"
#include "engine/Engine.h"
#include "engine/RegisterEngine.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// The engine with no game, and one object that holds animated walkers of twenty objects each.
class Crowd {
public:
    explicit Crowd(int walkers) {
        RegisterEngine(registry);
        // Built here and not as a plain member, because the registry must be filled first.
        engine.emplace(registry, clock, AssetRoots({FindAssetsFolder().parent_path() / "bench/assets"}), 1);
        engine->Start();
        holder = GameObject::Create("Crowd");
        for (int i = 0; i < walkers; ++i) Instantiate(Assets().Require<GameObject>("Bench/Walker"), holder);
        // One frame runs untimed, so the walkers' first frame is not measured.
        RunFrame();
    }

    void RunFrame() { engine->RunFrame(kFrameSeconds); }

    Ref<GameObject> holder;

private:
    Registry registry;
    VirtualClock clock{{}, {}};
    std::optional<Engine> engine;
};

void Update2000ObjectsWith100Animated(benchmark::State& state) {
    Crowd crowd(100);
    for (auto _ : state) crowd.RunFrame();
}
BENCHMARK(Update2000ObjectsWith100Animated)->Unit(benchmark::kMicrosecond);

void Copy200Objects(benchmark::State& state) {
    Crowd crowd(10);
    for (auto _ : state) {
        const Ref<GameObject> copy = Instantiate(crowd.holder);
        state.PauseTiming();
        // Without this each pass would leave another 200 objects behind and slow the frames that
        // follow.
        Destroy(copy);
        crowd.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(Copy200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
