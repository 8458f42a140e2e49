// The shop's offers tab with many rows, scrolling up and down at a steady speed, in the real client against the
// sandbox. Each iteration is one whole frame: its update, its drawing and the wait for the rasteriser.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "features/shop/goods/MainGoodsDialog.h"
#include "routes/Goods.h"
#include "sandbox/Server.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/RecyclingListView.h"

using namespace engine;

namespace {

constexpr int kFramesToRest = 60;

/// `count` offers of the goods that the sandbox sells, each discounted so that the offers tab keeps it.
Json::Value offers(int count) {
    constexpr int kGids[] = {67, 68, 69, 70, 71, 72, 75, 76, 77, 56, 57, 83, 12, 41, 42, 43, 160, 170};
    Json::Value body(Json::objectValue);
    Json::Value& list = body["goodsList"];
    list = Json::Value(Json::arrayValue);
    for (int index = 0; index < count; ++index) {
        const int gid = kGids[index % std::size(kGids)];
        Json::Value offer(Json::objectValue);
        offer["id"] = gid;
        offer["gid"] = gid;
        offer["name"] = "Offer " + std::to_string(index);
        offer["description"] = "Worth buying, and cheaper today than tomorrow.";
        offer["price"] = 10 + index % 90;
        offer["oriPrice"] = 200;
        offer["buycnt"] = -1;
        list.append(offer);
    }
    return body;
}

void shopTabScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    shown.game().sandbox().answerNext("Shop.getShopInfoByType", offers(static_cast<int>(state.range(0))));
    routes::showGoods();
    shown.frames(kFramesToRest);
    auto* dialog = ViewController::getInstance().getDialog<MainGoodsDialog>();
    auto* list = dialog ? dialog->find<RecyclingListView>("panel_goods/list_goods") : nullptr;
    if (!list || list->getItemCount() != state.range(0)) return state.SkipWithError("the offers are not listed");
    bench::scrollToAndFro(state, *list, [&] { shown.frame(); });
}

BENCHMARK(shopTabScrolling)->ArgName("rows")->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
