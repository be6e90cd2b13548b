/*
 * Times a frame of a crowded restaurant in three ways: updating it, drawing it, and going back
 * into the kitchen from it. One fixture launches the game on a data folder of its own, fills the
 * room and cleans up afterwards, so that work stays outside the timed loops. The drawing loop
 * never steps the game, so it paints the same standing scene over and over. The kitchen loop
 * changes the scene, so it fills the room again with the timer paused.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/driver/Driver.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "kitchen/orders/OrdersManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/seats/TableAvailability.h"

namespace {

constexpr double kSecondsToSettle = 20;
constexpr int kWarmUpFrames = 10;

/// Restaurant 1 with every seat open and taken, an order showing at each, and a full line at the door.
class FullDiningRoom {
public:
    FullDiningRoom() {
        game.options.dataFolder = folder;
        game.options.scene = "Game";
        game.Launch();
        for (const auto& furniture : FindObjectsOfType<TableAvailability>()) {
            if (furniture->PathType() != PathType::Special) furniture->UnlockTable();
        }
        // The unlocked tables get time to settle before anyone is brought in. The second wait lets
        // the customers walk to their seats and order.
        game.Wait(kSecondsToSettle);
        while (KNGameManager::CustomerManager()->SpawnCustomer()) continue;
        game.Wait(kSecondsToSettle);
    }
    ~FullDiningRoom() {
        // The game ends before its data folder is removed. Each fixture in this process uses the
        // same path, so a folder left behind would become the next one's save.
        game.Kill();
        std::filesystem::remove_all(folder);
    }

    static double Customers() {
        return static_cast<double>(KNGameManager::CustomerManager()->totalCustomersInScene.size());
    }

    Driver game;

private:
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("kelpnook-bench-room-{}", getpid());
};

void UpdateFullDiningRoom(benchmark::State& state) {
    FullDiningRoom room;
    for (auto _ : state) room.game.Step();
    // Read once after the loop, so this is the number at the end of the run and not an average.
    state.counters["customers"] = room.Customers();
}
BENCHMARK(UpdateFullDiningRoom)->Unit(benchmark::kMillisecond);

void DrawFullDiningRoom(benchmark::State& state) {
    const FullDiningRoom room;
    Window window({.size = {1280, 720}, .offscreen = true});
    window.Sync(Service<Screen>());
    const Window::Paint paint = [](Painter& painter) { DrawScene(painter); };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) window.Present(paint);
    for (auto _ : state) window.Present(paint);
    state.counters["customers"] = room.Customers();
    state.counters["drawCalls"] = window.Stats().drawCalls;
}
BENCHMARK(DrawFullDiningRoom)->Unit(benchmark::kMillisecond);

/// From the call that opens the kitchen to the end of its first frame's update, on any visit but the first.
void OpenKitchenAgain(benchmark::State& state) {
    FullDiningRoom room;
    const auto open = [&] {
        KNGameManager::Instance()->GoToKitchen();
        room.game.Step();
    };
    // The first opening is made before the loop, so that its one-time costs stay out of the
    // figure.
    open();
    for (auto _ : state) {
        state.PauseTiming();
        KNGameManager::Instance()->BackToRestaurantAfterFocus();
        room.game.Step();
        KNGameManager::CustomerManager()->ResetSittingCustomers();
        while (KNGameManager::CustomerManager()->SpawnCustomer()) continue;
        room.game.Wait(kSecondsToSettle);
        room.game.TakeLog();
        state.ResumeTiming();
        open();
    }
    state.counters["orders"] = static_cast<double>(KNGameManager::OrdersManager()->CustomerOrders().size());
}
BENCHMARK(OpenKitchenAgain)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
