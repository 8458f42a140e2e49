#include "data/DataManager.h"
#include "routes/City.h"
#include "tour/Tour.h"

namespace {

void showWindowOf(BuildingKind kind) {
    if (const MemBuilding* building = DataManager::getInstance().getFirstBuildingInCity(kind))
        routes::showBuildingWindow(building->id);
}

void showHall() {
    showWindowOf(BuildingKind::Office);
}

void showHotel() {
    showWindowOf(BuildingKind::Hotel);
}

const tour::Feature feature("heroes", {
                                          {"hall", showHall},
                                          {"hall-info", showHall, {"btn_tab_1"}},
                                          {"hero-page", showHall, {"text=Rowan(Lv.24)"}},
                                          {"hero-points", showHall, {"text=Rowan(Lv.24)", "btn_affairs_add"}},
                                          {"hotel", showHotel},
                                          {"hotel-info", showHotel, {"btn_tab_1"}},
                                          {"hotel-detail", showHotel, {"RecruitHeroItem"}},
                                      });

}  // namespace
