/// How a sandbox server starts, and the switches that can be thrown while it runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace sandbox {

/// What an account that the server has never seen begins with.
enum class Start {
    /// No role yet; then a bare city that lies off the map, as the tutorial needs.
    New,
    /// A developed city with something in every list.
    Developed,
};

/// Milliseconds since 1970. It is called from the server's threads.
using Clock = std::function<std::int64_t()>;

struct Options {
    /// Where the state is kept between runs. Empty keeps it in memory only.
    std::filesystem::path stateFolder{};
    Start start = Start::New;
    std::string transportKey = "ValtorreSandboxKy";
    std::string address = "127.0.0.1";
    /// 0 takes a free port. The game port of the last run is preferred, because clients remember it.
    std::uint16_t gamePort = 0;
    std::uint16_t httpPort = 0;
    /// The system's clock when empty.
    Clock clock{};
};

/// The pace of the bots' raids on each player's city in a realm that someone plays: the program's and the sandbox's own
/// unless they are told otherwise.
inline constexpr int kPlayedRaidSeconds = 2 * 60 * 60;

struct Switches {
    /// The client version that the server asks for. The client is 5661; 100 more force an upgrade.
    int version = 5661;
    /// Where a newer client is to be had; the server's own page when empty.
    std::string upgradeUrl{};
    /// The server list says so, and game connections are closed at once.
    bool maintenance = false;
    /// Another server of the list that is closed for maintenance: the list says so, and a login to it is cut off.
    std::string maintenanceServerId{};
    /// When above 0, the next account to log in is found on a vacation with this long to go.
    int vacationSeconds = 0;
    /// When false, every HTTP request is answered with status 503.
    bool httpAvailable = true;
    /// Each bot takes a turn this often, on the server's clock; 0 stops them.
    int botPaceSeconds = 300;
    /// A bot plunders each player's city this often, on the server's clock; 0, as by default, stops the raids. A realm
    /// that is played raids at `kPlayedRaidSeconds`.
    int botRaidSeconds = 0;
    /// The translation service answers that it could not translate.
    bool translatorFails = false;
    /// The testers' shortcuts, which fill a city or the bag for nothing, are served; refused by default.
    bool testersShortcuts = false;
};

}  // namespace sandbox
