/*
 * Keeps morale, complaint, shares and the cool-down for each city under its cid, and production
 * boosts for the whole player as an end time by resource type. Code that changes a city's entry
 * takes the careOf that returns a reference; code that only reads takes the const one. Because the
 * cid is the key, relocate has to carry the entries along when it changes. The describe functions
 * turn this state, with figures from the economy, into JSON.
 */
#include "sandbox/game/CityAdmin.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"

namespace sandbox {
namespace {

constexpr int kSilverBuff = 15;
constexpr int kHighestMorale = 100;
constexpr int kWholeShare = 100;

// Indexed by resource type, so the types must run from 0 to 4 in this order.
const char* const kBoostNames[] = {"Gold boost", "Food boost", "Wood boost", "Stone boost", "Iron boost"};

double warehouseRoom(const City& city) {
    double room = 0;
    for (const Building& building : city.buildings) {
        if (building.bid == Bid::Warehouse) room += kindOf(Bid::Warehouse).effectOf(building.level);
    }
    return room;
}

// A warehouse still at level 0 stands on its place but is not counted yet.
int warehouses(const City& city) {
    int count = 0;
    for (const Building& building : city.buildings) count += building.bid == Bid::Warehouse && building.level > 0;
    return count;
}

}  // namespace

int boostBuffType(int resourceType) {
    return resourceType == kResources[0].type ? kSilverBuff : resourceType;
}

// Adds an empty entry when the city has none, so what is written to the result is kept. The key is
// the cid of the moment.
parts::cityAdmin::OfCity& careOf(Player& player, const City& city) {
    return player.parts.cityAdmin.cities[city.cid];
}

// Returns a copy, and a default one for a city without an entry, so reading adds nothing to the
// map and a change to the result is lost.
parts::cityAdmin::OfCity careOf(const Player& player, const City& city) {
    const auto& cities = player.parts.cityAdmin.cities;
    const auto found = cities.find(city.cid);
    return found == cities.end() ? parts::cityAdmin::OfCity{} : found->second;
}

void relocate(Player& player, City& city, int tile) {
    const int from = std::exchange(city.cid, tile);
    city.formerCid = from;
    // A city that stays on its tile has nothing to carry; its former id is then its own id.
    if (from == tile) return;
    // Taking the entry out of the map also clears the old tile, so a city founded there later does
    // not inherit it. When nothing was kept under the old id, nothing is written to the new one.
    const auto carry = [&](auto& byCity) {
        if (auto kept = byCity.extract(from)) byCity.insert_or_assign(tile, std::move(kept.mapped()));
    };
    carry(player.parts.cityAdmin.cities);
    carry(player.parts.troops.cityTricks);
}

// The boost is over in the very second of its end time, and an expired entry may stay in the map.
int boostOf(const Player& player, int resourceType) {
    const auto& boosts = player.parts.cityAdmin.boosts;
    const auto found = boosts.find(resourceType);
    return found != boosts.end() && found->second > player.now ? kBoostPercent : 0;
}

void boostProduction(Player& player, int resourceType, Time seconds) {
    Time& end = player.parts.cityAdmin.boosts[resourceType];
    // A running boost is lengthened, an expired or new one starts now. At time 1000 with 3600
    // seconds more, an end of 1600 becomes 5200, and an end of 500 becomes 4600.
    end = std::max(end, player.now) + seconds;
}

Time moraleGoodsWait(const Player& player, const City& city) {
    return std::max<Time>(0, careOf(player, city).moraleGoodsReady - player.now);
}

// Complaint falls by half the points, rounded down, and neither value leaves its bounds. With 25
// points, morale 90 becomes 100 and complaint 10 becomes 0, since 10 - 12 is below 0.
void raiseMorale(Player& player, int points) {
    require(moraleGoodsWait(player, player.city) == 0, Code::NotAllowed, "The people are still celebrating.");
    auto& care = careOf(player, player.city);
    care.morale = std::min(kHighestMorale, care.morale + points);
    care.complaint = std::max(0, care.complaint - points / 2);
    care.moraleGoodsReady = player.now + kMoraleGoodsCooldown;
}

void setShares(Player& player, const parts::cityAdmin::StoreShares& shares) {
    const int rates[] = {shares.foodRate, shares.woodRate, shares.rockRate, shares.ironRate};
    int total = 0;
    for (const int rate : rates) {
        // Each share is checked by itself as well as in the total; otherwise 120 and -20 would
        // pass together as 100. The shares are stored after the last check, so a refusal leaves
        // the old ones in place.
        require(rate >= 0 && rate <= kWholeShare, Code::BadRequest, "A share lies between 0 and 100.");
        total += rate;
    }
    require(total <= kWholeShare, Code::BadRequest, "The shares come to more than the whole.");
    careOf(player, player.city).shares = shares;
}

// With room for 5000 and a wood share of 40, 5000 / 100 * 40 = 2000 wood is kept. Gold has no
// share. Shares that come to less than 100 leave the rest of the room unused.
Amounts keptSafe(const Player& player, const City& city) {
    const auto shares = careOf(player, city).shares;
    const double room = warehouseRoom(city) / kWholeShare;
    return {.food = room * shares.foodRate,
            .wood = room * shares.woodRate,
            .rock = room * shares.rockRate,
            .iron = room * shares.ironRate};
}

Json::Value describeProduct(const Player& player) {
    const int chief = chiefBonus(player);
    const FoodUse eaten = foodUseOf(player);
    Json::Value info = object({{"people", static_cast<int>(player.city.people)},
                               {"goldRate", silverRate(player)},
                               {"goldAddRateVip", bonusesOf(player, kResources[0]).vip},
                               {"chiefAdd", chief},
                               {"produceEffect", 100.0},
                               {"foodArmyUse", static_cast<int>(eaten.total())},
                               {"foodArmyUseRate", 100},
                               {"foodUseInUnionMemberTroops", static_cast<int>(eaten.allies)}});
    Json::Value added = object({{"cid", player.city.cid}, {"chiefAdd", chief}});
    for (const Resource& resource : kResources) {
        // Gold is reported above under names of its own.
        if (resource.amount == &Amounts::gold) continue;
        const std::string key = resource.key;
        const Bonuses bonuses = bonusesOf(player, resource);
        info[key + "AddBase"] = static_cast<int>(baseProduction(player, resource));
        info[key + "AddFinal"] = static_cast<int>(production(player, resource));
        info[key + "AddRateTechnic"] = bonuses.technic;
        info[key + "AddRateVip"] = bonuses.vip;
        // The capital letter is for names with the key in the middle: "food" gives "goodsFoodAdd"
        // and "fieldFoodAdd", but "foodAddBase".
        std::string goods = key;
        goods[0] = static_cast<char>(std::toupper(goods[0]));
        added["goods" + goods + "Add"] = bonuses.goods;
        added["field" + goods + "Add"] = bonuses.fields;
    }
    info["cityResAdd"] = added;
    return info;
}

Json::Value describeStore(const Player& player) {
    const auto shares = careOf(player, player.city).shares;
    return object({{"foodRate", shares.foodRate},
                   {"woodRate", shares.woodRate},
                   {"rockRate", shares.rockRate},
                   {"ironRate", shares.ironRate},
                   {"storageCount", warehouses(player.city)},
                   {"storageTechFactor", 1.0},
                   {"totalCapacity", static_cast<Json::Int64>(warehouseRoom(player.city))}});
}

// Turns the buff kind back into a resource by trying boostBuffType on each. Silver is found under
// 15 and not under its own type. A kind that fits no resource gets a short answer without name or
// percentage.
Json::Value describeBoost(const Player& player, int bufType) {
    for (const Resource& resource : kResources) {
        if (boostBuffType(resource.type) != bufType) continue;
        const auto& boosts = player.parts.cityAdmin.boosts;
        const auto found = boosts.find(resource.type);
        const Time end = found != boosts.end() && found->second > player.now ? found->second : 0;
        return object({{"buftype", bufType},
                       {"bufparam", kBoostPercent},
                       {"name", kBoostNames[resource.type]},
                       {"endtime", static_cast<Json::Int64>(end)}});
    }
    return object({{"buftype", bufType}, {"endtime", 0}});
}

}  // namespace sandbox
