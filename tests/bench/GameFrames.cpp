/*
 * Runs the real client frame by frame against the sandbox and measures what each frame costs.
 * DevelopedCity::runFrame times one step and one draw, adds the results to a FrameTimes, and
 * countFrame adds the renderer's own counts. report then turns those sums into averages over the
 * benchmark's iterations, so a caller must run one timed frame per iteration and keep warm-up
 * frames in another FrameTimes. LayerCount brackets the same frames and prints the pixels by
 * texture when it goes out of scope. LoggedIn and scrollToAndFro serve benchmarks that need only
 * whole frames.
 */
#include "bench/GameFrames.h"

#include <cstdio>

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_ZERO_STATS
// Without the Valgrind header the requests expand to nothing, so the frame code can use them
// unconditionally.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "bench/AllocationCount.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ScrollView.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/CityGround.h"
#include "features/city/scene/SceneBaseCity.h"
#include "sandbox/game/Player.h"
#include "sandbox/tables/Buildings.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kEmptyPlaceLevel = 5;
constexpr float kScrollPointsPerFrame = 30;

/// Puts a building on every place of the city that the developed start leaves empty.
void buildOnEmptyPlaces(sandbox::Player& player) {
    using sandbox::Bid;
    using sandbox::Ground;
    for (const auto& [ground, bid] : {std::pair{Ground::Inner, Bid::House}, std::pair{Ground::Outer, Bid::Farm}}) {
        // The places are those open at the top level, so none is left out because the player's own
        // level is lower.
        for (const int xy : sandbox::openPlaces(ground, sandbox::kTopLevel)) {
            auto& buildings = player.city.buildings;
            // A place already built on is skipped, so no two buildings share an xy.
            if (std::ranges::any_of(buildings, [xy](const sandbox::Building& built) { return built.xy == xy; }))
                continue;
            buildings.push_back({.id = player.nextId(), .bid = bid, .xy = xy, .level = kEmptyPlaceLevel});
        }
    }
}

/// Of the whole process so far: pages that were mapped on first touch, without reading a file.
long minorPageFaults() {
    rusage usage{};
    // The count runs from the start of the process, so only the difference between two calls says
    // anything about a frame.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

}  // namespace

