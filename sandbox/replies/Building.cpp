// Raising, upgrading and demolishing buildings, and what their windows show.

#include <algorithm>

#include "sandbox/game/Barracks.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Defences.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Market.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Research.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using State = Building::State;

/// The share of the cost that a cancelled upgrade gives back.
constexpr double kRefund = 0.66;

/// How a kind stands in the list of what can be built.
enum class Standing { Buildable, ConditionsNotMet, Unavailable };

// The order of the tests matters: a level above kTopLevel, or the first level of a kind that
// hasOnlyOne rejects, is Unavailable before the conditions are looked at. hasOnlyOne counts only
// at level 1, which means a new building, so it does not bar a standing one from its next level.
Standing standingOf(const City& city, const BuildingKind& kind, int level) {
    if (level > kTopLevel || (level == 1 && hasOnlyOne(city, kind))) return Standing::Unavailable;
    return meetsConditions(city, kind, level) ? Standing::Buildable : Standing::ConditionsNotMet;
}

// `level` is the level to be reached, not the one that stands. getBuildingInfo passes the
// building's own level and the one after it, so describeLevel is called with kTopLevel + 1 for a
// finished building, and canUpgrade is then Unavailable.
Json::Value offerLevel(const City& city, const BuildingKind& kind, int level) {
    return with(describeLevel(city, kind, level), {{"canUpgrade", toJson(standingOf(city, kind, level))}});
}

// Reads the building and the resources as they are at the moment of the call, so callers change
// the state, level and stock first, and must not have removed the building yet.
Json::Value outcome(Call& call, const Building& building) {
    return object({{"building", describe(call.city(), building)}, {"cityResource", describeResources(call.player())}});
}

// The building returned still has its old level; upgradeImmediately takes its cost and time from
// level + 1.
Building& site(Call& call) {
    return siteForUpgrade(call.player(), call.place(), static_cast<Bid>(call.number("buildingId")));
}

// Refuses unless the building is in exactly the wanted state. The message follows from the state
// asked for: when Idle was wanted some work must be going on, otherwise the work to be stopped is
// no longer there.
Building& buildingIn(Call& call, State state) {
    Building& building = buildingAt(call.city(), call.place());
    require(building.state == state, Code::NotAllowed,
            state == State::Idle ? "Builders are already at work here." : "That work has already ended.");
    return building;
}

// State and work change together, so that an idle building keeps no end time of the work that was
// dropped. The level is left alone.
void stopWork(Building& building) {
    building.state = State::Idle;
    building.work = {};
}

// The offers for an empty place: each is priced and judged at level 1. "inner" goes up to 2 here
// because it names a kind of ground, while in a place it is only 0 or 1.
Json::Value allValid(Call& call) {
    const auto ground = static_cast<Ground>(call.number("inner", 0, 2));
    // A kind of another ground gives a null value in place of an offer, and so does the Town Hall,
    // which is not offered as a new building.
    const auto ifOnGround = [&](const BuildingKind& kind) {
        return kind.ground == ground && kind.bid != Bid::TownHall ? offerLevel(call.city(), kind, 1) : Json::Value();
    };
    return object({{"buildings", arrayOf(buildingKinds(), ifOnGround)}});
}

// Starts work that takes time; the reply shows the building with that work under way. The replies
// that stop or finish it find it again by its place.
Json::Value upgrade(Call& call) {
    return outcome(call, startUpgrade(call.player(), call.place(), static_cast<Bid>(call.number("buildingId"))));
}

// Serves two actions. With false the city must bear the whole cost itself; with true the gold
// price also covers the resources that are short, and the kind's workers per level are passed
// along for that reckoning.
template <bool buysShortfall>
Json::Value upgradeImmediately(Call& call) {
    Building& building = site(call);
    const BuildingKind& kind = kindOf(building.bid);
    // Cost and time are read before raiseLevel. Afterwards level + 1 would name the level beyond
    // the one being bought.
    const Amounts cost = kind.costOf(building.level + 1);
    int price = priceOfBuildingTime(kind.secondsOf(building.level + 1));
    if (buysShortfall) {
        price += spendAndPriceShortfall(call.city(), cost, kind.workersPerLevel());
    } else {
        spend(call.city(), cost);
    }
    spendMoney(call.player(), price);
    raiseLevel(call.player(), building);
    return with(outcome(call, building), {{"goldCost", price}});
}

