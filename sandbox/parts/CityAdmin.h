/// The running of a player's cities: morale, storage shares, production boosts and the cool-downs of goods.
#pragma once

#include <cstdint>
#include <map>

#include "sandbox/base/Json.h"

namespace sandbox::parts::cityAdmin {

/// The shares of the warehouses' safe room, in percent: at most 100 together.
struct StoreShares {
    int foodRate = 25;
    int woodRate = 25;
    int rockRate = 25;
    int ironRate = 25;
    SANDBOX_FIELDS(foodRate, woodRate, rockRate, ironRate);
};

/// What one city keeps of its running.
struct OfCity {
    int morale = 80;
    int complaint = 4;
    StoreShares shares{};
    /// When the morale goods may be used again here.
    std::int64_t moraleGoodsReady = 0;
    SANDBOX_FIELDS(morale, complaint, shares, moraleGoodsReady);
};

/// What one player keeps.
struct OfPlayer {
    /// By city id.
    std::map<int, OfCity> cities;
    /// The end of each resource's production boost, by resource type (0 silver, 1 food ... 4 iron).
    std::map<int, std::int64_t> boosts;
    /// 1 when the task button of the top bar shows the food use.
    int taskIcon = 0;
    SANDBOX_FIELDS(cities, boosts, taskIcon);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::cityAdmin
