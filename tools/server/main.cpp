#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Files.h"
#include "server/LocalServer.h"

// NOLINTNEXTLINE(bugprone-exception-escape): a server that cannot start stops with what went wrong
int main(int argc, char** argv) {
    int port = 8787;
    CLI::App flags{"Stands in for Kelpnook's servers, on this machine only."};
    flags.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    std::string cheats;
    flags.add_option("--cheats", cheats, "The cheat codes to serve; tools/server/cheats.json by default")
        ->type_name("FILE");
    CLI11_PARSE(flags, argc, argv);

    // Blocked before the server's threads start, so that only this one hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Routes routes = AllRoutes();
        if (!cheats.empty()) {
            const std::optional<std::string> text = ReadFile(cheats);
            const Json codes = text ? Json::ParseOrNull(*text) : Json();
            if (!codes.IsObject()) throw std::runtime_error(cheats + " cannot be read as a JSON object");
            AddCheatRoutes(routes, codes);
        }
        const LocalServer server(std::move(routes), port);
        // NOLINTNEXTLINE(performance-avoid-endl): whoever started the server waits for this line
        std::cout << "Listening on " << server.Url() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "kelpnook-server: " << error.what() << '\n';
        return 1;
    }
}
