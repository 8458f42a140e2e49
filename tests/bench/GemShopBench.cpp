// The gem shop's list of pack cards scrolling to and fro in the developed city: its frames with many cards against
// those with a few. The counters are those of `bench/GameFrames.h`.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "engine/widgets/ScrollView.h"
#include "features/shop/gems/MoneyShopDialog.h"
#include "protocol/User.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"

using namespace engine;
using namespace bench;

namespace {

// Untimed frames run after the shop is opened and again after its cards are replaced, so that
// neither change falls into the timed ones.
constexpr int kFramesToRest = 45;
constexpr float kPointsPerFrame = 30;
constexpr int kNormalCard = 9;
constexpr int kLowCard = 0;

/// Normal and plain packs by turns, each with a goods or two.
VTProtocol::User::GetPayInfoResponse packs(int count) {
    VTProtocol::User::GetPayInfoResponse reply;
    for (int id = 1; id <= count; ++id) {
        CfgMoneyShop pack{.id = id, .price = 499 + id, .count = 500 * id, .googleKey = "gold_1"};
        pack.uiType = id % 2 == 0 ? kNormalCard : kLowCard;
        pack.countdownTime = 3600;
        pack.unionGiftType = 1 + id % 5;
        pack.rewardsPackname = "Pack of Gems";
        pack.description = "Gems for the realm";
        // Gives id % 3 + 1 goods: one for id 3, two for id 4, three for id 5.
        for (int goods = 0; goods <= id % 3; ++goods)
            pack.extraGoodsList.push_back({.name = "Gem box", .gid = 41, .count = 2});
        reply.moneyShopList.push_back(pack);
    }
    return reply;
}

void gemShopScrolling(benchmark::State& state) {
    DevelopedCity shown;
    routes::showMoneyShop();
    FrameTimes untimed;
    for (int frame = 0; frame < kFramesToRest; ++frame) shown.runFrame(untimed);
    auto* shop = ViewController::getInstance().getDialog<MoneyShopDialog>();
    if (!shop) return state.SkipWithError("the shop did not open");
    // Replaces the list that the shop opened with, so the number of packs is the benchmark's
    // argument.
    shop->rebuild(packs(static_cast<int>(state.range(0))));
    auto* cards = shop->find<ScrollView>("pnl_normal");
    for (int frame = 0; frame < kFramesToRest; ++frame) shown.runFrame(untimed);

    FrameTimes times;
    // The offset runs from 0 down to this: a view 800 high over 2000 of content gives -1200. The
    // clamp below needs it to be no greater than 0, so the content must be at least as tall as the
    // view.
    const float lowest = cards->size().height - cards->innerSize().height;
    float step = -kPointsPerFrame;
    for ([[maybe_unused]] auto _ : state) {
        const float next = cards->innerOffset().y + step;
        // The step turns for the next frame while this one stops at the end: from -20 with a step
        // of 30, next is 10, the offset becomes 0 and the step -30.
        if (next > 0 || next < lowest) step = -step;
        cards->setInnerOffset({0, std::clamp(next, lowest, 0.f)});
        shown.runFrame(times);
    }
    times.report(state);
    state.counters["cards"] = static_cast<double>(shop->cards().size());
}

// The fixed count gives both sizes the same 300 frames, hence the same scrolling distance per run
// up to the turns.
BENCHMARK(gemShopScrolling)
    ->ArgName("cards")
    ->Arg(4)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

}  // namespace
