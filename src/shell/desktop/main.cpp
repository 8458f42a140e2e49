#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/render/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

void run() {
    Window window({.title = "Valtorre", .size = Director::kDefaultDesignSize});
    Director director;
    director.runScene(create<Scene>());
    while (!director.hasEnded()) {
        const auto nextFrame =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(director.frameInterval());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) director.end();
        }
        director.setFrameSize(window.frameSize());
        if (director.runFrame()) window.present();
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace

int main() {
    try {
        run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        spdlog::critical("{}", error.what());
        return EXIT_FAILURE;
    }
}
