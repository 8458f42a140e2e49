/*
 * Trains soldiers: it works out how long one takes, checks an order against the barracks and the
 * city, pays for it and puts it in line, and describes all this for the client. The orders of
 * every barracks share city.orders, so one barracks' line is found by the training kind and its
 * xy. The time shown and the time queued both come from secondsToTrain.
 */
#include "sandbox/game/Barracks.h"

#include <algorithm>
#include <cmath>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Queues.h"

namespace sandbox {
namespace {

/// Each level of the drill technology takes a tenth off, down to a tenth of the time.
constexpr double kShareOfLevel = 0.1;
constexpr double kLeastShare = 0.1;

Json::Value describeBuildingOf(const Player& player, const Building& barracks) {
    int inLine = 0;
    Time running = 0;
    Time total = 0;
    for (const Order& order : player.city.orders) {
        if (order.kind != QueueKind::Training || order.xy != barracks.xy) continue;
        ++inLine;
        // A running order counts what is left of it, a waiting one its full time. With 40 seconds
        // left on one and 100 waiting, "queueTimeLeft" is 40 and "totalTimeLeft" 140.
        const Time left = order.isRunning() ? order.work.end - player.now : order.seconds;
        if (order.isRunning()) running = left;
        total += left;
    }
    return object({{"level", barracks.level},
                   {"usedQueue", inLine},
                   {"queueTimeLeft", running},
                   {"totalTimeLeft", total},
                   {"xy", barracks.xy}});
}

Json::Value describeArmy(const Player& player, const UnitKind& kind, const Building& barracks) {
    const City& city = player.city;
    // "draftTime" is for one soldier, and "canDraft" looks only at the level, not at resources or
    // people.
    return with(merged(toJson(kind), describeNeeds(kind.cost)),
                {{"sid", kind.id},
                 {"sname", kind.name},
                 {"count", countOf(city.soldiers, kind.id)},
                 {"peopleNeed", kind.size},
                 {"draftTime", secondsToTrain(player, kind)},
                 {"canDraft", barracks.level >= kind.level},
                 {"conditions", array({describeCondition(city, {Bid::Barracks, kind.level})})},
                 {"armyBuildings", arrayOf(city.buildings, [&](const Building& building) {
                      return building.bid == Bid::Barracks ? describeBuildingOf(player, building) : Json::Value();
                  })}});
}

}  // namespace

int draftSpeedOfVip(int level) {
    constexpr int kPercentPerLevel = 2;
    return level * kPercentPerLevel;
}

int secondsToTrain(const Player& player, const UnitKind& kind) {
    constexpr double kPercent = 100;
    const int drill = kind.id >= kFirstSiegeSoldier ? kSiegeDrill : kFootDrill;
    // The VIP level counts only while VIP time is running.
    const int vip = player.vipEnd > player.now ? draftSpeedOfVip(vipLevel(player)) : 0;
    // Drill level 3 and VIP level 5 leave 1 - 0.3 - 0.1 = 0.6 of the time. kPercent is a double,
    // so that the division keeps its fraction.
    const double share = std::max(kLeastShare, 1 - countOf(player.technics, drill) * kShareOfLevel - vip / kPercent);
    // Rounding could give 0, as for 4 seconds at a tenth, so one second is the least.
    return std::max(1, static_cast<int>(std::lround(kind.seconds * share)));
}

void requireTrainable(const Building& barracks, const UnitKind& kind, int count) {
    require(barracks.level >= kind.level, Code::ConditionsNotMet, "The barracks is too low for that.");
    require(count <= kindOf(Bid::Barracks).effectOf(barracks.level), Code::NotAllowed,
            "The barracks cannot train that many at once.");
}

void queueTraining(Player& player, const Building& barracks, const UnitKind& kind, int count) {
    City& city = player.city;
    requireTrainable(barracks, kind, count);
    const auto inLine = std::count_if(city.orders.begin(), city.orders.end(), [&](const Order& order) {
        return order.kind == QueueKind::Training && order.xy == barracks.xy;
    });
    // The running order counts too: at level 3 a fourth order is taken and a fifth refused.
    require(inLine <= barracks.level, Code::QueueFull, "The barracks takes one order more than its level.");
    require(idlePeople(city) >= kind.size * count, Code::NotAllowed, "Not enough idle people.");
    spend(city, kind.cost * count);
    // People leave when the order is queued, so the next order cannot count on them.
    city.people -= kind.size * count;
    addOrder(player, {.kind = QueueKind::Training,
                      .xy = barracks.xy,
                      .subject = kind.id,
                      .count = count,
                      .seconds = secondsToTrain(player, kind) * count});
}

Json::Value describeBarracks(const Player& player, const Building& barracks) {
    const City& city = player.city;
    Json::Value queues = array();
    for (const Order& order : city.orders) {
        if (order.kind == QueueKind::Training && order.xy == barracks.xy) queues.append(describe(player, order));
    }
    Json::Value window = object({
        {"armys", arrayOf(soldierKinds(), [&](const UnitKind& kind) { return describeArmy(player, kind, barracks); })},
        {"queues", queues},
    });
    // Without a hero of that id the member is left out.
    if (const Hero* chief = findBy(player.heroes, &Hero::hid, city.chiefhid)) window["chiefHero"] = toJson(*chief);
    return window;
}

}  // namespace sandbox
