#include "data/DataManager.h"
#include "routes/City.h"
#include "tour/Tour.h"

namespace {

void showHall() {
    if (const MemBuilding* hall = DataManager::getInstance().getFirstBuildingInCity(BuildingKind::Office))
        routes::showBuildingWindow(hall->id);
}

const tour::Feature feature("heroes", {
                                          {"hall", showHall},
                                          {"hall-info", showHall, {"btn_tab_1"}},
                                          {"hero-page", showHall, {"text=Rowan(Lv.24)"}},
                                          {"hero-points", showHall, {"text=Rowan(Lv.24)", "btn_affairs_add"}},
                                      });

}  // namespace
