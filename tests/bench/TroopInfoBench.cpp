// The troop overview's marching tab with many marches, in the real client against the sandbox: a frame while the list
// scrolls up and down at a steady speed. Each iteration is one whole frame, as in GameFrames.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "features/troops/overview/TroopInfoDialog.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

constexpr float kPointsPerFrame = 30;
constexpr int kFramesToRest = 60;
constexpr int kFirstId = 500'000;
constexpr int kTileRow = 1000;

// Makes the march for one row, with an id and a target city's name of its own. The order and the
// state both cycle through the values 0 to 3.
MemReportTroop march(int index, int home) {
    MemReportTroop troop;
    troop.id = kFirstId + index;
    troop.cid = home;
    // Spreads the targets over 40 rows and 7 columns: march 45 goes to home + 6 * 1000 + 3. The
    // row part is at least 1000, so no march aims at its own home.
    troop.targetcid = home + (index % 40 + 1) * kTileRow + index % 7;
    troop.task = static_cast<StartTroopOrder>(index % 4);
    troop.state = static_cast<TroopState>(index % 4);
    troop.fromcity = "Ashford";
    troop.targetcity = "Ravenmoor " + std::to_string(index);
    // The first march ends a minute from now and each later one a second after the one before it.
    troop.endtime = serverSeconds() + 60 + index;
    return troop;
}

void troopOverviewScrolling(benchmark::State& state) {
    bench::DevelopedCity city;
    const int marches = static_cast<int>(state.range(0));
    // The store is filled before the window opens, so that the list already has the marches to
    // show when it is built.
    for (int index = 0; index < marches; ++index)
        writableQueues().troopQueues.put(march(index, writableCity().getCurrentCityId()));
    routes::showTroopInfo();
    bench::FrameTimes times;
    for (int index = 0; index < kFramesToRest; ++index) city.runFrame(times);
    auto* dialog = ViewController::getInstance().getDialog<TroopInfoDialog>();
    auto* list = dialog && dialog->panel() ? dialog->panel()->find<DynamicAnimateVListView>("list_troops") : nullptr;
    // More rows than marches are accepted; only a list that is too short, or not found, stops the
    // benchmark.
    if (!list || list->getItemCount() < marches) return state.SkipWithError("the marches are not listed");

    list->jumpToPercentVertical(50);
    Vec2 stride{0, kPointsPerFrame};
    // Drops the times of the frames that opened the window, so that the report covers the
    // scrolling alone.
    times = {};
    for ([[maybe_unused]] auto _ : state) {
        // Turns round before a step that would leave the range, so every frame moves the list by a
        // full stride instead of stopping at an end.
        if (!list->scrollRange().contains(list->innerOffset() + stride)) stride = -stride;
        list->scrollTo(list->innerOffset() + stride, 0);
        city.runFrame(times);
    }
    times.report(state);
    state.counters["rows"] = list->getItemCount();
    // Set beside the row count, this tells whether the number of widgets grows with the marches.
    state.counters["rowWidgets"] = static_cast<double>(list->widgetChildren().size());
}

BENCHMARK(troopOverviewScrolling)->ArgName("marches")->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
