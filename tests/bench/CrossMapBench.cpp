// The cross-server map in the developed start, against the sandbox: a finger panning over the whole map streamed
// (every one of its 3,600 tiles drawn, the coordinates on and 20 marches crossing the view) against the same pan over
// the four blocks of the view as it opens, without marches. The counters are those of `bench/GameFrames.h`; compare
// the two runs' mainThread, or, steadier, the main thread's instructions a frame of each under callgrind, as
// `bench/GameFrames.h` tells.

#include "app/events/CrossBattle.h"
#include "app/events/LogicMessageController.h"
#include "app/events/World.h"
#include "bench/GameFrames.h"
#include "data/CrossMapGeometry.h"
#include "data/records/Troop.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "features/crossbattle/CrossBattleTroopNode.h"
#include "routes/CrossBattle.h"
#include "sandbox/game/CrossRealm.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace bench;

namespace {

constexpr const char* kBlocks = "CrossBattle.getMapRawBlockData";
constexpr int kFramesToSettle = 180;
/// Enough for the ground to draw every tile and detail of the whole map, at ten records a frame.
constexpr int kMostFramesToStream = 600;
constexpr int kSwallowed = 60;
/// Long enough for the map's slower pass to have laid the coordinates out and the frames after it to have drawn them.
constexpr int kFramesToShow = 30;
constexpr int kMarches = 20;
constexpr TilePosition kStart{20, 20};
// What a run adds to the view as it opens, as bits of its argument.
constexpr int kWholeMap = 1;
constexpr int kLocations = 2;
constexpr int kWithMarches = 4;

CrossBattleGround* crossGround() {
    SceneBaseCity* scene = SceneBaseCity::running();
    if (!scene) return nullptr;
    for (const auto& child : scene->getGameLayer()->children()) {
        if (auto* ground = dynamic_cast<CrossBattleGround*>(&*child)) return ground;
    }
    return nullptr;
}

bool isStreamed(const CrossBattleGround& ground) {
    return ground.queuedRecordCount() == 0 && ground.queuedDetailCount() == 0;
}

/// The sandbox's tiles of the blocks from `first` to `last` on both axes, as one block reply.
Json::Value blocksOf(sandbox::Realm& realm, int first, int last) {
    Json::Value blocks(Json::arrayValue);
    for (int y = first * 10; y < (last + 1) * 10; ++y) {
        for (int x = first * 10; x < (last + 1) * 10; ++x) {
            const int tile = sandbox::cross::tileAt(x, y);
            if (sandbox::cross::isOnMap(tile)) blocks.append(sandbox::cross::describeGrid(realm, tile));
        }
    }
    Json::Value reply;
    reply["blocks"] = blocks;
    return reply;
}

/// Marches across the view's column and row, due in an hour.
void sendMarches() {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    for (int i = 0; i < kMarches; ++i) {
        const int across = kStart.x - kMarches / 4 + i / 2;
        const bool down = i % 2 == 0;
        MemTroopInWorld troop{.id = 100 + i,
                              .uid = 9001,
                              .cid = down ? TilePosition{across, 2}.tileId() : TilePosition{2, across}.tileId(),
                              .targetcid = down ? TilePosition{across, 58}.tileId() : TilePosition{58, across}.tileId(),
                              .task = StartTroopOrder::Plunder,
                              .endtime = now + 3600,
                              .speed = 0.01};
        trigger<LogicTriggerEvent::WorldTroopChanged>(troop);
    }
}

void crossMapPanning(benchmark::State& state) {
    const auto parts = state.range(0);
    const bool whole = (parts & kWholeMap) != 0;
    DevelopedCity shown;
    Json::Value blocks;
    shown.game().sandbox().withRealm([&](sandbox::Realm& realm) {
        blocks = whole ? blocksOf(realm, 0, cross_map::kLastBlock) : blocksOf(realm, 1, 2);
    });
    shown.game().sandbox().answerNext(kBlocks, blocks);
    for (int i = 0; i < kSwallowed; ++i) shown.game().sandbox().swallowNext(kBlocks);
    routes::showCrossBattleMap(kStart.tileId());
    FrameTimes untimed;
    for (int frame = 0; frame < kFramesToSettle; ++frame) shown.runFrame(untimed);
    CrossBattleGround* ground = crossGround();
    if (!ground) return state.SkipWithError("no cross-server map");
    // The ground draws what it was sent a few records a frame, in an order partly at random; the coordinates are laid
    // out for the tiles drawn by then and the marches cross the map as it stands, so both wait for the whole of it.
    for (int frame = 0; frame < kMostFramesToStream && !isStreamed(*ground); ++frame) shown.runFrame(untimed);
    if (!isStreamed(*ground)) return state.SkipWithError("the map is still streaming");
    if (parts & kLocations) trigger<LogicTriggerEvent::CrossTopBarPressed>();
    if (parts & kWithMarches) sendMarches();
    // What the map does once for the coordinates and the marches (the labels' first layout, the one painting of their
    // words, the first drawing of each kind of quad) falls in these frames, before the pan and its warm-up.
    for (int frame = 0; frame < kFramesToShow; ++frame) shown.runFrame(untimed);
    panFrames(state, shown, kFramesToSettle).report(state);
    state.counters["tiles"] = static_cast<double>(ground->tileCount());
    state.counters["tilesDrawn"] = static_cast<double>(ground->shownTileCount());
    state.counters["troops"] = static_cast<double>(ground->troops()->troopCount());
    state.counters["locations"] = static_cast<double>(ground->locationCount());
}

BENCHMARK(crossMapPanning)
    ->ArgName("parts")
    ->Arg(0)
    ->Arg(kWholeMap)
    ->Arg(kWholeMap | kLocations)
    ->Arg(kWholeMap | kWithMarches)
    ->Arg(kWholeMap | kLocations | kWithMarches)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

}  // namespace
