// The world map in the developed start, against the sandbox: dragging over many loaded blocks against the same drag
// over a few, an own march that is long against one that is short, and a pan from one corner of the world to the
// other, and the wait after a jump or on entering the world until the new place's tiles are drawn. The counters are
// those of `bench/GameFrames.h`; compare the runs of one benchmark by their arguments.

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>

#include "app/events/LogicMessageController.h"
#include "app/events/World.h"
#include "bench/GameFrames.h"
#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/world/ViewRules.h"
#include "features/world/WorldGround.h"
#include "features/world/WorldTroopNode.h"
#include "routes/City.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"

using namespace engine;
using namespace bench;

namespace {

constexpr const char* kBlocks = "World.getMapRawBlockData";
constexpr const char* kTroops = "World.getTroopsInWorld";
constexpr int kFramesToSettle = 120;
constexpr int kSwallowed = 40;
/// The middle of the world, far from the edges, with the city of the developed start moved there.
constexpr TilePosition kHome{250, 240};

WorldGround* worldGround() {
    SceneBaseCity* scene = SceneBaseCity::running();
    if (!scene) return nullptr;
    for (const auto& child : scene->getGameLayer()->children()) {
        if (auto* ground = dynamic_cast<WorldGround*>(&*child)) return ground;
    }
    return nullptr;
}

/// The tiles of `side` by `side` blocks about the block of `centre`, as one block reply of the sandbox's tiles.
Json::Value blocksAbout(sandbox::Realm& realm, TilePosition centre, int side) {
    Json::Value blocks(Json::arrayValue);
    const int first = -side / 2;
    for (int by = first; by < first + side; ++by) {
        for (int bx = first; bx < first + side; ++bx) {
            for (int i = 0; i < 100; ++i) {
                const TilePosition tile{(centre.x / 10 + bx) * 10 + i % 10, (centre.y / 10 + by) * 10 + i / 10};
                if (!tile.isInWorld()) continue;
                const sandbox::TileInfo info = sandbox::tileInfo(realm, tile.tileId());
                Json::Value grid;
                grid["wid"] = tile.gridId();
                grid["type"] = static_cast<int>(info.kind);
                grid["ownercid"] = info.ownercid;
                grid["level"] = info.level;
                blocks.append(grid);
            }
        }
    }
    Json::Value reply;
    reply["blocks"] = blocks;
    reply["monsters"] = Json::Value(Json::arrayValue);
    return reply;
}

/// Opens the world map on the home tile, its first block request answered with `blocks` and the rest left unanswered.
WorldGround* openWorld(DevelopedCity& shown, const Json::Value& blocks) {
    shown.game().sandbox().answerNext(kBlocks, blocks);
    for (int i = 0; i < kSwallowed; ++i) shown.game().sandbox().swallowNext(kBlocks);
    routes::loadGround(CitySceneType::World);
    trigger<LogicTriggerEvent::WorldMovedToTile>(kHome.tileId());
    FrameTimes untimed;
    for (int frame = 0; frame < kFramesToSettle; ++frame) shown.runFrame(untimed);
    return worldGround();
}

void worldDragging(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    DevelopedCity shown;
    Json::Value blocks;
    shown.game().sandbox().withRealm([&](sandbox::Realm& realm) { blocks = blocksAbout(realm, kHome, side); });
    WorldGround* ground = openWorld(shown, blocks);
    if (!ground) return state.SkipWithError("no world map");
    panFrames(state, shown, kFramesToSettle).report(state);
    state.counters["loadedBlocks"] = static_cast<double>(ground->loadedBlocks().size());
    state.counters["tiles"] = static_cast<double>(ground->loadedTileCount());
}

void ownMarch(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    DevelopedCity shown;
    const int uid = writablePlayer().user.uid;
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    // Southward from the home tile, well within the map, and due in an hour.
    Json::Value troop;
    troop["id"] = 1;
    troop["uid"] = uid;
    troop["cid"] = kHome.tileId() - tiles / 2 * 1000;
    troop["targetcid"] = kHome.tileId() + (tiles - tiles / 2) * 1000;
    troop["task"] = 3;
    troop["state"] = 0;
    troop["endtime"] = Json::Int64{now + 3600};
    troop["speed"] = 0.01;
    Json::Value reply;
    reply["troops"].append(troop);
    shown.game().sandbox().answerNext(kTroops, reply);
    WorldGround* ground = openWorld(shown, Json::Value());
    if (!ground || !ground->troops()->pathOf(1)) return state.SkipWithError("no march on the map");
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) shown.runFrame(times);
    times.report(state);
    state.counters["dashes"] = static_cast<double>(ground->troops()->pathOf(1)->segmentCount());
}

