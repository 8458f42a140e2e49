#include "shell/desktop/FrameLoop.h"

#include <thread>

#include <SDL.h>

#include "engine/render/Window.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/InputMapper.h"

using namespace engine;

namespace {

float pixelDensity(const Window& window) {
    int width = 0;
    SDL_GetWindowSize(window.handle(), &width, nullptr);
    return width > 0 ? window.frameSize().width / static_cast<float>(width) : 1;
}

}  // namespace

void runFrames(DesktopGame& game, Window& window, const FrameWatch& watch) {
    Director& director = game.director();
    InputMapper input(game);
    while (!director.hasEnded()) {
        const auto began = std::chrono::steady_clock::now();
        const auto nextFrame = began + std::chrono::duration<double>(director.frameInterval());
        // The director turns its frame for a landscape screen, and the window follows.
        window.setTurned(director.isTurned());
        director.setFrameSize(window.frameSize());
        input.setPixelDensity(pixelDensity(window));
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event);
        input.updateTextInput();
        if (director.runFrame()) window.present();
        if (watch && !watch(began)) return;
        std::this_thread::sleep_until(nextFrame);
    }
}
