// The market's page of other lords' offers with many received, scrolling up and down at a steady speed, in the real
// client against the sandbox. Each iteration is one whole frame: its update, its drawing and the wait for the
// rasteriser.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "data/DataManager.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "features/cityadmin/market/TradeUserBuyPage.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "routes/City.h"
#include "sandbox/Server.h"
#include "shell/desktop/DesktopGame.h"
#include "support/game/GameDriver.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr float kPointsPerFrame = 30;
constexpr int kFramesToRest = 90;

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
    const Window window({.size = Director::kDefaultDesignSize, .offscreen = true});
    GameDriver game({.start = sandbox::Start::Developed});
    game.launchAndLogIn();
    Director& director = game.game().director();
    director.setFrameSize(window.frameSize());
    const auto frame = [&] {
        game.sandbox().settle();
        director.step(kFrameSeconds);
        director.draw();
        // Reading a pixel waits for the rasteriser.
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    };
    const MemBuilding* market = DataManager::getInstance().getFirstBuildingInCity(BuildingKind::Market);
    routes::showBuildingWindow(market ? market->id : 0);
    for (int index = 0; index < kFramesToRest; ++index) frame();
    TradeWithUserPanel* panel = TradeWithUserPanel::ofMarketWindow();
    if (!panel) return state.SkipWithError("the market's trade is not open");
    game.sandbox().answerNext("Market.getUserBuyList", offers(static_cast<int>(state.range(0))));
    panel->switchToPage(TradeUserPageType::Buy);
    for (int index = 0; index < kFramesToRest; ++index) frame();
    auto* page = dynamic_cast<TradeUserBuyPage*>(panel->page());
    auto* list = page ? page->find<RecyclingListView>("pnl_list_pos/list") : nullptr;
    if (!list || list->getItemCount() != state.range(0)) return state.SkipWithError("the offers are not listed");
    list->jumpToPercentVertical(50);
    Vec2 stride{0, kPointsPerFrame};
    for ([[maybe_unused]] auto _ : state) {
        if (!list->scrollRange().contains(list->innerOffset() + stride)) stride = -stride;
        list->scrollTo(list->innerOffset() + stride, 0);
        frame();
    }
    state.counters["rowWidgets"] = static_cast<double>(list->widgetChildren().size());
}

BENCHMARK(marketOffersScrolling)->ArgName("offers")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
