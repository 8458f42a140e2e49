#include "data/DataManager.h"
#include "data/TilePosition.h"
#include "data/records/Chat.h"
#include "data/records/CrossBattle.h"
#include "data/records/World.h"
#include "features/crossbattle/troops/CrossTroopDetailDialog.h"
#include "routes/CrossBattle.h"
#include "sandbox/game/CrossTroops.h"
#include "tour/Tour.h"

namespace {

/// The tile (35, 21) of the cross-server map, as a block-major grid id.
constexpr int kWildGrid = 20315;

const MemCrossMapStrongPointInfo kKeep{.name = "Ashen Keep", .cid = 12012, .type = 13, .troopCount = 4};

void stationHere() {
    const DataManager& data = DataManager::getInstance();
    routes::stationCrossTroop(data.getCurrentCityId(), data.city.name);
}

/// The troop that the developed start keeps at its camp.
void showDetail(GameDriver& game) {
    int troopId = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { troopId = player.parts.crossBattle.troops.at(0).id; });
    openDialog<CrossBattleTroopDetailDialog>(troopId);
}

const tour::Feature feature(
    "crossbattle_troops",
    {
        {"strong-point", [] { routes::showCrossStrongPoint(kKeep); }},
        {"camp", [] { routes::showCrossCamp({.userName = "Ysolde", .serverId = 10002, .cid = 45012}); }},
        {"wild", [] { routes::showCrossWildTile({.wid = kWildGrid}); }},
        {"picker", [] { routes::showCrossWildTile({.wid = kWildGrid}); }, {"img_back/btn_move_troop"}},
        {"march", stationHere},
        {"march-soldiers", stationHere, {"btn_start_troop"}},
        {"march-city", stationHere, {"btn_change_city"}},
        {"detail", showDetail},
        {"detail-empty", [] { openDialog<CrossBattleTroopDetailDialog>(0); }},
        {"recall", routes::showCallBackCrossTroops},
        {"card", [] { routes::showCrossUserInfo(900 * 1000 + 2); }},
        {"share", [] { routes::shareToCrossServer(ChatShareType::Position, 21035, ""); }},
    });

}  // namespace
