#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <json/json.h>
#include <sys/types.h>

namespace sandbox {
class Server;
}

/// Another player's game, beside the one that `GameDriver` runs: `valtorre-drive` in a process of its own (the
/// client's singletons allow one game to a process), on the same sandbox, in real time and with data of its own.
/// It takes the driver's commands (docs/testing.md) and fails the test when one of them fails.
class SecondClient {
public:
    /// Starts the game; `logIn` waits until it is in.
    SecondClient(sandbox::Server& server, const std::filesystem::path& dataFolder);
    ~SecondClient();

    /// Launches again and waits until the player is in, on an account of his own. From then on the sandbox leaves this
    /// client's frames out of those that the first client's driver waits for. Returns the account's uid.
    int logIn();
    /// A command of `valtorre-drive`, which has been carried out when this returns. Throws, with what the game said,
    /// when it fails.
    void run(std::string_view command);
    /// A command that prints a line of JSON, such as "tree" or "city 201205".
    Json::Value read(std::string_view command);

private:
    /// Throws a std::runtime_error with the game's last words.
    [[noreturn]] void fail(std::string_view command);
    std::string readLine();

    sandbox::Server& server_;
    std::filesystem::path log_;
    pid_t process_ = 0;
    FILE* commands_ = nullptr;
    FILE* answers_ = nullptr;
};
