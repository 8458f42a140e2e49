/*
 * Reads the command line into a `DesktopOptions` and derives the sandbox's settings from it. CLI11
 * runs a callback for each option given, and the callback checks the text and stores it in the
 * object; options left out keep their defaults. A refused value is thrown as a `ValidationError`,
 * which `parse` catches and turns into an exit status.
 */
#include "shell/desktop/DesktopOptions.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include <CLI/CLI.hpp>

namespace {

constexpr int kUsageError = 2;

const std::map<std::string, sandbox::Start> kStarts{
    {"new", sandbox::Start::New},
    {"developed", sandbox::Start::Developed},
};

const std::map<std::string, SubSceneType> kScenes{
    {"unpack", SubSceneType::Unpack},
    {"download", SubSceneType::Download},
    {"test", SubSceneType::Test},
};

HostData toHost(const std::string& address) {
    // The last colon parts host from port, so a host may hold colons of its own: `::1:8080` gives
    // `::1` and `8080`.
    const size_t colon = address.rfind(':');
    const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
    std::uint16_t number = 0;
    const char* end = std::from_chars(port.data(), port.data() + port.size(), number).ptr;
    // Overflow leaves `number` at 0, so port 70000 is refused just as `abc` is. For `80x` the
    // number is 80, but `end` stops at the `x`. Reading `*end` is valid after the last digit too,
    // where the string's terminator stands.
    if (colon == 0 || number == 0 || *end != '\0') {
        throw CLI::ValidationError("--server-list", "expected HOST:PORT, not " + address);
    }
    return {.host = address.substr(0, colon), .port = port};
}

}  // namespace

std::optional<int> DesktopOptions::parse(int argc, const char* const* argv, const std::string& description) {
    CLI::App program(description);
    const auto add = [&](const std::string& name, const std::string& value, const std::string& help, auto take) {
        return program.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--server-list", "HOST:PORT", "Use this server-list service, and start no sandbox",
        [this](const std::string& address) { serverList = toHost(address); });
    add("--transport-key", "KEY", "The key that the game server scrambles its frames with",
        [this](const std::string& key) {
            if (key.empty()) throw CLI::ValidationError("--transport-key", "the key is empty");
            transportKey = key;
        });
    add("--data-dir", "DIR", "Where preferences, downloads and the sandbox's state are kept",
        [this](const std::string& folder) { dataDir = folder; });
    // The check runs before the callback, so `at` meets only names that are in the map. `--scene`
    // relies on the same order.
    add("--start", "", "What a player who is new to the sandbox begins with (default: new)",
        [this](const std::string& name) { start = kStarts.at(name); })
        ->check(CLI::IsMember(kStarts));
    add("--bot-raids", "SECONDS", "Seconds between two bots' raids on the player's city in the sandbox; 0 stops them",
        [this](const std::string& seconds) {
            // Text without digits and a number too large for `int` both leave -1 in place, which
            // the next test refuses. `5x` parses as 5 but stops short of the end, so it is refused
            // as well.
            int value = -1;
            const char* end = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value).ptr;
            if (value < 0 || end != seconds.data() + seconds.size())
                throw CLI::ValidationError("--bot-raids", "expected a number of seconds, not " + seconds);
            botRaidSeconds = value;
        });
    add("--scene", "", "Open one of the scenes that no flow enters", [this](const std::string& name) {
        scene = kScenes.at(name);
    })->check(CLI::IsMember(kScenes));

    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help is thrown as a `ParseError` too, but its status is success. CLI11 has
        // a different status for each kind of mistake, and all of them become `kUsageError` here.
        return program.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kUsageError;
    }
}

sandbox::Options DesktopOptions::sandboxOptions() const {
    // The sandbox must have the key that the game's network settings get, or the two could not
    // read each other's frames. Its state has a folder apart from the game's `files`.
    return {.stateFolder = dataDir / "sandbox", .start = start, .transportKey = transportKey};
}

sandbox::Switches DesktopOptions::sandboxSwitches() const {
    return {.botRaidSeconds = botRaidSeconds};
}

std::filesystem::path defaultDataDir() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // An unset variable becomes an empty path, which is not absolute, so it is passed over like a
    // relative one. With only `HOME=/home/me` set, the result is `/home/me/.local/share/valtorre`.
    if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "valtorre";
    if (const auto home = variable("HOME"); home.is_absolute()) return home / ".local/share/valtorre";
    throw std::runtime_error("There is no home folder to keep the game's data in. Name one with --data-dir.");
}
