/*
 * Runs a player's clock as a small event loop: `catchUp` picks the earliest thing due, lets
 * resources grow up to that moment, makes it happen and looks again. Orders stand in lines by kind
 * and place, where the head of a line runs and its removal starts the next. Marches take their
 * soldiers out of the current city when they start and give them back when they arrive. All of it
 * reads and moves `player.now`, and new work is timed from there, so a player is caught up before
 * orders or marches are added. The describing functions turn the same state into JSON.
 */
#include "sandbox/game/Queues.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Arrivals.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/MarchTime.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

// What one act of help takes off the work. With 45 seconds left the work becomes due at once,
// since `hasten` stops at the present.
constexpr Time kSecondsOfHelp = 60;
constexpr const char* kHelpfulAlly = "Isolde";

// Orders are appended as they come, so the first match is the head of the line. The pointer goes
// into the vector and holds until an order is added or removed.
Order* firstInLine(City& city, QueueKind kind, int xy) {
    const auto first = std::find_if(city.orders.begin(), city.orders.end(),
                                    [&](const Order& order) { return order.kind == kind && order.xy == xy; });
    return first == city.orders.end() ? nullptr : &*first;
}

// `order` is an element of the player's own list, so everything needed from it is read before
// `removeOrder` erases it.
void finishOrder(Player& player, const Order& order) {
    switch (order.kind) {
        case QueueKind::Defence: player.city.defences[order.subject] += order.count; break;
        // For research `count` is the level reached, not an amount, hence it is set and not added:
        // an order with count 3 leaves the technic at 3.
        case QueueKind::Research: player.technics[order.subject] = order.count; break;
        default: player.city.soldiers[order.subject] += order.count; break;
    }
    removeOrder(player, order.id);
}

/// The march's load goes into `city`, and with `soldiersToo` its soldiers as well; the march then ends.
void joinCity(const March& march, City& city, bool soldiersToo) {
    // `resource.amount` is a pointer to member, so one loop adds each kind of the load to the same
    // kind in the stock.
    for (const Resource& resource : kResources) city.stock.*resource.amount += march.load.*resource.amount;
    if (soldiersToo) {
        for (const auto& [sid, count] : march.soldiers) city.soldiers[sid] += count;
    }
}

// The id is copied into the lambda because `march` may itself be an element that the erasing moves
// or destroys. After this call the reference must not be used.
void endMarch(Player& player, const March& march) {
    std::erase_if(player.marches, [id = march.id](const March& other) { return other.id == id; });
}

/// A transport to one of the player's cities unloads there and turns round; soldiers sent to one of his cities stay
/// in it. At any other goal the march stops until the realm settles what it finds there (Arrivals.h); one sent at
/// the boss strikes it first. Back home, its soldiers and load rejoin their city and its wounded go to the school.
void arrive(Player& player, March& march) {
    if (march.state == March::State::Out) {
        if (march.task == March::Task::Boss) strikeBoss(player, march);
        City* target = ownCity(player, march.targetcid);
        if (!target) {
            // The mark tells the realm that the march waits. Clearing the work takes it out of
            // `nextEvent`, which would otherwise find it due again and keep `catchUp` looping.
            march.arrivedAt = player.now;
            march.work = {};
            return;
        }
        if (march.task == March::Task::Dispatch) {
            joinCity(march, *target, true);
            endMarch(player, march);
            return;
        }
        if (march.task == March::Task::Transport) {
            joinCity(march, *target, false);
            // The way home ends in `joinCity` as well, so a load left here would be delivered
            // twice.
            march.load = {};
        }
        // During `catchUp` the clock stands at the moment of arrival, so the way home is timed
        // from there and may even end within the same call.
        turnRound(march, player.now);
        return;
    }
    // When the city it set out from is no longer the player's, the troop joins the current city
    // instead.
    joinCity(march, ownCity(player, march.cid) ? *ownCity(player, march.cid) : player.city, true);
    for (const auto& [sid, count] : march.wounded) player.parts.troops.wounded[sid] += count;
    endMarch(player, march);
}

// The description is a callback so that it is made after the work was shortened and shows the
// client the new times. `list` is the key it goes under.
void receiveHelp(Player& player, Work& work, const char* list, const std::function<Json::Value()>& describeHelped) {
    // Cleared first, as help still marked as due would be picked again by the next look.
    work.helpTime = 0;
    hasten(player, work, kSecondsOfHelp);
    push(player, Push::Helped, object({{"whoHelp", kHelpfulAlly}, {list, array({describeHelped()})}}));
}

// A moment and what happens then. An empty `happen` ends the loop in `catchUp`.
struct Event {
    Time time = 0;
    std::function<void()> happen{};
};