// The level rises only when the work ends, so level + 1 is still the one being built, and its cost
// is what the refund is taken from: of 1,000 of a resource, 660 come back.
Json::Value stopUpgrade(Call& call) {
    Building& building = buildingIn(call, State::Upgrading);
    stopWork(building);
    call.city().stock += kindOf(building.bid).costOf(building.level + 1) * kRefund;
    // The reply is made before the building may be removed, because `building` refers into the
    // city and must not be read after that.
    const Json::Value reply = outcome(call, building);
    // Level 0 means that its first level was never finished, so nothing is left standing and the
    // place becomes free.
    if (building.level == 0) removeBuilding(call.city(), building.id);
    return reply;
}

// Demolishing takes half the time of the level that stands: 600 seconds of building make 300 here.
// A Town Hall of level 2 or more may be lowered, but one of level 1 may not.
Json::Value destroy(Call& call) {
    Building& building = buildingIn(call, State::Idle);
    require(building.bid != Bid::TownHall || building.level > 1, Code::NotAllowed, "A city needs its Town Hall.");
    startWork(call.player(), building, State::Demolishing, kindOf(building.bid).secondsOf(building.level) / 2);
    return outcome(call, building);
}

// Nothing is paid back or charged, and the building keeps the level it had.
Json::Value stopDestroy(Call& call) {
    Building& building = buildingIn(call, State::Demolishing);
    stopWork(building);
    return outcome(call, building);
}

Json::Value finishBuilding(Call& call) {
    Player& player = call.player();
    Building& building = buildingAt(call.city(), call.place());
    // Measured once, so that hasten and the price work from the same span, whatever hasten does to
    // the work's end.
    const Time left = building.work.end - player.now;
    hasten(player, building.work, left);
    spendMoney(player, priceOfBuildingTime(left));
    return with(outcome(call, building), {{"userMoney", player.user.money}});
}

// allowTroop appears twice in the reply, inside "union" and beside it. A player without an
// alliance gets the guests and that switch, but no union name, tag or flag.
Json::Value describeEmbassy(const Player& player) {
    Json::Value embassy = object(
        {{"unionTroops", describeMarches(player.city.guests)}, {"allowTroop", player.city.allowsGuests ? 1 : 0}});
    if (player.user.unionId != 0) {
        const Json::Value alliance = describeUnion();
        embassy = with(
            embassy, {{"unionName", alliance["name"]}, {"unionTag", alliance["tag"]}, {"unionFlag", alliance["flag"]}});
    }
    return object({{"union", embassy}, {"allowTroop", embassy["allowTroop"]}});
}

/// What the tabs of a kind's own window need.
Json::Value windowDetails(Player& player, const Building& building) {
    // Kinds without a case give an empty object, to which getBuildingInfo adds the members that
    // all kinds share.
    switch (building.bid) {
        case Bid::Wall: return describeWall(player);
        case Bid::Barracks: return describeBarracks(player, building);
        case Bid::Embassy: return describeEmbassy(player);
        case Bid::College: return object({{"techList", describeTechList(player)}});
        case Bid::Tavern: return describeTavern(player);
        case Bid::Warehouse: return object({{"storeInfo", describeStore(player)}});
        default: return object();
    }
}

// The building is found by its own id, not by its place as in the replies that change one.
Json::Value getBuildingInfo(Call& call) {
    City& city = call.city();
    const Building& building = getBy(city.buildings, &Building::id, call.number("uniqueId"), "building");
    const BuildingKind& kind = kindOf(building.bid);
    return with(windowDetails(call.player(), building), {{"building", describe(city, building)},
                                                         {"currBuilding", offerLevel(city, kind, building.level)},
                                                         {"nextBuilding", offerLevel(city, kind, building.level + 1)}});
}

