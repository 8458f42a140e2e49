// The war troop's log with a short war's battles or a long one's: opening it, and scrolling it up and down at a steady
// speed, in the real client over the developed city. Each iteration is one whole frame: its update, its drawing and
// the wait for the rasteriser. A thousand rows should open in no more than twice the time of thirteen, and scroll at
// no more than 1.2 times their frame.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "features/nationalwar/capital/WarTroopLogPanel.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicVListView.h"

namespace {

constexpr int kFramesToRest = 30;
constexpr int kAboveTheScene = 1000;

std::vector<MemNationalLog> battles(int count) {
    std::vector<MemNationalLog> logs;
    for (int index = 0; index < count; ++index) {
        logs.push_back({.contentId = index + 1,
                        .res = index % 3,
                        .srcUserName = "Aldric",
                        .targetUnionName = "Order of the Oak " + std::to_string(index),
                        .targetUnionTag = "OAK",
                        .time = 1'700'000'000 - index * 600});
    }
    return logs;
}

WarTroopLogPanel* openLog(const std::vector<MemNationalLog>& logs) {
    auto* panel = engine::create<WarTroopLogPanel>();
    if (!panel) return nullptr;
    ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(panel, kAboveTheScene);
    panel->showLogs(logs);
    return panel;
}

void warLogOpening(benchmark::State& state) {
    bench::LoggedIn shown;
    const std::vector<MemNationalLog> logs = battles(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        WarTroopLogPanel* panel = openLog(logs);
        if (!panel) return state.SkipWithError("the log does not open");
        shown.frame();
        state.PauseTiming();
        panel->removeFromParent();
        shown.frame();
        state.ResumeTiming();
    }
    state.counters["residentMB"] = bench::residentMegabytes();
}

void warLogScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    WarTroopLogPanel* panel = openLog(battles(static_cast<int>(state.range(0))));
    if (!panel) return state.SkipWithError("the log does not open");
    shown.frames(kFramesToRest);
    bench::scrollToAndFro(state, *panel->list(), [&] { shown.frame(); });
}

BENCHMARK(warLogOpening)->ArgName("rows")->Arg(13)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(warLogScrolling)->ArgName("rows")->Arg(13)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
