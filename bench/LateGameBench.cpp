#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/Launch.h"
#include "app/Registration.h"
#include "app/driver/Driver.h"
#include "cheats/game/KNCheats.h"
#include "core/pooling/GOPooler.h"
#include "core/tutorial/TutorialManager.h"
#include "device/Preferences.h"
#include "device/ads/PlaceholderAd.h"
#include "engine/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/TableAvailability.h"
#include "save/SaveManager.h"

namespace {

namespace fs = std::filesystem;
using Moment = std::chrono::steady_clock::time_point;

constexpr double kSecondsToSettle = 20;
constexpr double kSecondsToChange = 5;
constexpr double kSecondsInKitchen = 2;
constexpr int kWarmUpFrames = 10;
constexpr int kTopRating = 5;
constexpr int kFramesMeasured = 3600;
constexpr int kKitchenVisits = 100;
constexpr int kRestaurantChanges = 20;
/// Visits and changes before the memory taken counts as the level that the rest must keep to.
constexpr int kVisitsToWarmUp = 10;
constexpr int kChangesToWarmUp = 2;
/// Hours until the rating prompt may ask on its own.
constexpr int kRatePromptFarOff = 1'000'000;
constexpr std::string_view kOwnsRamenHouse = "13264faf-b17f-485b-9ae7-60e7c38fff53";

double MillisecondsSince(Moment start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A figure of this process from /proc/self/status, in MiB: "VmRSS" for now, "VmHWM" for the peak.
double MemoryMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

/// Starts the peak over from what the process holds now, so that one benchmark's peak is its own.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// As the figures are meant: SDL with no display and no sound card.
void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

/// As a player closes the advert shown now and then between visits, so that the game does not stay paused behind it.
void CloseAdverts(Driver& game) {
    for (const Ref<PlaceholderScreen>& advert : FindObjectsOfType<PlaceholderScreen>()) advert->Close();
    game.Step();
}

fs::path FreshFolder(std::string_view name) {
    static int made = 0;
    const fs::path folder = fs::temp_directory_path() / fmt::format("kelpnook-bench-{}-{}-{}", name, getpid(), ++made);
    fs::remove_all(folder);
    return folder;
}

/// A save far into the game, made once for the process: the first run over, both restaurants owned and at five
/// stars, all furniture, customers, skins and ingredients unlocked, everything repaired, and money to spare.
class LateSave {
public:
    static const LateSave& Get() {
        static const LateSave save;
        return save;
    }

    /// A copy of the save for one run to change as it likes.
    fs::path Copy() const {
        const fs::path copy = FreshFolder("late-copy");
        fs::copy(folder, copy, fs::copy_options::recursive);
        return copy;
    }

    static DriverOptions Options(const fs::path& data) {
        DriverOptions options;
        options.dataFolder = data;
        options.scene = "Game";
        return options;
    }

    ~LateSave() { fs::remove_all(folder); }

private:
    LateSave() {
        Driver game(Options(folder));
        game.options.beforeStart = [] {
            for (const auto& [key, answer] : {std::pair{"PlayerAge", 30},
                                              {"HasShownGDPR", 1},
                                              {"ConsentAnswer", 1},
                                              {"RateManager_ShowPrompAfter", kRatePromptFarOff}}) {
                Prefs().SetInt(key, answer);
            }
            for (const auto& [key, block] : TutorialManager::Blocks())
                TutorialManager::SetState(key, TutorialBlockStateType::Finished, true);
        };
        game.Launch();
        const Ref<KNCheats> cheats = FindObjectOfType<KNCheats>(Include::Inactive);
        if (!cheats) throw std::runtime_error("the game scene has no cheats to make a late save with");
        cheats->SetCurrency();
        cheats->SetRating(kTopRating);
        cheats->UnlockRestaurants();
        cheats->UnlockAndRepairAll();
        game.SetVar(kOwnsRamenHouse, "1");
        game.Wait(1);
        game.Quit();
    }

    const fs::path folder = FreshFolder("late");
};

/// The late save's current restaurant with every seat open and taken, an order showing at each, and a full line at
/// the door.
class FullLateRestaurant {
public:
    FullLateRestaurant() : folder(LateSave::Get().Copy()), game(LateSave::Options(folder)) {
        game.Launch();
        for (const auto& furniture : FindObjectsOfType<TableAvailability>()) {
            if (furniture->PathType() != PathType::Special) furniture->UnlockTable();
        }
        game.Wait(kSecondsToSettle);
        Fill();
    }
    ~FullLateRestaurant() {
        game.Kill();
        fs::remove_all(folder);
    }

    /// Brings customers until no one else fits, and lets them sit down and order.
    void Fill() {
        while (KNGameManager::CustomerManager()->SpawnCustomer()) continue;
        game.Wait(kSecondsToSettle);
        game.TakeLog();
    }

    static double Customers() {
        return static_cast<double>(KNGameManager::CustomerManager()->totalCustomersInScene.size());
    }

    fs::path folder;
    Driver game;
};

/// The median and the 99th percentile of a frame's update, each frame timed on its own over a minute of play.
void UpdateLateFullRestaurant(benchmark::State& state) {
    FullLateRestaurant restaurant;
    std::vector<double> frames;
    frames.reserve(kFramesMeasured);
    for (auto _ : state) {
        const Moment start = std::chrono::steady_clock::now();
        restaurant.game.Step();
        frames.push_back(MillisecondsSince(start));
    }
    std::ranges::sort(frames);
    const auto at = [&](double share) {
        return frames.at(std::min(frames.size() - 1, static_cast<std::size_t>(share * frames.size())));
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = frames.back();
    state.counters["customers"] = FullLateRestaurant::Customers();
}
BENCHMARK(UpdateLateFullRestaurant)->Unit(benchmark::kMillisecond)->Iterations(kFramesMeasured);

void DrawLateFullRestaurant(benchmark::State& state) {
    const FullLateRestaurant restaurant;
    Window window({.size = {1280, 720}, .offscreen = true});
    window.Sync(Service<Screen>());
    const Window::Paint paint = [](Painter& painter) { DrawScene(painter); };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) window.Present(paint);
    for (auto _ : state) window.Present(paint);
    state.counters["customers"] = FullLateRestaurant::Customers();
    state.counters["drawCalls"] = window.Stats().drawCalls;
    state.counters["textureMiB"] = static_cast<double>(window.Stats().textureBytes) / (1 << 20);
}
BENCHMARK(DrawLateFullRestaurant)->Unit(benchmark::kMillisecond);

/// From the call that starts the game, as the app makes it with its window, to the end of the first picture that
/// shows the first scene. The time before `main` is not in it.
void FirstPicture(benchmark::State& state) {
    UseDummyDrivers();
    const Registry& registry = GameRegistry();
    for (auto _ : state) {
        const fs::path folder = FreshFolder("first");
        SystemClock clock;
        std::optional<Window> window;
        const Moment start = std::chrono::steady_clock::now();
        std::unique_ptr<Engine> engine = LaunchGame(registry, clock, {.dataFolder = folder}, [&] {
            window.emplace(WindowOptions{.size = {1280, 720}, .offscreen = true});
            window->Sync(Service<Screen>());
            Service<SceneRenderer>().UseWindow(*window);
        });
        int pictures = 0;
        engine->On(Phase::Draw).Add([&] {
            window->Present([](Painter& painter) { DrawScene(painter); });
            ++pictures;
        });
        // The first scene loads at the end of the first frame, and the second frame's picture shows it.
        while (pictures < 2) engine->RunFrame(1.0 / Driver::kFramesPerSecond);
        state.SetIterationTime(MillisecondsSince(start) / 1000);
        state.PauseTiming();
        engine->Shutdown();
        engine.reset();
        window.reset();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// From the launch to the game scene loaded and started, on the late save.
void LoadGameSceneOnLateSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = LateSave::Get().Copy();
        Driver game(LateSave::Options(folder));
        state.ResumeTiming();
        game.Launch();
        state.PauseTiming();
        game.Kill();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(LoadGameSceneOnLateSave)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Plays `rounds` rounds of `step` in the full late restaurant, and reports the memory taken after the first `warmUp`
/// of them, halfway through the rest and after all of them, and the peak since the full restaurant stood. Flat means
/// that the end is no higher than the level after the warm-up.
void MeasureMemoryOver(benchmark::State& state, int rounds, int warmUp,
                       const std::function<void(FullLateRestaurant&)>& step) {
    UseDummyDrivers();
    FullLateRestaurant restaurant;
    ResetPeakMemory();
    double warm = 0;
    for (auto _ : state) {
        for (int round = 1; round <= rounds; ++round) {
            step(restaurant);
            restaurant.game.TakeLog();
            if (round == warmUp) warm = MemoryMiB("VmRSS");
            if (round == (warmUp + rounds) / 2) state.counters["middle_MiB"] = MemoryMiB("VmRSS");
        }
    }
    state.counters["warm_MiB"] = warm;
    state.counters["end_MiB"] = MemoryMiB("VmRSS");
    state.counters["growth_MiB"] = MemoryMiB("VmRSS") - warm;
    state.counters["peak_MiB"] = MemoryMiB("VmHWM");
}

void MemoryOverKitchenVisits(benchmark::State& state) {
    MeasureMemoryOver(state, kKitchenVisits, kVisitsToWarmUp, [](FullLateRestaurant& restaurant) {
        KNGameManager::Instance()->GoToKitchen();
        restaurant.game.Wait(kSecondsInKitchen);
        KNGameManager::Instance()->BackToRestaurantAfterFocus();
        CloseAdverts(restaurant.game);
        restaurant.game.Wait(kSecondsInKitchen);
        if (KNGameManager::CustomerManager()->totalCustomersInScene.empty()) restaurant.Fill();
    });
}
BENCHMARK(MemoryOverKitchenVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

void MemoryOverRestaurantChanges(benchmark::State& state) {
    MeasureMemoryOver(state, kRestaurantChanges, kChangesToWarmUp, [](FullLateRestaurant& restaurant) {
        const int next = NSceneManager::LastLoadedSceneId() == 1 ? 2 : 1;
        KNGameManager& manager = *KNGameManager::Instance();
        manager.SetCurrentRestaurant(next);
        manager.ResetRestaurantBehaviourOnReload();
        manager.ChangeScene(next);
        restaurant.game.Until(
            [&] { return GOPooler::Instance()->PoolerSet() && NSceneManager::LastLoadedSceneId() == next; }, 30);
        restaurant.game.Wait(kSecondsToChange);
    });
}
BENCHMARK(MemoryOverRestaurantChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
