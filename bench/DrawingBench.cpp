/*
 * Times three pieces of drawing work: painting 500 sprites at four screen heights, working out
 * their draw order alone, and laying out one line of marked-up text. The two sprite benchmarks
 * share a field built on an engine that has only the engine's own types registered, so no game
 * code takes part.
 */
#include "device/DataFolder.h"
#include "engine/Engine.h"
#include "engine/RegisterEngine.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kWarmUpFrames = 10;

/// A screen full of 500 of the game's own sprites, as many different ones as there are.
class SpriteField {
public:
    SpriteField() {
        std::vector<Ref<Sprite>> sprites;
        for (const char* folder : {"food", "icons", "characters", "furniture"}) {
            std::ranges::copy(Assets().LoadAll<Sprite>(folder), std::back_inserter(sprites));
        }
        for (int i = 0; i < kColumns * kRows; ++i) {
            const Ref<GameObject> object = GameObject::Create("Sprite");
            // Spreads the grid over 16 by 9 units around the origin. Sprite 0 lands at (-8, -4.5),
            // and sprite 499, in column 24 and row 19, at (7.36, 4.05).
            object->SetLocalPosition((Vec2(i % kColumns, i / kColumns) / Vec2(kColumns, kRows) - 0.5f) * Vec2(16, 9));
            const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
            // Steps through the list by sevens and wraps at its end, so neighbours come from
            // different places in it: sprites 0, 1 and 2 take entries 0, 7 and 14.
            renderer->sprite = sprites.at(static_cast<std::size_t>(i) * 7 % sprites.size());
            // As 25 columns divide evenly by 5, a whole column shares one order: column 7 has
            // order 2 in every row.
            renderer->sortingOrder = i % 5;
        }
    }

private:
    static Registry EngineTypes() {
        Registry types;
        RegisterEngine(types);
        return types;
    }

    // The engine is built from the registry and the clock, so both must be declared before it. All
    // three stand before the constructor's body loads sprites and creates objects.
    Registry registry = EngineTypes();
    VirtualClock clock{{}, {}};
    Engine engine{registry, clock, {FindAssetsFolder()}, 1};
};

/// The argument is the screen's height. With no graphics card the time is that of OpenGL in software.
void Draw500Sprites(benchmark::State& state) {
    const SpriteField field;
    const int height = static_cast<int>(state.range(0));
    // Whole-number arithmetic gives exact 16:9 widths for the heights used: 720 makes 1280, and
    // 2160 makes 3840.
    Window window({.size = {height * 16 / 9, height}, .offscreen = true});
    window.Sync(Service<Screen>());
    const Window::Paint paint = [](Painter& painter) { DrawScene(painter); };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) window.Present(paint);
    for (auto _ : state) window.Present(paint);

    state.counters["sprites"] = static_cast<double>(DrawOrder().size());
    state.counters["drawCalls"] = window.Stats().drawCalls;
    state.counters["rasterised"] = window.Stats().rasterised;
    // The shift drops the fraction, so 1.9 MiB shows as 1.
    state.counters["textureMB"] = static_cast<double>(window.Stats().textureBytes >> 20);
}
BENCHMARK(Draw500Sprites)->Arg(720)->Arg(1080)->Arg(1440)->Arg(2160)->Unit(benchmark::kMillisecond);

void Order500Sprites(benchmark::State& state) {
    const SpriteField field;
    for (auto _ : state) benchmark::DoNotOptimize(DrawOrder());
}
BENCHMARK(Order500Sprites)->Unit(benchmark::kMicrosecond);

void LayOutALineOfDialogue(benchmark::State& state) {
    for (auto _ : state) {
        // A new layout on every pass, so that nothing held in the last one can shorten the work.
        TextLayout layout;
        layout.Set(
            "The tide is in, the rice is warm, and <color=coral>table three</color> has been waiting since noon.",
            {.fit = true}, {420, 70});
        benchmark::DoNotOptimize(layout.Bounds());
    }
}
BENCHMARK(LayOutALineOfDialogue)->Unit(benchmark::kMicrosecond);

}  // namespace
