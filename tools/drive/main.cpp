// The driver's shell: a command a line in, a JSON line out. See docs/driver.md.

#include <CLI/CLI.hpp>

#include "app/driver/Driver.h"
#include "app/driver/Protocol.h"
#include "app/driver/StartingSave.h"
#include "device/DeviceFacts.h"
#include "engine/base/Strings.h"
#include "engine/object/AppState.h"

// The try block spans the whole function, so any std::exception, such as the one for a bad time,
// ends as a line on the error stream and a failing exit code.
int main(int argc, char** argv) try {
    DriverOptions options;
    // Made from the default in options, so the help shows it and, without the flag, Parse below
    // reads the same time back.
    std::string now = options.now.ToString("yyyy-MM-dd HH:mm:ss");
    std::string size = "1280x720";
    double utcOffsetHours = 0;
    std::string language;
    std::filesystem::path saveFile;

    CLI::App flags("Plays Kelpnook with no display, on virtual time, by commands on standard input.", "kelpnook-drive");
    flags.add_option("--data-dir", options.dataFolder, "Where the game is saved")->type_name("DIR")->required();
    flags.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    flags.add_option("--now", now, "The device's local time at the start")->capture_default_str();
    flags.add_option("--utc-offset", utcOffsetHours, "The device's zone, in hours")->check(CLI::Range(-14.0, 14.0));
    flags.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
    flags.add_option("--scene", options.scene, "Start on this scene")->type_name("NAME");
    flags.add_option("--assets", options.assetOverlays, "Lay this folder over the assets")
        ->check(CLI::ExistingDirectory);
    flags.add_option("--language", language, "The device's language, such as es, for a game that has not chosen one")
        ->type_name("CODE");
    flags.add_option("--save", saveFile, "Start from this save (tests/fixtures/soak), laid before the first command")
        ->check(CLI::ExistingFile);
    // The macro returns from main itself after a request for help or a bad flag, so nothing below
    // runs then.
    CLI11_PARSE(flags, argc, argv);

    const std::optional<DateTime> start = DateTime::Parse(now);
    if (!start) throw std::runtime_error("expected a time such as \"2025-06-11 12:00:00\", found \"" + now + '"');
    options.now = *start;
    // Fractions are allowed: 5.5 hours is 5 hours 30 minutes.
    options.utcOffset = TimeSpan::FromHours(utcOffsetHours);
    options.size = ParseScreenSize(size);

    const StartingSave save = saveFile.empty() ? StartingSave() : StartingSave::Read(saveFile);
    bool firstStart = true;
    // Holds references to language, save and firstStart, which must outlive the driver; they do,
    // being declared before it.
    options.beforeStart = [&] {
        if (!language.empty()) Service<DeviceFacts>().language = language;
        // The exchange yields true just once. Later starts return here, so a relaunch is not
        // prepared for the starting save again, while the language above is set at every start.
        if (!std::exchange(firstStart, false) || save.IsNew()) return;
        AnswerStartUpQuestions();
        save.PrepareLayingLaunch();
    };

    Driver driver(options);
    if (!save.IsNew()) save.Lay(driver);
    // A blank line gets no answer, so a reader must not wait for one. The end of the input ends
    // the loop.
    for (std::string line; std::getline(std::cin, line);) {
        // NOLINTNEXTLINE(performance-avoid-endl): each answer must reach the reader before the next command
        if (!Strings::IsBlank(line)) std::cout << RunDriverCommand(driver, line).Dump() << std::endl;
    }
    // A command may already have ended the game.
    if (driver.IsRunning()) driver.Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kelpnook-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
