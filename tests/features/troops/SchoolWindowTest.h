#pragma once

#include <fmt/format.h>

#include "features/city/windows/FeatureTabsDialog.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"

/// A city with a military school of level 5, whose window opens on its wounded.
class SchoolWindowTest : public HandlerTest {
protected:
    static constexpr int kSchool = 8;

    SchoolWindowTest() {
        data().addBuilding(
            {.bid = BuildingKind::SchoolField, .cid = kCityId, .id = kSchool, .level = 5, .x = 3, .y = 1});
    }

    /// The window, once the school's information has come; null when it did not open.
    FeatureTabsDialog* openSchool() {
        routes::showBuildingWindow(kSchool);
        advance(0.6f);
        auto* window = view().getDialog<FeatureTabsDialog>();
        if (!window) return nullptr;
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {}, "bid": 8, "level": 5, "cid": {}, "xy": 131}},
                               "currBuilding": {{"bid": 8, "level": 5}}, "nextBuilding": {{"bid": 8, "level": 6}}}})",
                            kSchool, kCityId));
        return window;
    }
};
