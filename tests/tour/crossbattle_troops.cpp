#include <optional>

#include "data/TilePosition.h"
#include "data/records/Chat.h"
#include "data/records/CrossBattle.h"
#include "data/records/World.h"
#include "data/stores/CityStore.h"
#include "features/crossbattle/troops/CrossTroopDetailDialog.h"
#include "routes/CrossBattle.h"
#include "routes/Troops.h"
#include "sandbox/game/CrossTroops.h"
#include "support/game/CrossPoints.h"
#include "tour/Tour.h"

namespace {

/// The tile (35, 21) of the cross-server map, as a block-major grid id.
constexpr int kWildGrid = 20315;

/// The cross-server id of the second of the other servers' players, of server 10002.
constexpr int kForeignCard = 7'002 * 1000 + 2;

void stationHere() {
    const CityStore& data = cityStore();
    routes::stationCrossTroop(data.getCurrentCityId(), data.city.name);
}

/// The developed start's troop in its battle for a strong point's slot, as its row opens it.
void showLiveBattle(GameDriver& game) {
    routes::showCrossBattleControl(crossPoints::fightForHeldSlot(game));
    game.wait("BattleStrategyControlDialog/btn_quit");
}

/// The troop that the developed start keeps at its camp.
void showDetail(GameDriver& game) {
    std::optional<int> troopId;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        if (!player.parts.crossBattle.troops.empty()) troopId = player.parts.crossBattle.troops.front().id;
    });
    if (!troopId) game.fail("The player keeps no troop at his camp");
    openDialog<CrossBattleTroopDetailDialog>(*troopId);
}

const tour::Feature feature(
    "crossbattle_troops",
    {
        {"strong-point", [](GameDriver& game) { routes::showCrossStrongPoint(crossPoints::held(game)); }},
        {"camp", [] { routes::showCrossCamp({.userName = "Ysolde", .serverId = 10002, .cid = 45012}); }},
        {"wild", [] { routes::showCrossWildTile({.wid = kWildGrid}); }},
        {"picker", [] { routes::showCrossWildTile({.wid = kWildGrid}); }, {"img_back/btn_move_troop"}},
        {"march", stationHere},
        {"march-soldiers", stationHere, {"btn_start_troop"}},
        {"march-city", stationHere, {"btn_change_city"}},
        {"detail", showDetail},
        {"detail-empty", [] { openDialog<CrossBattleTroopDetailDialog>(0); }},
        {.name = "live", .open = showLiveBattle, .seconds = 1},
        {"recall", routes::showCallBackCrossTroops},
        {"card", [] { routes::showCrossUserInfo(kForeignCard); }},
        {"share", [] { routes::shareToCrossServer(ChatShareType::Position, 21035, ""); }},
    });

}  // namespace
