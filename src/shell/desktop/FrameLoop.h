#pragma once

#include <chrono>
#include <functional>

class DesktopGame;

namespace engine {
class Window;
}

/// Hears after each frame, with the moment that the frame began, and says whether to go on.
using FrameWatch = std::function<bool(std::chrono::steady_clock::time_point frameBegan)>;

/// Runs the game in the window at the director's pace, a frame at each interval, until the game ends or `watch`
/// says no more.
void runFrames(DesktopGame& game, engine::Window& window, const FrameWatch& watch = {});
