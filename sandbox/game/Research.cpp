/*
 * Runs the study of technologies: what may be studied, what it costs, and how a study starts,
 * stops or ends early. Starting, and both ways of buying a level outright, get the level from
 * levelToStudy, which refuses before anything is paid. A started study lives as an order in the
 * current city until it is stopped or its time is up, whereas a level bought outright is written
 * straight to the player's technologies. The list for the client is built from the same conditions
 * that these checks use.
 */
#include "sandbox/game/Research.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Queues.h"

namespace sandbox {
namespace {

/// The share of the cost that a stopped research gives back.
constexpr double kRefund = 0.5;
// The "type" of a condition on another technology; the college's own condition has type 0.
constexpr int kTechnicCondition = 1;

// Finds the city's first research order, whether its work runs yet or not; null when there is
// none. The pointer leads into the city's own orders, so it must not be used once that order is
// removed.
const Order* researchIn(const City& city) {
    const auto found = std::find_if(city.orders.begin(), city.orders.end(),
                                    [](const Order& order) { return order.kind == QueueKind::Research; });
    return found == city.orders.end() ? nullptr : &*found;
}

/// The city that studies the technology now, with its order, or nulls.
std::pair<const City*, const Order*> studyOf(const Player& player, int tid) {
    // Looks through all of the player's cities, because technologies belong to the player: one
    // that is studied in one city must not be started in another.
    for (const City* city : citiesOf(player)) {
        const Order* order = researchIn(*city);
        if (order && order->subject == tid) return {city, order};
    }
    return {nullptr, nullptr};
}

/// The college must stand at the level being studied, and some technologies build on another.
Json::Value describeConditions(const Player& player, const TechnicKind& kind, int level) {
    const int college = levelOf(player.city, Bid::College);
    Json::Value conditions = array();
    conditions.append(object({{"type", 0},
                              {"upgradeNeedName", kindOf(Bid::College).name},
                              {"upgradeNeedLevel", level},
                              {"currentOwn", college},
                              {"collegeBuilding", true},
                              {"canUpgrade", college >= level}}));
    if (kind.after != 0) {
        // The other technology must have reached the very level to be studied: for level 4 of this
        // one, level 4 of that one. An `after` of 0 means that there is no such condition.
        const int owned = countOf(player.technics, kind.after);
        conditions.append(object({{"type", kTechnicCondition},
                                  {"upgradeNeedName", technicKind(kind.after).name},
                                  {"upgradeNeedLevel", level},
                                  {"currentOwn", owned},
                                  {"canUpgrade", owned >= level}}));
    }
    return conditions;
}

// Reads the verdicts out of the description itself, so what the client is shown and what the
// server enforces cannot drift apart.
bool meetsConditions(const Player& player, const TechnicKind& kind, int level) {
    const Json::Value conditions = describeConditions(player, kind, level);
    return std::all_of(conditions.begin(), conditions.end(),
                       [](const Json::Value& condition) { return condition["canUpgrade"].asBool(); });
}

/// The next level of a technology that may be studied in the current city now.
int levelToStudy(const Player& player, const TechnicKind& kind) {
    // One above what the player owns, so levels come one at a time. Whether this city's college is
    // busy with another technology is not asked here; startResearch asks that itself.
    const int level = countOf(player.technics, kind.tid) + 1;
    require(level <= kTopTechnicLevel, Code::NotAllowed, "That technology is complete.");
    require(!studyOf(player, kind.tid).second, Code::NotAllowed, "That technology is already being studied.");
    require(meetsConditions(player, kind, level), Code::ConditionsNotMet, "The college cannot study that yet.");
    return level;
}

Json::Value describeTech(const Player& player, const TechnicKind& kind) {
    const int level = countOf(player.technics, kind.tid);
    // Capped, so that a complete technology is described by the cost and time of its top level
    // instead of one beyond it.
    const int next = std::min(level + 1, kTopTechnicLevel);
    const auto [city, order] = studyOf(player, kind.tid);
    const bool studying = order && order->isRunning();
    // An order that is still waiting keeps the city from being free too, although "state" below is
    // 1 just for a running one.
    const bool cityIsFree = !runningResearch(player.city);
    Json::Value tech =
        with(describeNeeds(kind.costOf(next)),
             {{"tid", kind.tid},
              {"tname", kind.name},
              {"description", kind.description},
              {"nextlevelDescription", fmt::format("Level {}|{}", next, kind.description)},
              {"level", level},
              {"sharelevel", std::min(levelOf(player.city, Bid::College), kTopTechnicLevel)},
              {"upgradeTime", kind.secondsOf(next)},
              {"state", studying ? 1 : 0},
              {"cid", city ? city->cid : player.city.cid},
              {"cityName", city ? city->name : player.city.name},
              {"needCollegeLevel", levelOf(player.city, Bid::College) < next},
              {"canUpgrade", cityIsFree && level < kTopTechnicLevel && meetsConditions(player, kind, next)},
              {"conditions", describeConditions(player, kind, next)}});
    // The times are sent for a running study alone. The time left stops at 0 when the end has
    // passed but the order is still there.
    if (studying) {
        tech["stateStartTime"] = order->work.start;
        tech["stateEndtime"] = order->work.end;
        tech["originalEndTime"] = order->work.plannedEnd;
        tech["stateTimeleft"] = std::max<Time>(0, order->work.end - player.now);
    }
    return tech;
}

}  // namespace

const Order* runningResearch(const City& city) {
    return researchIn(city);
}

Order& startResearch(Player& player, int tid) {
    const TechnicKind& kind = technicKind(tid);
    require(!runningResearch(player.city), Code::NotAllowed, "The college is already studying.");
    const int level = levelToStudy(player, kind);
    // Paid after all the checks above, so a refused study costs nothing. The level goes into the
    // order's count, from which stopResearch works out the refund.
    spend(player.city, kind.costOf(level));
    return addOrder(player, {.kind = QueueKind::Research,
                             .xy = buildingOf(player.city, Bid::College).xy,
                             .subject = tid,
                             .count = level,
                             .seconds = kind.secondsOf(level)});
}

void stopResearch(Player& player, int tid) {
    const Order* order = researchIn(player.city);
    // The subject is compared too, so that a late request for one technology does not stop another
    // that the city has begun since.
    require(order && order->subject == tid, Code::NotFound, "That research has already ended.");
    // Half of what that level cost comes back: 500 for a cost of 1000. This has to precede the
    // removal, as the order holds the level.
    player.city.stock += technicKind(tid).costOf(order->count) * kRefund;
    removeOrder(player, order->id);
}

int priceOfResearchNow(const City& city, const TechnicKind& kind, int level) {
    // Works on a copy, because pricing the shortfall also spends the stock; asking for a price
    // must leave the real city untouched.
    City spent = city;
    return priceOfBuildingTime(kind.secondsOf(level)) + spendAndPriceShortfall(spent, kind.costOf(level), 0);
}

void researchNow(Player& player, int tid, int shownPrice) {
    const TechnicKind& kind = technicKind(tid);
    const int level = levelToStudy(player, kind);
    const int price = priceOfResearchNow(player.city, kind, level);
    // The price depends on the stock, which may have changed since the client was shown it; the
    // player pays no sum that he has not seen.
    require(shownPrice == price, Code::NotAllowed, "The price has changed; look again.");
    // The result is ignored, as the price above already includes the shortfall; this call takes
    // the resources from the real city.
    spendAndPriceShortfall(player.city, kind.costOf(level), 0);
    spendMoney(player, price);
    player.technics[tid] = level;
}

void researchNowPayingResources(Player& player, int tid) {
    const TechnicKind& kind = technicKind(tid);
    const int level = levelToStudy(player, kind);
    // Here the city pays the resources in full and money buys the time alone, so no shortfall is
    // priced.
    spend(player.city, kind.costOf(level));
    spendMoney(player, priceOfBuildingTime(kind.secondsOf(level)));
    player.technics[tid] = level;
}

Json::Value finishResearchNow(Player& player, int tid) {
    const Order* running = researchIn(player.city);
    require(running && running->subject == tid, Code::NotFound, "That research has already ended.");
    // Fetched again by id, because researchIn gives a const order and its work is to be changed.
    Order& order = getBy(player.city.orders, &Order::id, running->id, "research");
    const Time left = order.work.end - player.now;
    spendMoney(player, priceOfBuildingTime(left));
    // Hastens by the whole time left: with an end at 1000 and now at 400, 600 seconds are paid for
    // and taken off. The order is described before catchUp, which settles what is due by now, and
    // is not touched after it.
    hasten(player, order.work, left);
    const Json::Value ended = describe(player, order);
    catchUp(player, player.now);
    return ended;
}

Json::Value describeTechList(const Player& player) {
    return arrayOf(technicKinds(), [&](const TechnicKind& kind) { return describeTech(player, kind); });
}

}  // namespace sandbox
