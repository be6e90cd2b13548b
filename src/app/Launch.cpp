/*
 * Turns launch options into a running engine, and holds the helpers around that: the list of asset
 * folders, a content check and the parsing of a screen size. A launch keeps a fixed order: the
 * engine is built, the data folder opened, the display sized, the caller's preparation run, the
 * engine started, and only then the first scene asked for.
 */
#include "app/Launch.h"

#include "app/Registration.h"
#include "device/DataFolder.h"
#include "device/RegisterDevice.h"
#include "engine/Engine.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "qa/replay/ReadReplayInputs.h"

namespace fs = std::filesystem;

std::vector<fs::path> AssetRoots(const std::vector<fs::path>& overlays) {
    // The derived assets lie beside the program in a build, and beside the assets once installed.
    const fs::path assets = FindAssetsFolder();
    const fs::path generated = ExecutableFolder() / "generated";
    std::vector<fs::path> roots{assets, fs::is_directory(generated) ? generated : assets.parent_path() / "generated"};
    roots.insert(roots.end(), overlays.begin(), overlays.end());
    return roots;
}

std::unique_ptr<Engine> LaunchGame(const Registry& registry, DeviceClock& clock, const LaunchOptions& options,
                                   const std::function<void()>& prepare) {
    auto engine = std::make_unique<Engine>(registry, clock, AssetRoots(options.assetOverlays), options.seed);
    // A generator of its own, so that the game's chance is the same whether or not this is the first launch.
    OpenDataFolder(options.dataFolder, Random(~options.seed));
    // Set before prepare() runs, because callers open their window there and sync it with the
    // screen.
    Service<Screen>().SetDisplay({options.size});
    prepare();
    engine->Start();
    if (!options.macro.empty()) {
        // The handler stays subscribed for every later scene, so this flag makes it act once: the
        // first load turns it from true to false and starts the macro, and later loads find it
        // false. It is shared so that copies of the handler see the same flag.
        auto waiting = std::make_shared<bool>(true);
        Scenes::Get().OnSceneLoaded.Add([waiting, macro = options.macro](const LoadedScene&) {
            if (std::exchange(*waiting, false)) ReadReplayInputs::Instance()->StartReadingFile(macro);
        });
    }
    if (options.scene.empty()) {
        Scenes::Get().Load(0);
    } else {
        Scenes::Get().Load(options.scene);
    }
    return engine;
}

bool CheckContent(const std::vector<fs::path>& overlays, bool listUnused) {
    // Two files with one path are found while the assets are indexed, before the check proper.
    std::vector<std::string> problems;
    // Put in place before the engine is built, since that is when the assets are indexed. Only
    // faults are kept, and each line is copied because it arrives as a view. The sink refers to a
    // local list, so the previous one is put back as soon as the engine stands.
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Fault) problems.emplace_back(line);
    });
    SystemClock clock;
    Engine engine(GameRegistry(), clock, AssetRoots(overlays), 0);
    Log::SetSink(std::move(previous));

    // The engine is never started here, so no scene is loaded for the check.
    const ContentCheck::Result result = ContentCheck::Run(engine.GetAssets());
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    if (listUnused) {
        for (const std::string& name : result.unused) fmt::print("unused: {}\n", name);
    }
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    if (listUnused) {
        fmt::print("Content check: {} problems, {} unused.\n", problems.size(), result.unused.size());
    } else {
        fmt::print("Content check: {} problems.\n", problems.size());
    }
    // Unused assets are counted in the print but do not make the check fail.
    return problems.empty();
}

PixelSize ParseScreenSize(std::string_view text) {
    constexpr int kLongestSide = 8192;
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    // Text that is no number becomes 0 and fails the lower limit below. "1280" alone gives one
    // side that is both front and back, so only the count of sides rejects it. A side of exactly
    // 8192 still passes.
    const PixelSize size{NumberText::ParseInt(sides.front()).value_or(0),
                         NumberText::ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.width, size.height) < 1 ||
        std::max(size.width, size.height) > kLongestSide) {
        throw std::runtime_error(fmt::format("expected a size such as 1280x720, found \"{}\"", text));
    }
    return size;
}
