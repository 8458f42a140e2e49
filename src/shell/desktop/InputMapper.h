#pragma once

#include <SDL_events.h>

#include "engine/scene/TouchDispatcher.h"

class DesktopGame;

/// Turns a window's events into a phone's: the mouse is a finger, the wheel pinches, Escape is the back key and
/// minimising is going to the background.
class InputMapper {
public:
    explicit InputMapper(DesktopGame& game) : game_(game) {}

    /// The frame's pixels to one of the units that the window reports the mouse in.
    void setPixelDensity(float density) { density_ = density; }
    void handle(const SDL_Event& event);
    /// Lets input methods run only while something takes text, and tells them where the caret is.
    void updateTextInput() const;

private:
    void onMouse(engine::TouchPhase phase, int x, int y);
    void onWheel(float notches);
    void onKey(const SDL_KeyboardEvent& key);
    void onWindow(const SDL_WindowEvent& window);

    DesktopGame& game_;
    float density_ = 1;
    engine::Vec2 pointer_;
    bool pressed_ = false;
};
