#pragma once

#include <gmock/gmock.h>

#include <set>

#include "app/driver/Driver.h"
#include "engine/assets/Registry.h"
#include "engine/base/Json.h"
#include "support/TemporaryFolder.h"

using namespace std::chrono_literals;

/// Plays the real game through the driver, in a data folder of its own. Any fault fails the test.
///
///     TEST_F(ShopPlay, SaysSoWhenTheLinkFails) {
///         UseFixture("shop");
///         BeforeStart([] { Service<StandIns>().Tell("Links", Outcome::Fail); });
///         Launch("ShopOnly");
///         game.Tap("Support");
///         game.Until([&] { return game.SeesText("Sorry"); }, 2s);
///     }
///
/// While the game runs, a test can also reach it as its own code does: `Prefs()`, `FindObjectOfType<T>()` and so on.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    /// Quits the game, so that what goes wrong on quitting counts too.
    void TearDown() override;

    /// Lays tests/fixtures/NAME, which is laid out like assets/, over the shipped assets.
    void UseFixture(std::string_view name);
    /// Adds one asset for this test alone: `AddAsset("scenes/Lone.json", R"({...})")`.
    void AddAsset(const std::filesystem::path& file, std::string_view contents);
    /// The game's registry, to which a test may add components of its own before it launches.
    Registry& Types() { return registry; }
    /// Writes the data folder's settings.json, which a launch reads: the addresses and keys of outside services.
    void UseSettings(const Json& settings);
    /// Adds a step that runs at each launch, before any of the game's code.
    void BeforeStart(std::function<void()> step);
    /// Starts on the named scene, or where a player starts. `game.Relaunch()` starts on the same one.
    void Launch(std::string scene = {});
    /// Starts as an adult who has answered the start-up's questions and is not due a rating prompt, and returns once
    /// the splash has given way to the game scene. `BeforeStart` steps may change those answers. Call it again after
    /// `game.Quit()` for a relaunch.
    void LaunchIntoGame();
    /// Runs frames until the splash is gone, as after `game.Relaunch()`.
    void UntilInGame();
    /// A test that starts in the game scene does so as a player who has played the first run through, in each data
    /// folder that it launches in, unless it calls this before its first launch.
    void PlayFirstRun() { playsFirstRun = true; }

    /// Taps through the lines of a dialogue, half a second apart, until `done`; fails the test after 30 taps.
    void ReadUntil(const std::function<bool()>& done);

    const std::filesystem::path& DataPath() const { return game.options.dataFolder; }

private:
    TemporaryFolder folder;
    Registry registry;
    std::vector<std::function<void()>> startSteps;
    bool playsFirstRun = false;
    /// The data folders launched in so far; each starts past the first run at its first launch.
    std::set<std::filesystem::path> launchedIn;

protected:
    Driver game;
};

/// tests/fixtures/NAME
std::filesystem::path FixtureFolder(std::string_view name);
