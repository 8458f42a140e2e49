#pragma once

#include "shell/Application.h"
#include "shell/desktop/DesktopOptions.h"
#include "shell/desktop/DesktopShell.h"

namespace sandbox {
class Server;
}

/// One run of the game in the desktop shell, with or without a window.
class DesktopGame {
public:
    /// `server` is null when the options name a server list. Throws `std::runtime_error` when the texts are unreadable
    /// or the data folder cannot be made.
    DesktopGame(const DesktopOptions& options, sandbox::Server* server, Browser browser);

    /// Throws `std::runtime_error`, with a message for the player, when the content has not been built.
    static void requireContent();

    DesktopShell& shell() { return shell_; }
    Application& application() { return application_; }
    engine::Director& director() { return application_.director(); }

private:
    DesktopShell shell_;
    Application application_;
};
