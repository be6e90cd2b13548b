/*
 * Reads the command line into `LaunchOptions`, then either checks the content and exits or plays
 * the game in a window. The exit code tells a script whether the check or the run succeeded.
 */
#include <CLI/CLI.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <random>
#include <sstream>

#include "app/WindowedGame.h"
#include "device/DataFolder.h"

// The try block is the whole function body, so an exception from reading the macro, parsing the
// size or playing ends as one line on stderr and a failure code.
int main(int argc, char** argv) try {
#ifdef __GLIBC__
    // Rasterised pictures come and go in buffers of up to tens of MiB. Given back to the system when freed, they
    // leave no holes in the heap to raise the game's peak.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    // Options write straight into the variables they are bound to, so a value set before parsing
    // is the default when its flag is absent.
    LaunchOptions options{.dataFolder = DefaultDataFolder()};
    std::string size = "1280x720";
    bool fullscreen = false;
    bool checkContent = false;
    bool listUnused = false;

    CLI::App flags("Kelpnook: cook for a harbour town, and build up two restaurants.", "kelpnook");
    flags.set_version_flag("--version", "Kelpnook " KELPNOOK_VERSION);
    flags.add_option("--data-dir", options.dataFolder, "Where the game is saved")->type_name("DIR");
    flags.add_option("--size", size, "The size of the window")->type_name("WxH")->capture_default_str();
    flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
    flags.add_flag("--check-content", checkContent, "Load every asset, print what is wrong, and exit");
    flags.add_flag("--unused", listUnused, "With --check-content, also list the assets and names that nothing uses")
        ->needs("--check-content");
    flags.add_option("--scene", options.scene, "Start on this scene")->type_name("NAME");
    flags.add_option("--assets", options.assetOverlays, "Lay this folder over the assets")
        ->check(CLI::ExistingDirectory);
    std::string macroFile;
    flags.add_option("--replay", macroFile, "Play this macro once the game has started, for a tester")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    // Returns from `main` by itself on a parse error, and also after `--help` or `--version`;
    // nothing below runs then.
    CLI11_PARSE(flags, argc, argv);

    if (!macroFile.empty()) {
        std::ifstream file{macroFile, std::ios::binary};
        std::stringstream macro;
        macro << file.rdbuf();
        // A file that would not open has set the fail bit on `file`. An empty one sets it only on
        // `macro`, and so passes as an empty macro.
        if (!file) throw std::runtime_error("cannot read the macro " + macroFile);
        options.macro = macro.str();
    }

    // Comes before the size is parsed, so a malformed `--size` goes unnoticed in this mode.
    if (checkContent) return CheckContent(options.assetOverlays, listUnused) ? EXIT_SUCCESS : EXIT_FAILURE;
    std::random_device entropy;
    // Each call yields 32 bits. The first operand is widened before the shift, as shifting a
    // 32-bit value by 32 is undefined; halves 1 and 2 make 4294967298.
    options.seed = std::uint64_t{entropy()} << 32 | entropy();
    options.size = ParseScreenSize(size);
    PlayInWindow(options, fullscreen);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kelpnook: " << error.what() << '\n';
    return EXIT_FAILURE;
}
