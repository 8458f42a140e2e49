#include "data/DataManager.h"
#include "routes/City.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Queues.h"
#include "tour/Tour.h"

namespace {

constexpr int kRecalledKind = 2;
constexpr int kRecalledCount = 20;
constexpr int kRecallSeconds = 18 * 60;

/// The military school of the developed city, on its wounded.
void openSchool(GameDriver& game) {
    game.launchAndLogIn();
    const MemBuilding* building = DataManager::getInstance().getFirstBuildingInCity(BuildingKind::SchoolField);
    routes::showBuildingWindow(building ? building->id : 0);
    game.wait("WoundedSoldierTabPage/WoundedChooseSoldierPanel");
}

/// The developed city's recall comes home after a while; the rounds of opening and closing outlast it, so another
/// one starts whenever none runs.
void keepARecallRunning(GameDriver& game) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        for (const sandbox::Order& order : player.city.orders) {
            if (order.kind == sandbox::QueueKind::Recall) return;
        }
        sandbox::addOrder(player, {.kind = sandbox::QueueKind::Recall,
                                   .xy = sandbox::buildingOf(player.city, sandbox::Bid::MilitarySchool).xy,
                                   .subject = kRecalledKind,
                                   .count = kRecalledCount,
                                   .seconds = kRecallSeconds});
    });
}

const tour::Feature feature("troops_school", {
                                                 {"wounded", openSchool},
                                                 {"wounded-dismiss",
                                                  [](GameDriver& game) {
                                                      openSchool(game);
                                                      game.tap("WoundedSoldierTabPage/pnl_btns/btn_dismiss");
                                                      game.wait("DiscardCityWarningDialog/img_back/btn_ok");
                                                  }},
                                                 {"escaped",
                                                  [](GameDriver& game) {
                                                      keepARecallRunning(game);
                                                      openSchool(game);
                                                      game.tap("WoundedPanel/btn_escaped");
                                                      game.wait("EscapedSoldierTabPage/pnl_queen/btn_stop");
                                                  }},
                                             });

}  // namespace