// Converts to a floating-point count, so fractions survive: 1,500,000 ns gives 1.5.
double millisecondsOf(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

std::chrono::nanoseconds threadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// kAvgIterations makes the library divide each total by the iterations: 600 ms of update over 300
// iterations shows as 2.
void FrameTimes::report(benchmark::State& state) const {
    const auto perFrame = [&](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["update"] = perFrame(millisecondsOf(update));
    state.counters["submit"] = perFrame(millisecondsOf(submit));
    state.counters["mainThread"] = perFrame(millisecondsOf(update + submit));
    state.counters["mainThreadCpu"] = perFrame(std::chrono::duration<double, std::milli>(mainThreadCpu).count());
    state.counters["driver"] = perFrame(millisecondsOf(driver));
    state.counters["wait"] = perFrame(millisecondsOf(wait));
    state.counters["allocations"] = perFrame(static_cast<double>(allocations));
    state.counters["pageFaults"] = perFrame(static_cast<double>(pageFaults));
    // This is the largest count of any one frame, so it is not averaged.
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["residentMB"] = residentMegabytes();
    state.counters["blendedKpx"] = perFrame(blendedPixels / 1000);
    state.counters["writtenKpx"] = perFrame(writtenPixels / 1000);
    state.counters["triangles"] = perFrame(triangles);
    state.counters["cleared"] = perFrame(clears);
    // Both sums run over the same frames, so their ratio needs no division by iterations. The test
    // avoids dividing by zero when no frame was counted.
    if (surfacePixels > 0) state.counters["overdraw"] = (blendedPixels + writtenPixels) / surfacePixels;
}

// Call it once after each draw, before the next one, since it reads the renderer's current
// statistics.
void countFrame(FrameTimes& times, const Renderer& renderer) {
    const RenderStats& stats = renderer.stats();
    times.mostDrawCalls = std::max(times.mostDrawCalls, stats.drawCalls);
    times.blendedPixels += stats.blendedPixels;
    times.writtenPixels += stats.writtenPixels;
    times.triangles += stats.triangles;
    // Adding 1 or 0 makes the average a share: 75 cleared frames of 300 give 0.25.
    times.clears += stats.cleared ? 1 : 0;
    times.surfacePixels += static_cast<double>(renderer.viewport().width) * renderer.viewport().height;
}

// Counting is switched on in the current Director's renderer, so that Director must exist from
// here until the destructor has run.
LayerCount::LayerCount(benchmark::State& state, bool weighBlends) : state_(state), weighBlends_(weighBlends) {
    Renderer& renderer = Director::get().renderer();
    renderer.setCountingLayers(true);
    renderer.setWeighingBlends(weighBlends);
}

LayerCount::~LayerCount() {
    Renderer& renderer = Director::get().renderer();
    // The counts are taken before counting is switched off, so the table does not depend on what
    // the switch does to them.
    std::vector<LayerPixels> layers = renderer.layerPixels();
    renderer.setCountingLayers(false);
    renderer.setWeighingBlends(false);
    // At least 1, so that a benchmark that ran no iteration does not divide by zero.
    const double frames = std::max<double>(static_cast<double>(state_.iterations()), 1);
    const auto thousands = [frames](double pixels) { return pixels / frames / 1000; };
    std::ranges::sort(layers, std::greater{}, [](const LayerPixels& layer) { return layer.blended + layer.written; });
    // The benchmark's own line follows.
    std::string table = fmt::format(
        "thousands of pixels a frame, blended, written, of those sampled nearest,{} draw calls and triangles, by "
        "texture:\n",
        weighBlends_ ? " of the blended those solid, mixed and unchanged," : "");
    constexpr std::size_t kShown = 14;
    for (std::size_t i = 0; i < std::min(layers.size(), kShown); ++i) {
        const LayerPixels& layer = layers[i];
        table += fmt::format("  {:>8.1f} {:>8.1f} {:>8.1f}", thousands(layer.blended), thousands(layer.written),
                             thousands(layer.nearest));
        if (weighBlends_) {
            table += fmt::format(" {:>8.1f} {:>8.1f} {:>8.1f}", thousands(layer.solid), thousands(layer.mixed),
                                 thousands(layer.unchanged));
        }
        table += fmt::format(" {:>6.1f} {:>7.1f}  {}\n", layer.drawCalls / frames, layer.triangles / frames,
                             layer.name.empty() ? "(colour)" : layer.name);
    }
    std::fputs(table.c_str(), stdout);
    if (!weighBlends_) return;
    // Sums one field over all the layers, including those beyond the rows that the table shows.
    const auto summed = [&](double LayerPixels::*pixels) {
        double sum = 0;
        for (const LayerPixels& layer : layers) sum += layer.*pixels;
        return thousands(sum);
    };
    state_.counters["solidKpx"] = summed(&LayerPixels::solid);
    state_.counters["mixedKpx"] = summed(&LayerPixels::mixed);
    state_.counters["unchangedKpx"] = summed(&LayerPixels::unchanged);
}

// The buildings go in between two log-ins, so that the client whose frames are measured has logged
// in to a city already filled.
DevelopedCity::DevelopedCity() {
    game_.launchAndLogIn();
    game_.sandbox().withPlayer(buildOnEmptyPlaces);
    game_.launchAndLogIn();
    director().setFrameSize(window_.frameSize());
    // From here the client's clock goes on with the frames, so that its countdowns tick; the sandbox keeps its own.
    clientMillis_ = wallClockMillis();
    // The member is seeded first, so the client's time goes on from the present instead of from
    // the member's initial 0.
    setWallClock([this] { return clientMillis_.load(); });
}

CityGround* DevelopedCity::ground() {
    SceneBaseCity* scene = SceneBaseCity::running();
    return scene ? scene->cityGround() : nullptr;
}

int DevelopedCity::emptyPlaces() {
    CityGround* shown = ground();
    // -1 tells a city that is not showing from a full one, which gives 0.
    if (!shown) return -1;
    return static_cast<int>(
        std::ranges::count_if(shown->slots(), [](const auto& slot) { return !slot.second->getBaseBuilding(); }));
}

// The sandbox's answers are settled before any reading is taken, so their preparation is not
// charged to the frame.
void DevelopedCity::runFrame(FrameTimes& times) {
    game_.sandbox().settle();
    // Slightly more than the step's 1/60 s: after 60 frames the client's clock is 1020 ms on, the
    // director's steps 1000 ms.
    clientMillis_ += kFrameMillis;
    const std::size_t allocationsBefore = allocationCount();
    const long faultsBefore = minorPageFaults();
    const auto cpuStart = threadCpuTime();
    const auto start = Clock::now();
    // The first toggle starts collection and the second stops it, provided that Callgrind began
    // with collection off. Both must run in every frame, or the following frames would be
    // collected the wrong way round.
    CALLGRIND_TOGGLE_COLLECT;
    director().step(kFrameSeconds);
    const auto stepped = Clock::now();
    director().draw();
    CALLGRIND_TOGGLE_COLLECT;
    const auto drawn = Clock::now();
    // Read before the pixel is fetched, so the wait for the rasteriser stays out of the thread's
    // processor time.
    times.mainThreadCpu += threadCpuTime() - cpuStart;
    // Reading a pixel waits for the rasteriser.
    Color4 pixel;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    const auto shown = Clock::now();

    const RenderStats& stats = director().renderer().stats();
    times.update += stepped - start;
    // The time in the GL calls lies within the drawing: 5 ms of drawing with 3 ms in the driver
    // gives 2 ms of submit.
    times.submit += drawn - stepped - stats.driverTime;
    times.driver += stats.driverTime;
    times.wait += shown - drawn;
    // Unlike the processor time, the allocations and page faults also cover the pixel read.
    times.allocations += allocationCount() - allocationsBefore;
    times.pageFaults += minorPageFaults() - faultsBefore;
    countFrame(times, director().renderer());
}

LoggedIn::LoggedIn() {
    game_.launchAndLogIn();
    director().setFrameSize(window_.frameSize());
}

void LoggedIn::frame() {
    game_.sandbox().settle();
    director().step(kFrameSeconds);
    director().draw();
    // Reading a pixel waits for the rasteriser.
    Color4 pixel;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

void LoggedIn::frames(int count) {
    for (int index = 0; index < count; ++index) frame();
}

void scrollToAndFro(benchmark::State& state, ScrollView& list, const std::function<void()>& frame) {
    list.jumpToPercentVertical(50);
    Vec2 stride{0, kScrollPointsPerFrame};
    for ([[maybe_unused]] auto _ : state) {
        // Turns before a move that would leave the range. If the range ends at 0 and the offset is
        // -10, a stride of 30 would reach 20, so the list goes to -40 instead.
        if (!list.scrollRange().contains(list.innerOffset() + stride)) stride = -stride;
        list.scrollTo(list.innerOffset() + stride, 0);
        frame();
    }
    state.counters["rowWidgets"] = static_cast<double>(list.widgetChildren().size());
    state.counters["residentMB"] = residentMegabytes();
}

// The finger is down from its construction until the function returns, so warm-up and timed frames
// form one unbroken drag.
FrameTimes panFrames(benchmark::State& state, DevelopedCity& shown, int warmUpFrames) {
    FrameTimes times;
    PanningFinger finger;
    FrameTimes warmUp;
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        finger.move();
        shown.runFrame(warmUp);
    }
    // Created after the warm-up, so only timed frames enter the table, which is printed as the
    // function returns.
    const LayerCount layers(state);
    // Drops the instructions collected during the warm-up, leaving the dump below to the timed
    // frames.
    CALLGRIND_ZERO_STATS;
    for ([[maybe_unused]] auto _ : state) {
        finger.move();
        shown.runFrame(times);
    }
    CALLGRIND_DUMP_STATS_AT("the timed frames");
    return times;
}

void PanningFinger::move() {
    // From 160 in steps of 6 the finger gets to 556; the next step would reach 562, past 560, so
    // it turns back to 550.
    if (at_.x + step_ > kRight || at_.x + step_ < kLeft) step_ = -step_;
    at_.x += step_;
    touch(TouchPhase::Moved);
}

}  // namespace bench
