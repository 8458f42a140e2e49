#pragma once

#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"

/// A city with a military school of level 5, whose window opens on its soldiers.
class SchoolWindowTest : public HandlerTest {
protected:
    static constexpr int kSchool = 8;
    static constexpr int kSoldiersTab = 1;
    static constexpr int kWoundedTab = 2;

    SchoolWindowTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::SchoolField, .cid = kCityId, .id = kSchool, .level = 5, .x = 3, .y = 1});
    }

    /// The window on that tab, once the school's information has come; null when it did not open.
    FeatureTabsDialog* openSchool(int tab = kWoundedTab) {
        routes::showBuildingWindow(kSchool);
        advance(0.6f);
        auto* window = view().getDialog<FeatureTabsDialog>();
        if (!window) return nullptr;
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {}, "bid": 8, "level": 5, "cid": {}, "xy": 131}},
                               "currBuilding": {{"bid": 8, "level": 5}}, "nextBuilding": {{"bid": 8, "level": 6}}}})",
                            kSchool, kCityId));
        if (tab != kSoldiersTab) window->switchToTab(tab);
        return window;
    }
};
