// The war's list of all alliances, with few or many of them: opening it, and scrolling it up and down at a steady
// speed, in the real client. Each iteration of the scrolling is one whole frame; of the opening, the dialog's making
// and filling and its first frame.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "features/nationalwar/RankDialogs.h"
#include "ui/ViewController.h"

namespace {

constexpr int kFramesToRest = 30;

std::vector<MemNationalRank> alliances(int count) {
    std::vector<MemNationalRank> ranks;
    for (int index = 0; index < count; ++index) {
        ranks.push_back({.unionId = index + 1,
                         .unionName = "Riders of Dawn " + std::to_string(index),
                         .unionTag = "DWN",
                         .score = 1'000'000 - index * 37});
    }
    return ranks;
}

void allAlliancesOpening(benchmark::State& state) {
    bench::LoggedIn shown;
    const std::vector<MemNationalRank> ranks = alliances(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* dialog = openDialog<NationalWarAllUnionRankDialog>(ranks);
        shown.frame();
        state.PauseTiming();
        if (!dialog || dialog->list().getItemCount() != state.range(0)) return state.SkipWithError("not listed");
        dialog->instantHideDialog();
        shown.frames(2);
        state.ResumeTiming();
    }
    state.counters["residentMB"] = bench::residentMegabytes();
}

void allAlliancesScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    auto* dialog = openDialog<NationalWarAllUnionRankDialog>(alliances(static_cast<int>(state.range(0))));
    shown.frames(kFramesToRest);
    if (!dialog || dialog->list().getItemCount() != state.range(0)) return state.SkipWithError("not listed");
    bench::scrollToAndFro(state, dialog->list(), [&] { shown.frame(); });
}

BENCHMARK(allAlliancesOpening)->ArgName("alliances")->Arg(13)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(allAlliancesScrolling)
    ->ArgName("alliances")
    ->Arg(13)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
