#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/driver/Driver.h"
#include "app/driver/StartingSave.h"
#include "core/hub/Marrow.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr double kSecondsToSettle = 2;

/// From the tap on table 10 in decoration mode to the end of the first frame of its store, on any opening but the
/// first. A new save's table 10 is broken until the first run mends it, so the game starts past the first run.
void OpenFurnitureStoreAgain(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("kelpnook-bench-store-{}", getpid());
    Driver game;
    game.options.dataFolder = folder;
    game.options.scene = "Game";
    game.options.beforeStart = FinishFirstRun;
    game.Launch();
    game.Wait(kSecondsToSettle);
    KNGameManager::MainHud()->Decoration()->ChangeToEditorView();
    const auto table = FindObjectNamed("Table10(Clone)")->GetComponent<RestaurantDecorationController>();
    const auto open = [&] {
        table->OnPointerClick({});
        game.Step();
    };
    open();
    if (!Marrow::PopUp()->IsPopupEnabled("Menu_Furniture(Clone)")) state.SkipWithError("table 10 opens no store");
    for (auto _ : state) {
        state.PauseTiming();
        Marrow::PopUp()->CloseAll();
        game.Wait(kSecondsToSettle);
        game.TakeLog();
        state.ResumeTiming();
        open();
    }
    game.Kill();
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenFurnitureStoreAgain)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
