#include "routes/CrossBattle.h"
#include "tour/Tour.h"

using tour::From;

namespace {

/// Where the map opens, among the provinces of the north.
void showMap() {
    routes::showCrossBattleMap(20'020);
}

/// The capital over its four tiles, with the strong points about it.
void showCapital() {
    routes::showCrossBattleMap(31'031);
}

/// The corner of the map, where the glowing border meets the sea and the ring of banners.
void showEdge() {
    routes::showCrossBattleMap(5'005);
}

// clang-format off
const tour::Feature feature("crossbattle_map", {
    {"ground", showMap, {}, From::City, 4},
    {"capital", showCapital, {}, From::City, 4},
    {"edge", showEdge, {}, From::City, 4},
    {"locations", showCapital, {"CrossBattleTopBar/panel_loading/btn_toggle_location"}, From::City, 4},
});
// clang-format on

}  // namespace
