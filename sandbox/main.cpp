// valtorre-sandbox: the sandbox server on its own, until it is interrupted.

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "sandbox/Server.h"

namespace {

/// Where clients look for the server list unless they are told otherwise.
constexpr int kUsualHttpPort = 8090;

// Runs the server until SIGINT or SIGTERM arrives; both end it alike, since the signal received is
// not looked at. Leaving the function destroys the server, and main() then returns 0.
void serveUntilInterrupted(const sandbox::Options& options, const sandbox::Switches& switches) {
    // Blocked before the server's threads start, so that they inherit it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    sandbox::Server server(options);
    server.setSwitches(switches);
    // The ports are asked of the server, as an option of 0 leaves the choice open until it
    // listens.
    fmt::print("Serving the game on port {}. Connect with: valtorre --server-list {}:{}\n", server.gamePort(),
               options.address, server.httpPort());
    // Into a pipe or a file, stdout is fully buffered, and a program waiting for this line would
    // not see it.
    std::fflush(stdout);
    int received = 0;
    // Also takes a signal that is already pending, so one that arrives during the start is not
    // lost.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options{.httpPort = kUsualHttpPort};
    std::string folder;
    std::string start = "new";
    CLI::App app("A local stand-in for Valtorre's game server.", "valtorre-sandbox");
    app.add_option("--data-dir", folder, "Where the state is kept; without it, nothing is kept");
    // The check matters further down, where everything but "new" counts as developed.
    app.add_option("--start", start, "What a new account begins with")->check(CLI::IsMember({"new", "developed"}));
    app.add_option("--transport-key", options.transportKey, "The key that scrambles frames");
    app.add_option("--address", options.address, "The IPv4 address to listen on")->capture_default_str();
    app.add_option("--port", options.httpPort, "The server list's port; 0 takes a free one")->capture_default_str();
    app.add_option("--game-port", options.gamePort, "The game's port; 0 takes a free one")->capture_default_str();
    // Filled in before its options are added, because capture_default_str() puts the value held at
    // that moment into the help.
    sandbox::Switches switches{.botRaidSeconds = sandbox::kPlayedRaidSeconds};
    app.add_option("--bot-pace", switches.botPaceSeconds, "Seconds between two turns of each bot; 0 stops them")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--bot-raids", switches.botRaidSeconds,
                   "Seconds between two bots' plunders of each player's city; 0 stops them")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_flag("--testers-shortcuts", switches.testersShortcuts,
                 "Serve the testers' shortcuts, which give resources, soldiers and goods for nothing");
    // Returns from main() on a bad option and after --help. The variables bound above have their
    // final values only after it.
    CLI11_PARSE(app, argc, argv);
    options.stateFolder = folder;
    options.start = start == "new" ? sandbox::Start::New : sandbox::Start::Developed;

    try {
        serveUntilInterrupted(options, switches);
    } catch (const std::exception& error) {
        // A failure to start becomes one line on stderr and exit code 1 instead of an abort.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
