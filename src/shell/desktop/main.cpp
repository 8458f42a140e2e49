#include <cstdlib>
#include <exception>
#include <optional>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/render/Window.h"
#include "sandbox/Server.h"
#include "shell/desktop/DataFolderLock.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/FrameLoop.h"

using namespace engine;

namespace {

/// SDL hands the address to the desktop's opener as one argument, so no command shell reads it.
void openInBrowser(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) spdlog::warn("Cannot open the browser: {}", SDL_GetError());
}

void play(DesktopOptions options) {
    if (options.dataDir.empty()) options.dataDir = defaultDataDir();
    const DataFolderLock lock(options.dataDir);
    DesktopGame::requireContent();
    Window window({.title = "Valtorre", .size = Director::kDefaultDesignSize});
    std::optional<sandbox::Server> server;
    if (!options.serverList) {
        server.emplace(options.sandboxOptions());
        server->setSwitches(options.sandboxSwitches());
    }
    DesktopGame game(options, server ? &*server : nullptr, openInBrowser);
    runFrames(game, window);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        DesktopOptions options;
        if (const auto status = options.parse(argc, argv, "Valtorre, a strategy game of cities, heroes and alliances."))
            return *status;
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        spdlog::critical("{}", error.what());
        return EXIT_FAILURE;
    }
}