/// The earliest thing that is due by `limit` in the current city, or in the player's marches when `withMarches`;
/// without `happen` when there is none.
Event nextEvent(Player& player, Time limit, bool withMarches) {
    // One past the limit together with the strict comparison lets in what is due exactly at the
    // limit: with limit 500 an event at 500 counts and one at 501 does not.
    Event next{limit + 1};
    const auto consider = [&](Time time, auto happen) {
        // Time 0 means nothing is planned. On equal times the one considered first wins, so
        // buildings go before orders, orders before marches, and the end of a work before help for
        // it.
        if (time != 0 && time < next.time) next = {time, happen};
    };
    // The actions refer to elements of the player's lists. An event must therefore happen before
    // those lists change, and the next one be looked up afresh.
    for (Building& building : player.city.buildings) {
        consider(building.work.end, [&] { finishWork(player, building); });
        consider(building.work.helpTime, [&] {
            receiveHelp(player, building.work, "buildingList", [&] { return describe(player.city, building); });
        });
    }
    for (Order& order : player.city.orders) {
        consider(order.work.end, [&] { finishOrder(player, order); });
        consider(order.work.helpTime,
                 [&] { receiveHelp(player, order.work, "technicList", [&] { return describe(player, order); }); });
    }
    for (March& march : player.marches) {
        if (withMarches && march.state != March::State::Staying) {
            consider(march.work.end, [&] { arrive(player, march); });
        }
        // A troop that gathers on its field until it is full waits, as on arrival, for the realm to send it home.
        if (withMarches && march.state == March::State::Staying && march.isGather) {
            consider(march.work.end, [&] {
                // Just the end is cleared, so the field is not reported full again while the start
                // and planned end stay for `describe`.
                march.arrivedAt = player.now;
                march.work.end = 0;
            });
        }
    }
    return next;
}

// The clock does not run backwards: something due before the present happens now.
void passTime(Player& player, Time until) {
    player.now = std::max(player.now, until);
    grow(player, player.now);
}

Json::Value describeResearch(const Player& player, const Order& order) {
    const Work& work = order.work;
    return object({{"id", order.id},
                   {"cid", player.city.cid},
                   {"tid", order.subject},
                   {"level", order.count},
                   {"name", technicKind(order.subject).name},
                   {"helpId", work.helpId},
                   {"stateStarttime", work.start},
                   {"stateEndtime", work.end},
                   {"originalEndtime", work.plannedEnd}});
}

}  // namespace

/// "count,id,number,id,number..."
std::string countsText(const Counts& counts) {
    // Two kinds, 50 of id 1 and 20 of id 4, give "2,1,50,4,20"; no soldiers give "0".
    std::string text = std::to_string(counts.size());
    for (const auto& [id, count] : counts) text += fmt::format(",{},{}", id, count);
    return text;
}

/// Each city takes its turn from the same moment; the marches go with the current city, which is last.
void catchUp(Player& player, Time now) {
    // Each city's turn moves the clock to the end, so it is set back for the next: from 100 to 400
    // every city grows for 300 seconds.
    const Time from = player.now;
    forEachCityInTurn(player, [&](bool withMarches) {
        player.now = from;
        for (Event event = nextEvent(player, now, withMarches); event.happen;
             event = nextEvent(player, now, withMarches)) {
            // Growth comes first, so the stretch before the event is reckoned with the city as it
            // was then.
            passTime(player, event.time);
            event.happen();
        }
        passTime(player, now);
    });
}

Order& addOrder(Player& player, Order order) {
    order.id = player.nextId();
    // Looked up before the order is appended, or it would find itself. An order that must wait
    // gets no times until `removeOrder` starts it.
    if (!firstInLine(player.city, order.kind, order.xy)) order.work = Work::lasting(player.now, order.seconds);
    return player.city.orders.emplace_back(order);
}

void removeOrder(Player& player, int id) {
    // A copy, since its kind and place are still needed once the order is erased.
    const Order removed = getBy(player.city.orders, &Order::id, id, "order");
    std::erase_if(player.city.orders, [id](const Order& order) { return order.id == id; });
    Order* next = firstInLine(player.city, removed.kind, removed.xy);
    // Taking out an order that was waiting leaves the head running, and its time must not start
    // again.
    if (!next || next->isRunning()) return;
    next->work = Work::lasting(player.now, next->seconds);
    push(player, Push::OrderStarted, object({{"queueType", toJson(next->kind)}, {"queue", describe(player, *next)}}));
}

Order& orderOf(City& city, QueueKind kind, int id) {
    Order* order = findBy(city.orders, &Order::id, id);
    require(order && order->kind == kind, Code::NotFound, "That order has already ended.");
    return *order;
}

