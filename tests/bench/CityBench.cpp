// The developed city as a player sees it: every place built, its queues running, and the real client against the
// sandbox. The counters, in milliseconds of one frame unless their name says otherwise:
//   update     the director's step: messages, actions, timers
//   submit     drawing, without the time spent inside the GL calls
//   mainThread update and submit together; the frame's share of the main thread that is the game's own
//   driver     inside the GL calls
//   wait       until the software rasteriser has finished the frame
// and drawCalls, allocations (per frame) and residentMB (the process's resident memory in millions of bytes).

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/AllocationCount.h"
#include "data/DataManager.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/CityGround.h"
#include "features/city/scene/SceneBaseCity.h"
#include "sandbox/game/Player.h"
#include "sandbox/tables/Buildings.h"
#include "shell/desktop/DesktopGame.h"
#include "support/game/GameDriver.h"
#include "ui/ViewController.h"
#include "ui/dialog/BaseDialog.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr Size kScreen = Director::kDefaultDesignSize;
constexpr float kFrameSeconds = 1.f / 60;
constexpr std::int64_t kFrameMillis = 17;
/// A brisk pan, to and fro across the middle of the screen.
constexpr float kPanPointsPerFrame = 6;
constexpr float kPanLeft = 160;
constexpr float kPanRight = 560;
constexpr float kPanHeight = 700;
constexpr int kEmptyPlaceLevel = 5;
/// Every name has slid out, and every glyph is in the atlas.
constexpr int kWarmUpFrames = 120;
/// Long enough for a window to slide in or out and for the server's answer to arrive.
constexpr int kFramesToRest = 45;

double millisecondsOf(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Puts a building on every place of the city that the developed start leaves empty.
void buildOnEmptyPlaces(sandbox::Player& player) {
    using sandbox::Bid;
    using sandbox::Ground;
    for (const auto& [ground, bid] : {std::pair{Ground::Inner, Bid::House}, std::pair{Ground::Outer, Bid::Farm}}) {
        for (const int xy : sandbox::openPlaces(ground, sandbox::kTopLevel)) {
            auto& buildings = player.city.buildings;
            if (std::ranges::any_of(buildings, [xy](const sandbox::Building& built) { return built.xy == xy; }))
                continue;
            buildings.push_back({.id = player.nextId(), .bid = bid, .xy = xy, .level = kEmptyPlaceLevel});
        }
    }
}

/// Milliseconds of each part of the frames, summed.
struct FrameTimes {
    Clock::duration update{};
    Clock::duration submit{};
    Clock::duration driver{};
    Clock::duration wait{};
    std::size_t allocations = 0;
    int mostDrawCalls = 0;

    void report(benchmark::State& state) const {
        const auto perFrame = [&](double total) {
            return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
        };
        state.counters["update"] = perFrame(millisecondsOf(update));
        state.counters["submit"] = perFrame(millisecondsOf(submit));
        state.counters["mainThread"] = perFrame(millisecondsOf(update + submit));
        state.counters["driver"] = perFrame(millisecondsOf(driver));
        state.counters["wait"] = perFrame(millisecondsOf(wait));
        state.counters["allocations"] = perFrame(static_cast<double>(allocations));
        state.counters["drawCalls"] = mostDrawCalls;
        state.counters["residentMB"] = residentMegabytes();
    }
};

/// The client logged in to a developed city with no empty place, on an off-screen surface of the design size.
class DevelopedCity {
public:
    DevelopedCity() {
        game_.launchAndLogIn();
        game_.sandbox().withPlayer(buildOnEmptyPlaces);
        game_.launchAndLogIn();
        director().setFrameSize(window_.frameSize());
        // From here the client's clock goes on with the frames, so that its countdowns tick; the sandbox keeps its own.
        clientMillis_ = wallClockMillis();
        setWallClock([this] { return clientMillis_.load(); });
    }

    Director& director() { return game_.game().director(); }
    GameDriver& game() { return game_; }

    CityGround* ground() {
        SceneBaseCity* scene = SceneBaseCity::running();
        return scene ? scene->cityGround() : nullptr;
    }

    int emptyPlaces() {
        CityGround* shown = ground();
        if (!shown) return -1;
        return static_cast<int>(
            std::ranges::count_if(shown->slots(), [](const auto& slot) { return !slot.second->getBaseBuilding(); }));
    }

    /// One frame of 1/60 s, timed in its parts, after what the sandbox has to answer.
    void runFrame(FrameTimes& times) {
        game_.sandbox().settle();
        clientMillis_ += kFrameMillis;
        const std::size_t allocationsBefore = allocationCount();
        const auto start = Clock::now();
        director().step(kFrameSeconds);
        const auto stepped = Clock::now();
        director().draw();
        const auto drawn = Clock::now();
        // Reading a pixel waits for the rasteriser.
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        const auto shown = Clock::now();

        const RenderStats& stats = director().renderer().stats();
        times.update += stepped - start;
        times.submit += drawn - stepped - stats.driverTime;
        times.driver += stats.driverTime;
        times.wait += shown - drawn;
        times.allocations += allocationCount() - allocationsBefore;
        times.mostDrawCalls = std::max(times.mostDrawCalls, stats.drawCalls);
    }

private:
    Window window_{{.size = kScreen, .offscreen = true}};
    // Outlives the game, which reads the clock to its end.
    std::atomic<std::int64_t> clientMillis_ = 0;
    GameDriver game_{{.start = sandbox::Start::Developed}};
};

/// A finger that pans the inner city to and fro, one step a frame.
class PanningFinger {
public:
    PanningFinger() { touch(TouchPhase::Began); }
    ~PanningFinger() { touch(TouchPhase::Ended); }

    void move() {
        if (at_.x + step_ > kPanRight || at_.x + step_ < kPanLeft) step_ = -step_;
        at_.x += step_;
        touch(TouchPhase::Moved);
    }

private:
    void touch(TouchPhase phase) { Director::get().touches().dispatch(phase, {0, at_}); }

    Vec2 at_{kPanLeft, kPanHeight};
    float step_ = kPanPointsPerFrame;
};

void developedCityPanning(benchmark::State& state) {
    DevelopedCity shown;
    if (shown.emptyPlaces() != 0) return state.SkipWithError("the city has empty places");
    FrameTimes warmUp;
    FrameTimes times;
    {
        PanningFinger finger;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            finger.move();
            shown.runFrame(warmUp);
        }
        float left = shown.ground()->position().x;
        float right = left;
        for ([[maybe_unused]] auto _ : state) {
            finger.move();
            shown.runFrame(times);
            left = std::min(left, shown.ground()->position().x);
            right = std::max(right, shown.ground()->position().x);
        }
        // How far the city moved to and fro, in points: the finger really pans it.
        state.counters["panned"] = right - left;
    }
    times.report(state);
}

/// A building window opened from its building, left to rest and closed, again and again, with every frame drawn. The
/// iteration's time is that of the tap's call together with the whole frame that first shows the window; the first
/// opening is not counted. "slowestFrame" is the slowest whole frame while the window slides in and fills.
void buildingWindowAgain(benchmark::State& state) {
    DevelopedCity shown;
    state.counters["residentBeforeMB"] = residentMegabytes();
    const MemBuilding* record =
        DataManager::getInstance().getFirstBuildingInCity(static_cast<BuildingKind>(state.range(0)));
    const BuildSlot* slot =
        record && shown.ground() ? shown.ground()->getBuildSlot(MemBuildingPos::of(*record)) : nullptr;
    BaseBuilding* building = slot ? slot->getBaseBuilding() : nullptr;
    if (!building) return state.SkipWithError("the city has no building of that kind");

    FrameTimes times;
    Clock::duration slowest{};
    const auto open = [&] {
        const std::size_t allocationsBefore = allocationCount();
        const auto start = Clock::now();
        building->onClicked();
        const auto clicked = Clock::now();
        times.allocations += allocationCount() - allocationsBefore;
        times.update += clicked - start;
        shown.runFrame(times);
        return Clock::now() - start;
    };
    const auto settle = [&](bool timed) {
        for (int frame = 0; frame < kFramesToRest; ++frame) {
            FrameTimes untimed;
            const auto start = Clock::now();
            shown.runFrame(untimed);
            if (timed) slowest = std::max(slowest, Clock::now() - start);
        }
    };
    const auto close = [&] {
        if (BaseDialog* window = ViewController::getInstance().getTopDialog()) window->hideDialog();
        settle(false);
    };
    open();
    if (ViewController::getInstance().getDialogCount() == 0) return state.SkipWithError("no window opened");
    settle(false);
    close();
    times = {};
    for ([[maybe_unused]] auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(open()).count());
        state.PauseTiming();
        settle(true);
        close();
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["slowestFrame"] = millisecondsOf(slowest);
}

// Ten seconds of panning.
BENCHMARK(developedCityPanning)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(buildingWindowAgain)
    ->ArgName("kind")
    ->Arg(static_cast<int>(BuildingKind::House))
    ->Arg(static_cast<int>(BuildingKind::Barrack))
    ->Arg(static_cast<int>(BuildingKind::HongluTemple))
    ->Arg(static_cast<int>(BuildingKind::Wall))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
