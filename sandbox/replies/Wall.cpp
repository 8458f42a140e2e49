// Building and dissolving the wall's defences.

#include <algorithm>

#include "sandbox/game/Construction.h"
#include "sandbox/game/Defences.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

constexpr int kLargestOrder = 1'000'000;
/// The shares of the cost that come back from a cancelled order and from dissolved defences.
constexpr double kCancelRefund = 0.66;
constexpr double kDissolveRefund = 0.33;

// A kind of defence with a number of pieces, so that queued, immediate and dissolved batches all
// work out cost and time in the same way. The kind is held by reference, so the entry it refers to
// must outlive the batch.
struct Batch {
    const UnitKind& kind;
    int count;

    Amounts cost() const { return kind.cost * count; }
    int seconds() const { return kind.seconds * count; }
};

// The count is read with the bounds 1 and kLargestOrder, because a negative count would turn the
// subtraction in dissolveDefence into a gift of defences.
Batch requestedBatch(Call& call) {
    return {defenceKind(call.number("did")), call.number("defenceCount", 1, kLargestOrder)};
}

// Adds the checks that building needs and dissolving does not: the level of the Wall and its free
// room. Both callers run it before they spend anything.
Batch buildableBatch(Call& call) {
    const Batch batch = requestedBatch(call);
    require(levelOf(call.city(), Bid::Wall) >= batch.kind.level, Code::ConditionsNotMet,
            "The Wall is too low for that.");
    require(freeWallRoom(call.city()) >= batch.kind.size * batch.count, Code::NotAllowed, "The Wall has no room left.");
    return batch;
}

Json::Value startReinforceQueue(Call& call) {
    City& city = call.city();
    const Batch batch = buildableBatch(call);
    const auto inLine = std::count_if(city.orders.begin(), city.orders.end(),
                                      [](const Order& order) { return order.kind == QueueKind::Defence; });
    // Orders of other kinds do not count here. A Wall of level 3 with two defence orders takes a
    // third and refuses a fourth.
    require(inLine < levelOf(city, Bid::Wall), Code::QueueFull, "The Wall takes one order for each of its levels.");
    spend(city, batch.cost());
    addOrder(call.player(), {.kind = QueueKind::Defence,
                             .xy = kWallPlace,
                             .subject = batch.kind.id,
                             .count = batch.count,
                             .seconds = batch.seconds()});
    return describeWall(call.player());
}

template <bool buysShortfall>
Json::Value reinforceImmediately(Call& call) {
    Player& player = call.player();
    const Batch batch = buildableBatch(call);
    if (buysShortfall) {
        spendMoney(player, spendAndPriceShortfall(player.city, batch.cost(), 0));
    } else {
        spend(player.city, batch.cost());
    }
    // The time is paid for in money on top of the batch's cost, and the pieces then join the city
    // at once without passing through the queue.
    spendMoney(player, priceOfTrainingTime(batch.seconds()));
    player.city.defences[batch.kind.id] += batch.count;
    return with(
        describeWall(player),
        {{"money", player.user.money}, {"defenceName", batch.kind.name}, {"memCityRes", describeResources(player)}});
}

Json::Value stopReinforceQueue(Call& call) {
    // A copy, because the order's id is still needed for the reply after removeOrder has run.
    const Order order = orderOf(call.city(), QueueKind::Defence, call.number("qid"));
    // Cancelling an order of 10 pieces returns 6.6 times the cost of one piece.
    call.city().stock += defenceKind(order.subject).cost * (order.count * kCancelRefund);
    removeOrder(call.player(), order.id);
    return with(describeWall(call.player()), {{"stopedQid", order.id}});
}

Json::Value dissolveDefence(Call& call) {
    City& city = call.city();
    const Batch batch = requestedBatch(call);
    // Checked before the subtraction, so the stored number cannot fall below zero.
    require(countOf(city.defences, batch.kind.id) >= batch.count, Code::NotAllowed, "You do not have that many.");
    city.defences[batch.kind.id] -= batch.count;
    city.stock += batch.cost() * kDissolveRefund;
    return describeWall(call.player());
}

}  // namespace

Replies repliesOfWall() {
    return {
        {"startReinforceQueue", startReinforceQueue},
        {"reinforceQueueImmediately", reinforceImmediately<false>},
        {"reinforceQueueImmediatelyByGoldWhenLackRes", reinforceImmediately<true>},
        {"stopReinforceQueue", stopReinforceQueue},
        {"dissolveDefence", dissolveDefence},
    };
}

}  // namespace sandbox
