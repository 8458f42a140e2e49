/// The running of a player's cities: morale, storage shares, production boosts and the cool-downs of goods.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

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

/// A wild field that a city holds on the world map.
struct Field {
    /// Its grid id: the block of ten by ten tiles, then the tile within it.
    int wid = 0;
    int type = 0;
    int level = 1;
    /// When its gathering began; 0 while none runs.
    std::int64_t gatherStart = 0;
    SANDBOX_FIELDS(wid, type, level, gatherStart);
};

/// What one city keeps of its running.
struct OfCity {
    int morale = 80;
    int complaint = 4;
    StoreShares shares{};
    /// When the morale goods may be used again here.
    std::int64_t moraleGoodsReady = 0;
    /// The last levy and the last pacifying, and its kind; -1 before the first.
    std::int64_t levyTime = 0;
    std::int64_t pacifyTime = 0;
    int pacifyAction = -1;
    std::vector<Field> fields;
    SANDBOX_FIELDS(morale, complaint, shares, moraleGoodsReady, levyTime, pacifyTime, pacifyAction, fields);
};

/// What one player keeps.
struct OfPlayer {
    /// By city id.
    std::map<int, OfCity> cities;
    /// The end of each resource's production boost, by resource type (0 silver, 1 food ... 4 iron).
    std::map<int, std::int64_t> boosts;
    /// 1 when the task button of the top bar shows the food use.
    int taskIcon = 0;
    /// Once a city has been renamed, a rename costs the rename goods.
    bool cityRenamed = false;
    SANDBOX_FIELDS(cities, boosts, taskIcon, cityRenamed);
};

/// A city's offer of one resource on the market, and once bought, its caravan on the way to the buyer.
struct Trade {
    enum class State { Waiting = 0, Travelling = 1 };

    int id = 0;
    /// The seller's city and player.
    int cid = 0;
    int uid = 0;
    /// 0 until someone buys it.
    int buycid = 0;
    /// The market's code: 0 food, 1 wood, 2 stone, 3 iron.
    int restype = 0;
    double count = 0;
    /// Gold a unit.
    double price = 0;
    /// Offered to the seller's alliance only.
    int unionOnly = 0;
    State state = State::Waiting;
    std::int64_t generateTime = 0;
    /// How long the offer waits for a buyer, in seconds.
    std::int64_t limittime = 0;
    std::int64_t starttime = 0;
    std::int64_t endtime = 0;
    std::int64_t originalEndtime = 0;
    SANDBOX_FIELDS(id, cid, uid, buycid, restype, count, price, unionOnly, state, generateTime, limittime, starttime,
                   endtime, originalEndtime);
};

/// What the realm keeps for everyone.
struct OfRealm {
    /// The market's offers and caravans, of every player.
    std::vector<Trade> trades;
    int lastTradeId = 0;
    SANDBOX_FIELDS(trades, lastTradeId);
};

}  // namespace sandbox::parts::cityAdmin