void hasten(const Player& player, Work& work, Time seconds) {
    require(work.end != 0, Code::NotAllowed, "No work is going on here.");
    // `plannedEnd` stays as it was, so the client can still show the original end.
    work.end = std::max(player.now, work.end - seconds);
}

March& startMarch(Player& player, March::Task task, const City& target, const Counts& soldiers, std::int64_t hid) {
    return startMarch(player, task, target.cid, target.name, soldiers, hid);
}

March& startMarch(Player& player, March::Task task, int targetTile, const std::string& name, const Counts& soldiers,
                  std::int64_t hid) {
    City& home = player.city;
    require(targetTile != home.cid, Code::NotAllowed, "Your soldiers are there already.");
    require(!soldiers.empty(), Code::NotAllowed, "Send some soldiers.");
    for (const auto& [sid, count] : soldiers) {
        // A count below 1 is refused as well, since subtracting a negative number would add
        // soldiers to the city.
        require(count > 0 && countOf(home.soldiers, sid) >= count, Code::NotAllowed, "You do not have that many.");
        home.soldiers[sid] -= count;
    }
    const Hero* hero = hid == 0 ? nullptr : &getBy(player.heroes, &Hero::hid, hid, "hero");
    const int seconds = marchSeconds(player, task, soldiers, hid, targetTile);
    // The hero's looks are copied into the march, so describing it later needs no search for him.
    // The reference holds until the list of marches changes.
    return player.marches.emplace_back(March{.id = player.nextId(),
                                             .task = task,
                                             .uid = player.user.uid,
                                             .username = player.user.name,
                                             .cid = home.cid,
                                             .fromcity = home.name,
                                             .targetcid = targetTile,
                                             .targetcity = name,
                                             .hid = hid,
                                             .heroname = hero ? hero->name : "",
                                             .heroface = hero ? hero->face : 0,
                                             .heroStar = hero ? hero->star : 0,
                                             .heroLevel = hero ? hero->level : 0,
                                             .soldiers = soldiers,
                                             .pathtime = seconds,
                                             .work = Work::lasting(player.now, seconds)});
}

Json::Value describe(const Player& player, const Order& order) {
    if (order.kind == QueueKind::Research) return describeResearch(player, order);
    const Work& work = order.work;
    // A waiting order shows its full length as time left: at 1000 a running one that ends at 1045
    // shows 45, a waiting one of 120 seconds shows 120.
    const Json::Value queue = object({{"qid", order.id},
                                      {"xy", order.xy},
                                      {"count", order.count},
                                      {"state", order.isRunning() ? 1 : 0},
                                      {"timeLeft", order.isRunning() ? work.end - player.now : order.seconds},
                                      {"originalTimeLeft", order.seconds},
                                      {"stateStartTime", work.start},
                                      {"stateEndTime", work.end},
                                      {"originalEndtime", work.plannedEnd}});
    switch (order.kind) {
        case QueueKind::Training:
            return with(queue, {{"sid", order.subject}, {"sname", soldierKind(order.subject).name}});
        case QueueKind::Defence: {
            // The wall's window reads these as it reads the barracks' queues.
            const char* name = defenceKind(order.subject).name;
            return with(queue, {{"did", order.subject}, {"dname", name}, {"sname", name}});
        }
        default: return with(queue, {{"soldiers", countsText({{order.subject, order.count}})}});
    }
}

Json::Value describe(const March& march) {
    // The nested work is replaced by flat times, and `arrivedAt` stays with the server. The load
    // is rounded to whole numbers: 100 gold and 12.6 food give "100,13,0,0,0".
    Json::Value troop = toJson(march);
    troop.removeMember("work");
    troop.removeMember("arrivedAt");
    return with(troop, {{"soldiers", countsText(march.soldiers)},
                        {"resource", fmt::format("{:.0f},{:.0f},{:.0f},{:.0f},{:.0f}", march.load.gold, march.load.food,
                                                 march.load.wood, march.load.rock, march.load.iron)},
                        {"battleOperation", march.state == March::State::InBattle},
                        {"starttime", march.work.start},
                        {"endtime", march.work.end},
                        {"originalEndtime", march.work.plannedEnd}});
}

Json::Value describeMarches(const std::vector<March>& marches) {
    return arrayOf(marches, [](const March& march) { return describe(march); });
}

Json::Value describeOrders(const Player& player, QueueKind kind, Listing listing) {
    return arrayOf(player.city.orders, [&](const Order& order) {
        const bool listed = order.kind == kind && (listing == Listing::All || order.isRunning());
        return listed ? describe(player, order) : Json::Value();
    });
}

}  // namespace sandbox
