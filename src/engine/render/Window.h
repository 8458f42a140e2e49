#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 2 context.
class Window {
public:
    struct Options {
        std::string title;
        /// A window on screen is shrunk, keeping its shape, until it fits the display.
        Size size;
        /// Needs no display and shows nothing.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error`, with a message for the player, when there is no window or context to be had.
    explicit Window(const Options& options);

    /// In pixels, which on a dense display are more than the window's units.
    Size frameSize() const;
    /// Shows what has been drawn.
    void present();
    /// Sideways, the window trades its width and height, as a phone turned, and keeps on the display, centred; upright
    /// again, it takes the size it had before it turned, whatever fitting the sideways one to the display took off.
    void setTurned(bool turned);
    bool isTurned() const { return upright_.has_value(); }
    SDL_Window* handle() const { return window_.get(); }

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    /// While turned, the size it had upright.
    std::optional<Size> upright_;
};

}  // namespace engine
