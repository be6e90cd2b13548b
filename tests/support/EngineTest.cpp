/*
 * Runs a bare engine by hand, gathering its log lines and faults through a log sink, and launches
 * it on first use.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "engine/RegisterEngine.h"

namespace fs = std::filesystem;

EngineTest::EngineTest() : clock(*DateTime::Parse("2024-03-01 12:00:00"), TimeSpan()) {
    previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == LogLevel::Fault) faults.emplace_back(line);
    });
    RegisterEngine(registry);
}

EngineTest::~EngineTest() {
    // The engine goes while the sink is still in place, so that faults from its shutdown are
    // counted too.
    engine.reset();
    Log::SetSink(std::move(previousSink));
    EXPECT_THAT(faults, testing::IsEmpty());
}

void EngineTest::WriteAsset(const std::string& file, std::string_view text) const {
    const fs::path path = folder.Path() / "assets" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

Engine& EngineTest::Launch() {
    if (!engine) {
        // Added last, at launch, so it comes after any roots that the test has listed.
        assetRoots.push_back(folder.Path() / "assets");
        engine.emplace(registry, clock, assetRoots, 1).Start();
    }
    return *engine;
}

void EngineTest::LoadScene(std::string_view objects) {
    WriteAsset("scenes/Test.json", fmt::format("{{\"children\": {}}}", objects));
    Launch().LoadedScenes().Load("Test");
    Launch().LoadedScenes().FinishLoads();
}

void EngineTest::Frames(int count) {
    // Each frame advances by the same fixed step, whatever the real time.
    for (int i = 0; i < count; ++i) Launch().RunFrame(kFrameSeconds);
}

Ref<GameObject> EngineTest::At(std::string_view path) {
    return Launch().GetWorld().Root().Find(path);
}
