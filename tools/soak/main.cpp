// Plays the game at random for a while, and prints what went wrong. See docs/qa.md.

#include <CLI/CLI.hpp>

#include "app/driver/Soak.h"

// The try covers the whole body, so a standard exception from setting up the flags or from RunSoak
// ends as one line on stderr and a failing exit code.
int main(int argc, char** argv) try {
    SoakOptions options;
    CLI::App flags(
        "Plays Kelpnook at random on virtual time, and reports faults, negative balances, unreadable saves "
        "and a customer who cannot be served.",
        "kelpnook-soak");
    // The flags write through references into `options`, and capture_default_str copies the values
    // held now into the help text, so the defaults have to be in place before this.
    flags.add_option("--data-dir", options.dataFolder, "Where the game is saved")->type_name("DIR")->required();
    flags.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    flags.add_option("--hours", options.gameHours, "How long to play, in game hours")->capture_default_str();
    flags.add_option("--save", options.save, "Start from this save (tests/fixtures/soak); a new game without")
        ->check(CLI::ExistingFile);
    flags.add_option("--pictures", options.pictures, "Save a picture of the screen at each finding here")
        ->type_name("DIR");
    // Returns from main by itself on --help or a bad flag, so no game is started then.
    CLI11_PARSE(flags, argc, argv);

    const SoakReport report = RunSoak(options);
    for (const std::string& finding : report.findings) std::cout << finding << '\n';
    std::cout << fmt::format("{} steps, {:.2f} game hours, {} launches, {} findings\n", report.steps, report.gameHours,
                             report.launches, report.findings.size());
    // Findings go to stdout and an exception to stderr, but both end in the same exit code.
    return report.findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "kelpnook-soak: " << error.what() << '\n';
    return EXIT_FAILURE;
}