/// From one corner of the world to the other by jumps, each left to load; memory before and after.
void cornerToCorner(benchmark::State& state) {
    DevelopedCity shown;
    routes::loadGround(CitySceneType::World);
    FrameTimes untimed;
    const auto settle = [&] {
        for (int frame = 0; frame < kFramesToSettle; ++frame) shown.runFrame(untimed);
    };
    trigger<LogicTriggerEvent::WorldMovedToTile>(TilePosition{1, 1}.tileId());
    settle();
    const double before = residentMegabytes();
    // What the heap holds in use, and what it keeps free, tells growth of the game's own data from the allocator's.
    const auto heapMegabytes = [](bool inUse) {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(inUse ? heap.uordblks + heap.hblkhd : heap.fordblks) / 1e6;
    };
    const TextureCache& textures = Director::get().textures();
    const double heapBefore = heapMegabytes(true);
    const double freeBefore = heapMegabytes(false);
    const auto texturesBefore = static_cast<double>(textures.count());
    const double textureBytesBefore = static_cast<double>(textures.byteSize()) / 1e6;
    for ([[maybe_unused]] auto _ : state) {
        for (int step = 1; step <= TilePosition::kWorldSize; step += 20) {
            trigger<LogicTriggerEvent::WorldMovedToTile>(TilePosition{step, step}.tileId());
            settle();
        }
        trigger<LogicTriggerEvent::WorldMovedToTile>(TilePosition{1, 1}.tileId());
        settle();
    }
    state.counters["heapBeforeMB"] = heapBefore;
    state.counters["heapAfterMB"] = heapMegabytes(true);
    state.counters["heapFreeBeforeMB"] = freeBefore;
    state.counters["heapFreeAfterMB"] = heapMegabytes(false);
    state.counters["texturesBefore"] = texturesBefore;
    state.counters["texturesAfter"] = static_cast<double>(textures.count());
    state.counters["textureBeforeMB"] = textureBytesBefore;
    state.counters["textureAfterMB"] = static_cast<double>(textures.byteSize()) / 1e6;
    state.counters["residentBeforeMB"] = before;
    state.counters["residentAfterMB"] = residentMegabytes();
    state.counters["afterOverBefore"] = residentMegabytes() / before;
}

/// The tiles under the view, sampled a little inside its edges, that lie on the world.
std::set<int> tilesInView(const WorldGround& ground) {
    std::set<int> ids;
    const Vec2 centre = ground.convertToWorldSpace({});
    const Size view = world_view::kViewSize;
    for (float y = -view.height / 2 + 10; y < view.height / 2; y += 20) {
        for (float x = -view.width / 2 + 10; x < view.width / 2; x += 20) {
            const TilePosition tile = ground.tileAtScreenPoint(centre + Vec2{x, y});
            if (tile.isInWorld()) ids.insert(tile.tileId());
        }
    }
    return ids;
}

/// Frames from `start` until every tile under the view is built, at most `limit`; what was seen on the way.
struct Wait {
    int frames = 0;
    double millis = 0;
    int tilesInView = 0;
};

Wait waitForView(DevelopedCity& shown, const std::function<void()>& start, int limit) {
    FrameTimes untimed;
    const auto began = Clock::now();
    start();
    Wait wait;
    while (wait.frames < limit) {
        shown.runFrame(untimed);
        ++wait.frames;
        const WorldGround* ground = worldGround();
        if (!ground) continue;
        const std::set<int> wanted = tilesInView(*ground);
        if (std::ranges::all_of(wanted, [&](int id) { return ground->getLoadedTile(id) != nullptr; })) {
            wait.tilesInView = static_cast<int>(wanted.size());
            break;
        }
    }
    wait.millis = millisecondsOf(Clock::now() - began);
    return wait;
}

void reportWait(benchmark::State& state, const std::vector<Wait>& waits) {
    double frames = 0;
    double millis = 0;
    double tiles = 0;
    for (const Wait& wait : waits) {
        frames += wait.frames;
        millis += wait.millis;
        tiles += wait.tilesInView;
    }
    const auto count = static_cast<double>(waits.size());
    state.counters["framesToTiles"] = frames / count;
    state.counters["frameClockMs"] = frames / count * 1000 * kFrameSeconds;
    state.counters["realMs"] = millis / count;
    state.counters["tilesInView"] = tiles / count;
}

/// A jump across the world, as the overview, "go to" or a favourite makes it, until the new place's tiles are drawn.
void jumpAcross(benchmark::State& state) {
    DevelopedCity shown;
    routes::loadGround(CitySceneType::World);
    FrameTimes untimed;
    trigger<LogicTriggerEvent::WorldMovedToTile>(kHome.tileId());
    for (int frame = 0; frame < kFramesToSettle * 2; ++frame) shown.runFrame(untimed);
    const TilePosition places[] = {{60, 420}, {440, 70}, {420, 430}, {80, 90}};
    std::vector<Wait> waits;
    int next = 0;
    for ([[maybe_unused]] auto _ : state) {
        const TilePosition to = places[next++ % std::size(places)];
        waits.push_back(waitForView(
            shown, [&] { trigger<LogicTriggerEvent::WorldMovedToTile>(to.tileId()); }, 600));
        // What is left of the place loads before the next jump.
        for (int frame = 0; frame < kFramesToSettle * 2; ++frame) shown.runFrame(untimed);
    }
    reportWait(state, waits);
}

/// From the city to the world map, until the tiles about the city are drawn.
void enterWorld(benchmark::State& state) {
    DevelopedCity shown;
    std::vector<Wait> waits;
    FrameTimes untimed;
    for ([[maybe_unused]] auto _ : state) {
        waits.push_back(waitForView(
            shown, [] { routes::loadGround(CitySceneType::World); }, 600));
        for (int frame = 0; frame < kFramesToSettle; ++frame) shown.runFrame(untimed);
        routes::loadGround(CitySceneType::InCity);
        for (int frame = 0; frame < 30; ++frame) shown.runFrame(untimed);
    }
    reportWait(state, waits);
}

BENCHMARK(worldDragging)
    ->ArgName("side")
    ->Arg(2)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);
BENCHMARK(ownMarch)->ArgName("tiles")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
BENCHMARK(cornerToCorner)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(jumpAcross)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(enterWorld)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace
