// The lords' leaderboard flung up and down at a steady speed, holding one page of twenty rows or a hundred pages that
// the footer fetched one by one, in the real client against the sandbox. Each iteration is one whole frame: its
// update, its drawing and the wait for the rasteriser. The hundred pages should cost no more than 1.2 times the one.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "features/player/ranks/RankDialog.h"
#include "features/player/ranks/RankPanels.h"
#include "routes/Player.h"
#include "sandbox/Server.h"
#include "shell/desktop/DesktopGame.h"
#include "support/game/GameDriver.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicVListView.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr float kPointsPerFrame = 60;
constexpr int kFramesToRest = 60;
/// Enough for a page to be asked for, come and be shown.
constexpr int kFramesForAPage = 8;
constexpr int kRowsPerPage = 20;

Json::Value lordsPage(int page, int totalPages) {
    Json::Value body(Json::objectValue);
    body["rankType"] = "user";
    body["page"] = page;
    body["totalPage"] = totalPages;
    body["refreshTime"] = 1'800'000'000;
    Json::Value& list = body["rankList"];
    list = Json::Value(Json::arrayValue);
    for (int index = 0; index < kRowsPerPage; ++index) {
        const int place = page * kRowsPerPage + index + 1;
        Json::Value row(Json::objectValue);
        row["uid"] = 10'000 + place;
        row["rank"] = place;
        row["name"] = "Lord " + std::to_string(place);
        row["union"] = place % 3 == 0 ? "" : "Order of the Oak";
        row["unionTag"] = "OAK";
        row["prestige"] = 5'000'000 - place * 97;
        row["nobilityName"] = "Baron";
        row["face"] = place % 10;
        list.append(row);
    }
    return body;
}

void rankFling(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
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
    const auto rest = [&] {
        for (int index = 0; index < kFramesToRest; ++index) frame();
    };
    game.sandbox().answerNext("Rank.getPageRank", lordsPage(0, pages));
    routes::showRank();
    rest();
    auto* dialog = ViewController::getInstance().getDialog<RankDialog>();
    auto* panel = dialog ? dialog->getCurrentPanel() : nullptr;
    if (!panel) return state.SkipWithError("the leaderboards are not open");
    DynamicVListView* list = panel->listView();
    // Each further page comes through the footer, as the player fetches it.
    const auto settle = [&] {
        for (int index = 0; index < kFramesForAPage; ++index) frame();
    };
    for (int page = 1; page < pages; ++page) {
        list->scrollToItem(panel->rowCount() - 1);
        settle();
        game.sandbox().answerNext("Rank.getPageRank", lordsPage(page, pages));
        game.tap(*panel->footerRow()->find<Widget>("btn_load"));
        settle();
    }
    if (panel->rowCount() != pages * kRowsPerPage) return state.SkipWithError("the pages are not held");
    list->scrollToItem(0);
    rest();
    Vec2 stride{0, kPointsPerFrame};
    for ([[maybe_unused]] auto _ : state) {
        if (!list->scrollRange().contains(list->innerOffset() + stride)) stride = -stride;
        list->scrollTo(list->innerOffset() + stride, 0);
        frame();
    }
    state.counters["rows"] = panel->rowCount();
    state.counters["residentMB"] = bench::residentMegabytes();
}

BENCHMARK(rankFling)->ArgName("pages")->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
