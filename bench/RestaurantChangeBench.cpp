#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/driver/Driver.h"
#include "core/pooling/GOPooler.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"

namespace {

constexpr double kSecondsToSettle = 5;
constexpr std::string_view kOwnsRamenHouse = "13264faf-b17f-485b-9ae7-60e7c38fff53";

/// From the call that empties one restaurant, as the map does under its curtain, to the end of the frame in which the
/// other one stands and its pools are filled. Each iteration goes the other way.
void ChangeRestaurant(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("kelpnook-bench-change-{}", getpid());
    Driver game;
    game.options.dataFolder = folder;
    game.options.scene = "Game";
    game.Launch();
    game.SetVar(kOwnsRamenHouse, "1");
    game.Wait(kSecondsToSettle);
    int frames = 0;
    for (auto _ : state) {
        const int next = NSceneManager::LastLoadedSceneId() == 1 ? 2 : 1;
        KNGameManager& manager = *KNGameManager::Instance();
        manager.SetCurrentRestaurant(next);
        manager.ResetRestaurantBehaviourOnReload();
        manager.ChangeScene(next);
        do {
            game.Step();
            ++frames;
        } while (!GOPooler::Instance()->PoolerSet() || NSceneManager::LastLoadedSceneId() != next);
        state.PauseTiming();
        game.Wait(kSecondsToSettle);
        game.TakeLog();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    game.Kill();
    std::filesystem::remove_all(folder);
}
BENCHMARK(ChangeRestaurant)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
