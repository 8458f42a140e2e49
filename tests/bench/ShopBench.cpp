// The shop's offers tab with many rows, scrolling up and down at a steady speed, in the real client against the
// sandbox. Each iteration is one whole frame: its update, its drawing and the wait for the rasteriser.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "features/shop/goods/MainGoodsDialog.h"
#include "routes/Goods.h"
#include "sandbox/Server.h"
#include "shell/desktop/DesktopGame.h"
#include "support/game/GameDriver.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/RecyclingListView.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr float kPointsPerFrame = 30;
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
    const Window window({.size = Director::kDefaultDesignSize, .offscreen = true});
    GameDriver game({.start = sandbox::Start::Developed});
    game.launchAndLogIn();
    Director& director = game.game().director();
    director.setFrameSize(window.frameSize());
    game.sandbox().answerNext("Shop.getShopInfoByType", offers(static_cast<int>(state.range(0))));
    routes::showGoods();
    const auto frame = [&] {
        game.sandbox().settle();
        director.step(kFrameSeconds);
        director.draw();
        // Reading a pixel waits for the rasteriser.
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    };
    for (int index = 0; index < kFramesToRest; ++index) frame();
    auto* dialog = ViewController::getInstance().getDialog<MainGoodsDialog>();
    auto* list = dialog ? dialog->find<RecyclingListView>("panel_goods/list_goods") : nullptr;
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

BENCHMARK(shopTabScrolling)->ArgName("rows")->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
