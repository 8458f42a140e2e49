#include "app/events/LogicMessageController.h"
#include "app/events/World.h"
#include "data/TilePosition.h"
#include "data/records/Troop.h"
#include "routes/CrossBattle.h"
#include "support/game/CrossPoints.h"
#include "tour/Tour.h"
#include "util/ServerClock.h"

using tour::From;

namespace {

/// Where the map opens, among the provinces of the north.
void showMap() {
    routes::showCrossBattleMap(20'020);
}

/// Four marches of other servers' players crossing the view, two along each axis, due in an hour.
void showMarches() {
    showMap();
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    for (int i = 0; i < 4; ++i) {
        const int across = 19 + i;
        const bool down = i % 2 == 0;
        trigger<LogicTriggerEvent::WorldTroopChanged>(
            MemTroopInWorld{.id = 100 + i,
                            .uid = 9001,
                            .cid = down ? TilePosition{across, 8}.tileId() : TilePosition{8, across}.tileId(),
                            .targetcid = down ? TilePosition{across, 32}.tileId() : TilePosition{32, across}.tileId(),
                            .task = i < 2 ? StartTroopOrder::Plunder : StartTroopOrder::Dispatch,
                            .endtime = now + 3600,
                            .speed = 0.01});
    }
}

/// The capital over its four tiles, with the strong points about it.
void showCapital() {
    routes::showCrossBattleMap(31'031);
}

/// The corner of the map, where the glowing border meets the sea and the ring of banners.
void showEdge() {
    routes::showCrossBattleMap(5'005);
}

/// The map where the developed start's troop fights for a strong point, whose row offers to command the battle.
void showBattle(GameDriver& game) {
    const int battleId = crossPoints::fightForHeldSlot(game);
    if (battleId != 0) routes::showCrossBattleMap(crossPoints::held(game).cid);
}

// clang-format off
const tour::Feature feature("crossbattle_map", {
    {"ground", showMap, {}, From::City, 4},
    {"capital", showCapital, {}, From::City, 4},
    {"edge", showEdge, {}, From::City, 4},
    {"marches", showMarches, {}, From::City, 4},
    {"locations", showCapital, {"CrossBattleTopBar/panel_loading/btn_toggle_location"}, From::City, 4},
    {"in-battle", showBattle, {}, From::City, 4},
});
// clang-format on

}  // namespace
