// The developed city as a player sees it: every place built, its queues running, and the real client against the
// sandbox. The counters are those of `bench/GameFrames.h`.

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/AllocationCount.h"
#include "bench/GameFrames.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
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
using namespace bench;

namespace {

/// Every name has slid out, and every glyph is in the atlas.
constexpr int kWarmUpFrames = 120;
/// Long enough for a window to slide in or out and for the server's answer to arrive.
constexpr int kFramesToRest = 45;

/// Pans the developed city with a finger, a frame an iteration once it has warmed up, counting its layers.
void panDevelopedCity(benchmark::State& state, bool weighBlends) {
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
        const LayerCount layers(state, weighBlends);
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

void developedCityPanning(benchmark::State& state) {
    panDevelopedCity(state, false);
}

/// Which of the pixels that the city's pan blends need it: "mixedKpx" is what no drawing of the same picture could
/// blend less of.
void developedCityBlendsWeighed(benchmark::State& state) {
    panDevelopedCity(state, true);
}

/// A building window opened from its building, left to rest and closed, again and again, with every frame drawn. The
/// iteration's time is that of the tap's call together with the whole frame that first shows the window; the first
/// opening is not counted. "slowestFrame" is the slowest whole frame while the window slides in and fills.
void buildingWindowAgain(benchmark::State& state) {
    DevelopedCity shown;
    state.counters["residentBeforeMB"] = residentMegabytes();
    const MemBuilding* record = writableCity().getFirstBuildingInCity(static_cast<BuildingKind>(state.range(0)));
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

/// The frames of a building window at rest over the city, its building's animations and the city's own running.
void buildingWindowShown(benchmark::State& state) {
    DevelopedCity shown;
    const MemBuilding* record = writableCity().getFirstBuildingInCity(static_cast<BuildingKind>(state.range(0)));
    const BuildSlot* slot =
        record && shown.ground() ? shown.ground()->getBuildSlot(MemBuildingPos::of(*record)) : nullptr;
    BaseBuilding* building = slot ? slot->getBaseBuilding() : nullptr;
    if (!building) return state.SkipWithError("the city has no building of that kind");
    building->onClicked();
    FrameTimes times;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) shown.runFrame(times);
    if (ViewController::getInstance().getDialogCount() == 0) return state.SkipWithError("no window opened");
    times = {};
    {
        const LayerCount layers(state);
        for ([[maybe_unused]] auto _ : state) shown.runFrame(times);
    }
    times.report(state);
}

// Ten seconds of panning.
BENCHMARK(developedCityPanning)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
// Two seconds of the same pan, spread over its course.
BENCHMARK(developedCityBlendsWeighed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK(buildingWindowAgain)
    ->ArgName("kind")
    ->Arg(static_cast<int>(BuildingKind::House))
    ->Arg(static_cast<int>(BuildingKind::Barrack))
    ->Arg(static_cast<int>(BuildingKind::HongluTemple))
    ->Arg(static_cast<int>(BuildingKind::Wall))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(buildingWindowShown)
    ->ArgName("kind")
    ->Arg(static_cast<int>(BuildingKind::House))
    ->Arg(static_cast<int>(BuildingKind::Government))
    ->Arg(static_cast<int>(BuildingKind::Barrack))
    ->Arg(static_cast<int>(BuildingKind::HongluTemple))
    ->Arg(static_cast<int>(BuildingKind::Wall))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(120);

}  // namespace
