#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "net/transport/NetSettings.h"
#include "routes/Scenes.h"
#include "sandbox/Options.h"

/// What the command line decides.
struct DesktopOptions {
    /// Without one, the game plays against a sandbox in its own process.
    std::optional<HostData> serverList;
    std::string transportKey = NetSettings().transportKey;
    /// Holds all that is written. Empty leaves the choice to the program.
    std::filesystem::path dataDir;
    sandbox::Start start = sandbox::Start::New;
    /// The seconds between two bots' raids on the player's city in the sandbox; 0 stops them.
    int botRaidSeconds = sandbox::kPlayedRaidSeconds;
    SubSceneType scene = SubSceneType::Logon;

    /// Reads the arguments into this object. After a request for help or a mistake it prints the answer and returns the
    /// status with which the program should end.
    std::optional<int> parse(int argc, const char* const* argv, const std::string& description);

    /// The sandbox that these options ask for, and the switches that it starts with.
    sandbox::Options sandboxOptions() const;
    sandbox::Switches sandboxSwitches() const;
};

/// The game's folder under the XDG data directory. Throws `std::runtime_error` when the user has no home.
std::filesystem::path defaultDataDir();
