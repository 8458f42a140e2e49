#include <chrono>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/render/Window.h"
#include "sandbox/Server.h"
#include "shell/desktop/DataFolderLock.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/InputMapper.h"

using namespace engine;

namespace {

/// SDL hands the address to the desktop's opener as one argument, so no command shell reads it.
void openInBrowser(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) spdlog::warn("Cannot open the browser: {}", SDL_GetError());
}

float pixelDensity(const Window& window) {
    int width = 0;
    SDL_GetWindowSize(window.handle(), &width, nullptr);
    return width > 0 ? window.frameSize().width / static_cast<float>(width) : 1;
}

void runFrames(DesktopGame& game, Window& window) {
    Director& director = game.director();
    InputMapper input(game);
    while (!director.hasEnded()) {
        const auto nextFrame =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(director.frameInterval());
        // The director turns its frame for a landscape screen, and the window follows.
        window.setTurned(director.isTurned());
        director.setFrameSize(window.frameSize());
        input.setPixelDensity(pixelDensity(window));
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event);
        input.updateTextInput();
        if (director.runFrame()) window.present();
        std::this_thread::sleep_until(nextFrame);
    }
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
