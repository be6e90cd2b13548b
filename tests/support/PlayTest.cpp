/*
 * Sets up the driver with a temporary data folder, the test's own assets and its own copy of the
 * registry, then launches the game and checks for faults at the end. The start steps are kept in a
 * list and run by the driver's hook at each launch, so they must be added before it. The first
 * launch in a data folder also finishes the first run, unless the test asked to play it.
 */
#include "support/PlayTest.h"

#include "app/Registration.h"
#include "app/driver/StartingSave.h"
#include "core/hub/Marrow.h"
#include "core/startup/SplashScreenController.h"
#include "device/DataFolder.h"
#include "device/Preferences.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLinesShownOnFailure = 30;

/// Where a tap moves a dialogue on: the middle of its panel, clear of its buttons.
constexpr Vec2 kOnTheDialog{640, 40};
constexpr int kMostTapsToRead = 30;

/// Hours until the rating prompt may ask on its own, for plays that jump days ahead.
constexpr int kRatePromptFarOff = 1'000'000;

void AnswerAsReturningAdult() {
    for (const auto& [key, answer] : {std::pair{"PlayerAge", 30},
                                      {"HasShownGDPR", 1},
                                      {"ConsentAnswer", 1},
                                      {"RateManager_ShowPrompAfter", kRatePromptFarOff}}) {
        // Only missing answers are filled in, so a relaunch keeps what the game or the test has
        // stored since.
        if (!Prefs().HasKey(key)) Prefs().SetInt(key, answer);
    }
}

}  // namespace

fs::path FixtureFolder(std::string_view name) {
    const fs::path fixture = FindAssetsFolder().parent_path() / "tests/fixtures" / name;
    if (!fs::is_directory(fixture)) throw std::runtime_error("there is no fixture " + fixture.string());
    return fixture;
}

PlayTest::PlayTest() : registry(GameRegistry()) {
    game.options.dataFolder = folder.Path() / "data";
    game.options.assetOverlays = {folder.Path() / "assets"};
    game.options.registry = &registry;
    game.options.beforeStart = [this] {
        for (const auto& step : startSteps) step();
        const bool startsInTheGame = game.options.scene.empty() || game.options.scene == "Game";
        // The insertion succeeds only the first time for a folder, so a relaunch does not finish
        // the first run again.
        if (launchedIn.insert(DataPath()).second && !playsFirstRun && startsInTheGame) FinishFirstRun();
    };
}

void PlayTest::TearDown() {
    // Quitting comes before the faults are read, so those from the shutdown are among them.
    if (game.IsRunning()) game.Quit();
    for (const std::string& fault : game.Faults()) ADD_FAILURE() << "fault: " << fault;
    if (!HasFailure()) return;
    const std::vector<std::string> lines = game.TakeLog();
    const auto last = std::span(lines).last(std::min(lines.size(), kLinesShownOnFailure));
    fmt::print("The log ended:\n  {}\n", Strings::Join(last, "\n  "));
}

// With one overlay, the test's folder, the fixture goes in before it.
void PlayTest::UseFixture(std::string_view name) {
    // The test's own assets stay on top.
    game.options.assetOverlays.insert(game.options.assetOverlays.end() - 1, FixtureFolder(name));
}

void PlayTest::AddAsset(const fs::path& file, std::string_view contents) {
    folder.Write("assets" / file, contents);
}

void PlayTest::UseSettings(const Json& settings) {
    fs::create_directories(DataPath());
    const std::error_code error = WriteFileAtomically(DataPath() / "settings.json", settings.Dump());
    ASSERT_FALSE(error) << "settings.json: " << error.message();
}

void PlayTest::ReadUntil(const std::function<bool()>& done) {
    for (int taps = 0; taps < kMostTapsToRead; ++taps) {
        // Waits before it looks, so each line has time to appear. Thirty rounds make about 15
        // seconds.
        game.Wait(0.5);
        if (done()) return;
        game.Tap(kOnTheDialog);
    }
    FAIL() << "the dialogue never got there";
}

void PlayTest::BeforeStart(std::function<void()> step) {
    startSteps.push_back(std::move(step));
}

void PlayTest::Launch(std::string scene) {
    game.options.scene = std::move(scene);
    game.Launch();
}

void PlayTest::LaunchIntoGame() {
    // Put in front, so that the test's own steps run later and can change the answers.
    startSteps.insert(startSteps.begin(), AnswerAsReturningAdult);
    Launch();
    UntilInGame();
}

void PlayTest::UntilInGame() {
    game.Until([] { return Marrow::Instance() && !FindObjectOfType<SplashScreenController>(); });
}
