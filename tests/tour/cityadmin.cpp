/*
 * Describes the "cityadmin" scenes of the tour as a table that pairs a scene's name with the code
 * that opens it and, for some, with widget paths inside the opened window. The openers go through
 * routes or openDialog; helpers stand in front of the table for scenes that need a building looked
 * up, a made-up record or a second step once the window is there. Since the table holds callables,
 * stores, clock and view controller are touched when a scene opens and not while the constant is
 * being built.
 */
#include "routes/CityAdmin.h"

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/cityadmin/CityInfoDialog.h"
#include "features/cityadmin/FoodUseDialog.h"
#include "features/cityadmin/IncreaseMoraleDialog.h"
#include "features/cityadmin/ResourceBoosts.h"
#include "routes/City.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

namespace {

// The route has to come first, because the panel can be switched only on a dialog that the view
// controller already holds. If getDialog finds none, the switch is skipped without an error.
void openBreakdown(resourceRules::NewResourceTabIndex tab) {
    routes::showCityInfo();
    if (auto* info = ViewController::getInstance().getDialog<CityInfoDialog>()) info->switchResourcePanel(tab);
}

// The end is counted from the server's clock at the moment of the call, 5400 seconds or 90 minutes
// ahead, so the scene shows the same time left whenever it is opened. Name, cost, description and
// id 3 repeat those of the "trick" scene, so a change to one belongs in both.
MemBuffer trickInEffect() {
    constexpr int kMoreResources = 4;
    return {.name = "Bountiful Harvest",
            .cost = 2,
            .description = "Blesses the fields and mines of a city.",
            .buftype = kMoreResources,
            .bufparam = 20,
            .endtime = serverSeconds() + 5400,
            .trickId = 3};
}

// Building windows are opened by building id, so the first Barn of the current city is looked up
// at each call. In a city without one nothing opens.
void openWarehouse() {
    if (const MemBuilding* warehouse = writableCity().getFirstBuildingInCity(BuildingKind::Barn))
        routes::showBuildingWindow(warehouse->id);
}

// Scenes that share an opener differ in their widget paths: "resources", "resources-wood" and
// "resources-silver" all start from the same city info.
const tour::Feature feature("cityadmin",
                            {
                                {"resources", [] { routes::showCityInfo(); }},
                                {"resources-wood", [] { routes::showCityInfo(); }, {"btn_wood"}},
                                {"resources-silver", [] { routes::showCityInfo(); }, {"btn_silver"}},
                                {"resources-short-iron", [] { routes::showCityResource(ResourceType::Iron); }},
                                {"breakdown",
                                 [] { openBreakdown(resourceRules::NewResourceTabIndex::Food); },
                                 {"listview_stats/ResourceDetailInfoItem/btn_add_buff"}},
                                {"boosts", [] { openDialog<ResourceBoostDialog>(ResourceType::Food); }},
                                {"morale", [] { openDialog<IncreaseMoraleDialog>(); }},
                                {"introduction", [] { openDialog<IntroductionDialog>(); }},
                                {"summary", routes::showCitySummary},
                                {"add-population", routes::showAddPopulation},
                                {"summary-heroes", routes::showCitySummary, {"img_page_1"}},
                                {"summary-army", routes::showCitySummary, {"img_page_2"}},
                                {"levels",
                                 [] {
                                     routes::showLevelDetail(BuildingKind::Government, 7, {360, 640});
                                 }},
                                {"levels-tower",
                                 [] {
                                     routes::showTowerLevelDetail({360, 640});
                                 }},
                                {"food-use", routes::showFoodUse},
                                {"food-use-detail", routes::showFoodUse, {"FoodUseCityItem/btn_detail"}},
                                {"food-use-task-icon", [] { openDialog<FoodUseChangeTaskIconDialog>(); }},
                                {"trick",
                                 [] {
                                     // showCityTrickDetail accepts a MemTrickInfo here and a
                                     // MemBuffer in "trick-in-effect". This one carries no end
                                     // time, which is what sets the two scenes apart.
                                     routes::showCityTrickDetail(
                                         MemTrickInfo{.cost = 2,
                                                      .description = "Blesses the fields and mines of a city.",
                                                      .id = 3,
                                                      .name = "Bountiful Harvest"});
                                 }},
                                {"trick-in-effect", [] { routes::showCityTrickDetail(trickInEffect()); }},
                                {"warehouse", openWarehouse},
                                {"warehouse-info", openWarehouse, {"btn_tab_1"}},
                            });

}  // namespace