// The texts depend on the kind alone, so no city is read and the list runs through every level up
// to the top.
Json::Value getBuildingDetailInfo(Call& call) {
    const BuildingKind& kind = kindOf(static_cast<Bid>(call.number("bid")));
    Json::Value levels = array();
    for (int level = 1; level <= kTopLevel; ++level) {
        levels.append(object({{"level", level}, {"info", kind.effectText(level)}}));
    }
    return object({{"bid", toJson(kind.bid)}, {"buildingList", levels}});
}

/// The signs over buildings name an order's members in a way of their own.
Json::Value describeSign(Call& call, const Order& order) {
    // The queue of a building is every order that bears its place, this one and waiting ones
    // included, and its limit is the building's level: three orders at a level 4 building show as
    // 3 of 4.
    const City& city = call.city();
    const auto inLine =
        std::count_if(city.orders.begin(), city.orders.end(), [&](const Order& other) { return other.xy == order.xy; });
    return with(describe(call.player(), order), {{"id", order.id},
                                                 {"cid", city.cid},
                                                 {"state_starttime", order.work.start},
                                                 {"state_endtime", order.work.end},
                                                 {"original_endtime", order.work.plannedEnd},
                                                 {"queueCount", inLine},
                                                 {"queueLimit", buildingAt(call.city(), order.xy).level}});
}

// Members beyond the first three appear only when there is something to tell: upgradingTechnic
// needs running research, and the counts come into being with the first add.
Json::Value getBuildingState(Call& call) {
    const City& city = call.city();
    Json::Value state = object({{"soldierQueue", array()},
                                {"unionTroop", object({{"troopNum", city.guests.size()}})},
                                {"market", object({{"myCount", tradesUnderWay(call.realm, city.cid)}})}});
    // A member that is not there yet is created as null, which JsonCpp reads as 0, so a count
    // needs no starting value.
    const auto add = [&](const char* key, int more) { state[key] = state[key].asInt() + more; };
    // The school's counts are every wounded or fled soldier, waiting or in a queue, so that they outlast the queues.
    const parts::troops::OfPlayer& school = call.player().parts.troops;
    // Soldiers in a queue are no longer in these maps, so the loop over the orders adds them: 30
    // waiting and an order of 20 give a woundedNum of 50.
    for (const auto& [sid, count] : school.wounded) add("woundedNum", count);
    for (const auto& [sid, count] : school.escaped) add("escapedNum", count);
    // The soldiers are counted before the test for running orders, since those in a waiting order
    // are wounded or fled all the same.
    for (const Order& order : city.orders) {
        if (order.kind == QueueKind::Healing || order.kind == QueueKind::Recall)
            add(order.kind == QueueKind::Healing ? "woundedNum" : "escapedNum", order.count);
        // From here on only running orders matter. Healing and recall share the one
        // woundedQueueNum.
        if (!order.isRunning()) continue;
        if (order.kind == QueueKind::Training) state["soldierQueue"].append(describeSign(call, order));
        if (order.kind == QueueKind::Research) state["upgradingTechnic"] = describeSign(call, order);
        if (order.kind == QueueKind::Healing || order.kind == QueueKind::Recall) add("woundedQueueNum", 1);
    }
    return state;
}

}  // namespace

// No entry names an access, so each has the default, Lord. The two immediate upgrades differ only
// in the template's argument.
Replies repliesOfBuilding() {
    return {
        {"allValid", allValid},
        {"upgrade", upgrade},
        {"upgradeImmediately", upgradeImmediately<false>},
        {"upgradeImmediatelyByGoldWhenLackRes", upgradeImmediately<true>},
        {"stopUpgrade", stopUpgrade},
        {"destroy", destroy},
        {"stopDestroy", stopDestroy},
        {"finishBuilding", finishBuilding},
        {"getBuildingInfo", getBuildingInfo},
        {"getBuildingDetailInfo", getBuildingDetailInfo},
        {"getBuildingState", getBuildingState},
    };
}

}  // namespace sandbox
