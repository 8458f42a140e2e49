/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps both for the object's life.
 * Construction goes through three stages, the video system, the window and the context, and a
 * stage that fails throws with SDL's error text in the message. On screen, the size asked for and
 * the size of a window turned sideways pass through the same fitting to the display; off screen
 * the size asked for is taken as it is.
 */
#include "engine/render/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("Cannot {}: {}. A display with OpenGL ES 2 is needed.", what, SDL_GetError()));
}

Size fittedToDisplay(Size size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Size room = Size{usable.w, usable.h} * kLargestShareOfDisplay;
    // The 1 keeps a small window from being enlarged. For 720 x 1280 with 1920 x 1080 usable, the
    // room is 1766.4 x 993.6; the height gives the least share, 0.776, and the window opens at 558
    // x 993.
    return size * std::min({1.f, room.width / size.width, room.height / size.height});
}

SDL_Window* openWindow(const Window::Options& options) {
    // SDL applies these when it creates the window, so they have to come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Size size = options.offscreen ? options.size : fittedToDisplay(options.size);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("open a window");
    return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so an interrupt has to end the process as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("start the video system");
    // With no display SDL falls back to drawing off screen, where a player would wait for a window in vain.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A constructor that throws gets no destructor call, so the video system is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("there is no display");
        fail("open a window");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are torn down in reverse, context, window, video system, each before what it rests
// on.
Window::Window(const Options& options)
    : video_(options.offscreen),
      window_(openWindow(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("create a graphics context");
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

void Window::setTurned(bool turned) {
    // Turning twice would otherwise store the sideways size as the upright one.
    if (turned == isTurned()) return;
    Size size;
    if (turned) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        upright_ = Size{width, height};
        size = fittedToDisplay({upright_->height, upright_->width});
    } else {
        size = *upright_;
        upright_.reset();
    }
    SDL_SetWindowSize(window_.get(), static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace engine
