// The market's page of other lords' offers with many received, scrolling up and down at a steady speed, in the real
// client against the sandbox. Each iteration is one whole frame: its update, its drawing and the wait for the
// rasteriser.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/cityadmin/market/TradeUserBuyPage.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "routes/City.h"
#include "sandbox/Server.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"

using namespace engine;

namespace {

constexpr int kFramesToRest = 90;

/// The trade tab of the open market window, or null.
TradeWithUserPanel* tradeTab() {
    BaseDialog* window = ViewController::getInstance().getDialog(DialogType::MarketDialog);
    Widget* place = window ? window->childByPath("pnl_tab") : nullptr;
    if (!place) return nullptr;
    // The place holds the window's pages, which hold the tab that shows.
    for (Widget* pages : place->widgetChildren()) {
        for (Widget* tab : pages->widgetChildren())
            if (auto* panel = dynamic_cast<TradeWithUserPanel*>(tab)) return panel;
    }
    return nullptr;
}

/// `count` offers of other lords, all in one reply.
Json::Value offers(int count) {
    Json::Value body(Json::objectValue);
    Json::Value& list = body["tradeList"];
    list = Json::Value(Json::arrayValue);
    for (int index = 0; index < count; ++index) {
        Json::Value offer(Json::objectValue);
        offer["id"] = index + 1;
        offer["cid"] = 200'000 + index % 300;
        offer["count"] = 1000 + index * 10;
        offer["price"] = 0.1 + index % 40 / 100.0;
        offer["restype"] = index % 4;
        offer["seller"] = "Lord " + std::to_string(index);
        offer["unionid"] = 1 + index % 2;
        offer["unionTag"] = "TWR";
        offer["unionName"] = "Order of the Tower";
        list.append(offer);
    }
    body["totalCount"] = count;
    body["lastItemIndex"] = count - 1;
    return body;
}

void marketOffersScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    const MemBuilding* market = writableCity().getFirstBuildingInCity(BuildingKind::Market);
    routes::showBuildingWindow(market ? market->id : 0);
    shown.frames(kFramesToRest);
    TradeWithUserPanel* panel = tradeTab();
    if (!panel) return state.SkipWithError("the market's trade is not open");
    shown.game().sandbox().answerNext("Market.getUserBuyList", offers(static_cast<int>(state.range(0))));
    panel->switchToPage(TradeUserPageType::Buy);
    shown.frames(kFramesToRest);
    auto* page = dynamic_cast<TradeUserBuyPage*>(panel->page());
    auto* list = page ? page->find<RecyclingListView>("pnl_list_pos/list") : nullptr;
    if (!list || list->getItemCount() != state.range(0)) return state.SkipWithError("the offers are not listed");
    bench::scrollToAndFro(state, *list, [&] { shown.frame(); });
}

BENCHMARK(marketOffersScrolling)->ArgName("offers")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
