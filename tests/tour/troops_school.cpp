#include "data/DataManager.h"
#include "routes/City.h"
#include "tour/Tour.h"

namespace {

/// The military school of the developed city, on its wounded.
void openSchool(GameDriver& game) {
    game.launchAndLogIn();
    const MemBuilding* building = DataManager::getInstance().getFirstBuildingInCity(BuildingKind::SchoolField);
    routes::showBuildingWindow(building ? building->id : 0);
    game.wait("WoundedSoldierTabPage/WoundedChooseSoldierPanel");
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
                                                      openSchool(game);
                                                      game.tap("WoundedPanel/btn_escaped");
                                                      game.wait("EscapedSoldierTabPage/pnl_queen/btn_stop");
                                                  }},
                                             });

}  // namespace
