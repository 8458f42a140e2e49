#pragma once

/// What the benchmarks of the whole client share: the developed city logged in on an off-screen surface, and the
/// parts of a frame, timed. The counters, in milliseconds of one frame unless their name says otherwise:
///   update     the director's step: messages, actions, timers
///   submit     drawing, without the time spent inside the GL calls
///   mainThread update and submit together; the frame's share of the main thread that is the game's own
///   mainThreadCpu the main thread's own processor time over the step and the drawing, the GL calls included: it
///              leaves out the time that the thread waits or stands aside for another, so it holds steadier than
///              mainThread on a busy machine
///   driver     inside the GL calls
///   wait       until the software rasteriser has finished the frame
/// and drawCalls, allocations and pageFaults (per frame; the faults are the whole process's, the GL driver's included),
/// residentMB (the process's resident memory in millions of bytes), and the thousands of pixels a frame that its draw
/// calls blend (blendedKpx) and write without blending (writtenKpx), and both together over the surface's pixels
/// (overdraw), the triangles a frame that the draw calls hand to GL (triangles), and the share of the frames that
/// cleared the surface before drawing (cleared; the others covered it whole with what they wrote). Run with
/// LP_NUM_THREADS=1 for the frame of a weak GPU. `LayerCount` prints those pixels for each texture, largest first,
/// above the benchmark's line.
/// Times move with the machine's load; the instructions that the main thread spends on a frame's step and drawing do
/// not. Run under `valgrind --tool=callgrind --collect-atstart=no` (one benchmark at a time), the frames count only
/// those, and `panFrames` writes a profile of its timed frames alone, "the timed frames": its total over the
/// iterations is the main thread's instructions a frame, and the calls into the GL libraries in it are the driver's.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include <benchmark/benchmark.h>

#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "shell/desktop/DesktopGame.h"
#include "support/Resident.h"
#include "support/game/GameDriver.h"

class CityGround;

namespace engine {
class Renderer;
class ScrollView;
}  // namespace engine

namespace bench {

using Clock = std::chrono::steady_clock;

inline constexpr float kFrameSeconds = 1.f / 60;
inline constexpr std::int64_t kFrameMillis = 17;

double millisecondsOf(Clock::duration time);
using ::residentMegabytes;
/// The processor time that the calling thread has taken so far.
std::chrono::nanoseconds threadCpuTime();

/// Milliseconds of each part of the frames, summed.
struct FrameTimes {
    Clock::duration update{};
    Clock::duration submit{};
    Clock::duration driver{};
    Clock::duration wait{};
    std::chrono::nanoseconds mainThreadCpu{};
    std::size_t allocations = 0;
    long pageFaults = 0;
    int mostDrawCalls = 0;
    double blendedPixels = 0;
    double writtenPixels = 0;
    double surfacePixels = 0;
    double triangles = 0;
    double clears = 0;

    void report(benchmark::State& state) const;
    double mainThreadMillis(int frames) const { return millisecondsOf(update + submit) / frames; }
};

/// Counts the pixels of each texture while it lives, and prints them a frame when it ends. Weighing its blends too
/// (`Renderer::setWeighingBlends`), it prints how many of the blended pixels are solid, mixed and unchanged, and gives
/// their sums as counters; the frames' times then mean nothing.
class LayerCount {
public:
    explicit LayerCount(benchmark::State& state, bool weighBlends = false);
    ~LayerCount();
    LayerCount(const LayerCount&) = delete;
    LayerCount& operator=(const LayerCount&) = delete;

private:
    benchmark::State& state_;
    bool weighBlends_;
};

/// Adds what the renderer counted in the frame just drawn.
void countFrame(FrameTimes& times, const engine::Renderer& renderer);

/// The client logged in to a developed city with no empty place, on an off-screen surface of the design size.
class DevelopedCity {
public:
    DevelopedCity();

    engine::Director& director() { return game_.game().director(); }
    GameDriver& game() { return game_; }
    CityGround* ground();
    int emptyPlaces();

    /// One frame of 1/60 s, timed in its parts, after what the sandbox has to answer.
    void runFrame(FrameTimes& times);

private:
    engine::Window window_{{.size = engine::Director::kDefaultDesignSize, .offscreen = true}};
    // Outlives the game, which reads the clock to its end.
    std::atomic<std::int64_t> clientMillis_ = 0;
    GameDriver game_{{.start = sandbox::Start::Developed}};
};

/// The client logged in to the developed start as the sandbox makes it, on an off-screen surface of the design size,
/// with the real clock: for the screens that open over the city.
class LoggedIn {
public:
    LoggedIn();

    engine::Director& director() { return game_.game().director(); }
    GameDriver& game() { return game_; }

    /// One whole frame of 1/60 s after what the sandbox has to answer: its update, its drawing and the wait for the
    /// rasteriser.
    void frame();
    void frames(int count);

private:
    engine::Window window_{{.size = engine::Director::kDefaultDesignSize, .offscreen = true}};
    GameDriver game_{{.start = sandbox::Start::Developed}};
};

/// Scrolls `list` from its middle up and down at a steady speed, a stride a frame, turning at either end, for the
/// benchmark's iterations, and counts the row widgets it kept.
void scrollToAndFro(benchmark::State& state, engine::ScrollView& list, const std::function<void()>& frame);

/// A finger that pans the ground to and fro across the middle of the screen, a brisk step a frame.
class PanningFinger {
public:
    PanningFinger() { touch(engine::TouchPhase::Began); }
    ~PanningFinger() { touch(engine::TouchPhase::Ended); }

    void move();

private:
    static constexpr float kStep = 6;
    static constexpr float kLeft = 160;
    static constexpr float kRight = 560;
    static constexpr float kHeight = 700;

    void touch(engine::TouchPhase phase) { engine::Director::get().touches().dispatch(phase, {0, at_}); }

    engine::Vec2 at_{kLeft, kHeight};
    float step_ = kStep;
};

/// Frames of a finger panning the ground: `warmUpFrames` untimed, then the benchmark's own, timed.
FrameTimes panFrames(benchmark::State& state, DevelopedCity& shown, int warmUpFrames);

}  // namespace bench
