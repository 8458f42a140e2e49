// The warehouses' shares of their safe room.

#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

/// Warehouses stand in the inner city, and the request names only their x and y.
constexpr int kInnerCity = 100;

Json::Value modifyStoreRate(Call& call) {
    Player& player = call.player();
    const int place = kInnerCity + call.number("x", 0, 9) * 10 + call.number("y", 0, 9);
    const Building& warehouse = buildingAt(call.city(), place);
    require(warehouse.bid == Bid::Warehouse, Code::NotAllowed, "That is no warehouse.");
    setShares(player, {.foodRate = call.number("foodRate"),
                       .woodRate = call.number("woodRate"),
                       .rockRate = call.number("rockRate"),
                       .ironRate = call.number("ironRate")});
    return object({{"storeInfo", describeStore(player)}});
}

}  // namespace

Replies repliesOfStore() {
    return {
        {"modifyStoreRate", modifyStoreRate},
    };
}

}  // namespace sandbox
