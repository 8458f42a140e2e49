// The hostile-march tab with many marches, in the real client against the sandbox: a frame while the list is filled
// again from a new reply once a second, as a push of a march makes it. Each iteration is one whole frame.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "features/troops/enemy/EnemyInfoDialog.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

namespace {

constexpr int kFramesToRest = 60;
// Spaces the refills by counted frames, not by the clock: one iteration in 25 carries a refill,
// however fast the machine runs.
constexpr int kFramesPerSecond = 25;
constexpr int kFirstId = 800'000;
constexpr int kTileRow = 1000;

// Builds `count` marches on one target, with ids that run on from kFirstId so that no two rows
// share one.
std::vector<MemEnemyReportTroop> marches(int count) {
    std::vector<MemEnemyReportTroop> made(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        MemEnemyReportTroop& march = made[static_cast<std::size_t>(index)];
        // A tile id is a multiple of kTileRow plus a remainder: index 450 gives (50 + 50) * 1000 +
        // 150 + 50 = 100200. The two cycles, 400 and 300, repeat together only after 1200 marches,
        // so 500 marches start from 500 different tiles.
        march.fromCid = (index % 400 + 50) * kTileRow + index % 300 + 50;
        march.fromCityName = "Crowhold " + std::to_string(index);
        march.targetCid = 200 * kTileRow + 204;
        march.targetCityName = "Highgarth";
        march.enemyUser = "Morcant";
        march.targetViewLevel = index % 6;
        // Each march began a minute ago and ends a second after the one before it, the first ten
        // minutes from now.
        march.enemyTroop = {.id = kFirstId + index,
                            .task = index % 3 == 0 ? StartTroopOrder::Scout : StartTroopOrder::Plunder,
                            .starttime = serverSeconds() - 60,
                            .endtime = serverSeconds() + 600 + index};
    }
    return made;
}

void hostileMarchList(benchmark::State& state) {
    bench::DevelopedCity city;
    const int count = static_cast<int>(state.range(0));
    routes::showEnemyInfo(true);
    bench::FrameTimes times;
    for (int index = 0; index < kFramesToRest; ++index) city.runFrame(times);
    auto* dialog = ViewController::getInstance().getDialog<MainEnemyInfoDialog>();
    if (!dialog || !dialog->troopsPanel()) return state.SkipWithError("the hostile marches are not shown");
    EnemyInfoTroopsPanelListPage& page = dialog->troopsPanel()->page();
    const std::vector<MemEnemyReportTroop> reply = marches(count);
    page.prepareShow(reply);
    // Drops what the opening frames added, so that the report covers the timed loop alone.
    times = {};
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The refill falls inside the timed iteration, first on the 25th, and hands over the same
        // reply each time.
        if (++frame % kFramesPerSecond == 0) page.prepareShow(reply);
        city.runFrame(times);
    }
    times.report(state);
    state.counters["rows"] = static_cast<double>(page.marches().size());
}

BENCHMARK(hostileMarchList)->ArgName("marches")->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
