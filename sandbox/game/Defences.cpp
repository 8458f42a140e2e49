/*
 * Reckons the room on the city's wall and describes what can stand there. The wall's level gives
 * the whole room, and defences already built and those still on order both take their share of it.
 * The wall's window gets these sums beside each kind of defence, the orders and the chief hero, if
 * the city has one.
 */
#include "sandbox/game/Defences.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Queues.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

int wallRoom(const City& city) {
    return kindOf(Bid::Wall).effectOf(levelOf(city, Bid::Wall));
}

Json::Value describeDefence(const City& city, const UnitKind& kind) {
    return with(merged(toJson(kind), describeNeeds(kind.cost)),
                {{"did", kind.id},
                 {"dname", kind.name},
                 {"count", countOf(city.defences, kind.id)},
                 {"areaNeed", kind.size},
                 {"reinforceTime", kind.seconds},
                 {"canReinforce", levelOf(city, Bid::Wall) >= kind.level},
                 {"conditions", array({describeCondition(city, {Bid::Wall, kind.level})})}});
}

}  // namespace

// An order takes its room as soon as it is in the queue, so later orders cannot count on it. With
// room for 100, ten defences of size 4 and an order for five more, 100 - 40 - 20 leaves 40.
int freeWallRoom(const City& city) {
    int room = wallRoom(city);
    for (const auto& [did, count] : city.defences) room -= defenceKind(did).size * count;
    for (const Order& order : city.orders) {
        if (order.kind == QueueKind::Defence) room -= defenceKind(order.subject).size * order.count;
    }
    return std::max(room, 0);
}

Json::Value describeWall(const Player& player) {
    const City& city = player.city;
    Json::Value wall = object({
        {"defences", arrayOf(defenceKinds(), [&](const UnitKind& kind) { return describeDefence(city, kind); })},
        {"queues", describeOrders(player, QueueKind::Defence, Listing::All)},
        {"wallArea", object({{"leftArea", freeWallRoom(city)}, {"allArea", wallRoom(city)}})},
    });
    if (const Hero* chief = findBy(player.heroes, &Hero::hid, city.chiefhid)) wall["chiefHero"] = toJson(*chief);
    return wall;
}

}  // namespace sandbox
