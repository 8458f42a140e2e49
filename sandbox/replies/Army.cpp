// Training soldiers in the barracks, and dissolving them.

#include <algorithm>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Barracks.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

// The most soldiers in one order. It also bounds the products of the count with cost, size and
// time.
constexpr int kLargestOrder = 1'000'000;
constexpr int kInnerCity = 100;
/// The shares of the cost that come back from a cancelled order and from dissolved soldiers.
constexpr double kCancelRefund = 0.66;
constexpr double kDissolveRefund = 0.33;

/// The barracks that a request names by the last two digits of its place.
Building& barracksOf(Call& call) {
    // The digits x and y become a place from 100 to 199: x = 3 and y = 7 give 137.
    const int xy = kInnerCity + call.number("x", 0, 9) * 10 + call.number("y", 0, 9);
    Building& building = buildingAt(call.city(), xy);
    require(building.bid == Bid::Barracks, Code::NotAllowed, "That is not a barracks.");
    return building;
}

// A number of soldiers of one kind, with the time for all of them together. It refers to the kind
// without copying it, so the kind must outlive the batch.
struct Batch {
    const UnitKind& kind;
    int count;
    int seconds;

    Amounts cost() const { return kind.cost * count; }
    int people() const { return kind.size * count; }
};

// Checks neither the barracks nor the stock, since dissolveSoldier uses it as well. The time is
// for the whole batch: 20 soldiers at 30 seconds each make 600.
Batch requestedBatch(Call& call) {
    const UnitKind& kind = soldierKind(call.number("sid"));
    const int count = call.number("soldierCount", 1, kLargestOrder);
    return {kind, count, secondsToTrain(call.player(), kind) * count};
}

void requireTrainable(const Building& barracks, const Batch& batch) {
    requireTrainable(barracks, batch.kind, batch.count);
}

Batch trainableBatch(Call& call, const Building& barracks) {
    const Batch batch = requestedBatch(call);
    requireTrainable(barracks, batch);
    return batch;
}

Json::Value describeAll(Call& call, const Building& barracks) {
    return with(describeBarracks(call.player(), barracks), {{"memCityRes", describeResources(call.player())}});
}

void queueBatch(Player& player, const Building& barracks, const Batch& batch) {
    queueTraining(player, barracks, batch.kind, batch.count);
}

Json::Value startDraftQueue(Call& call) {
    const Building& barracks = barracksOf(call);
    queueBatch(call.player(), barracks, requestedBatch(call));
    return describeAll(call, barracks);
}

/// "count,xy,soldiers,xy,soldiers...": one order in each barracks named, which must all be the city's and the VIP's.
Json::Value startDraftQueueBatch(Call& call) {
    Player& player = call.player();
    // Both are needed: a VIP time that has not run out and a high enough level.
    require(player.vipEnd > player.now && vipLevel(player) >= kFirstVipOfBatchDraft, Code::NotAllowed,
            "Training in all barracks at once is a right of VIP.");
    const std::vector<int> plan = call.numbers("xyAndCount");
    // The first number says how many pairs follow: "2,137,50,141,30" has 1 + 2 * 2 = 5 numbers.
    // The max keeps a negative count from turning into a huge unsigned one; a count of zero or
    // less fits only when nothing follows, and then nothing is ordered.
    require(!plan.empty() && plan.size() == 1 + 2 * static_cast<std::size_t>(std::max(plan[0], 0)), Code::NotAllowed,
            "The plan does not add up.");
    const UnitKind& kind = soldierKind(call.number("sid"));
    for (std::size_t at = 1; at + 1 < plan.size(); at += 2) {
        // The plan holds whole places such as 137, so kInnerCity is not added as it is in
        // barracksOf.
        Building& barracks = buildingAt(call.city(), plan[at]);
        require(barracks.bid == Bid::Barracks, Code::NotAllowed, "That is not a barracks.");
        require(plan[at + 1] >= 1 && plan[at + 1] <= kLargestOrder, Code::NotAllowed, "No soldiers in that order.");
        queueBatch(player, barracks, {kind, plan[at + 1], secondsToTrain(player, kind) * plan[at + 1]});
    }
    // This place only chooses the barracks that the reply describes; it need not be in the plan.
    return describeAll(call, buildingAt(call.city(), call.number("curXy")));
}

template <bool buysShortfall>
Json::Value draftImmediately(Call& call) {
    Player& player = call.player();
    City& city = player.city;
    const Building& barracks = barracksOf(call);
    const Batch batch = trainableBatch(call, barracks);
    if (buysShortfall) {
        // If the batch needs 50 people and 30 are idle, the missing 20 are paid for along with the
        // missing resources, and the city gives up only its 30.
        const int missingPeople = std::max(0, batch.people() - idlePeople(city));
        spendMoney(player, spendAndPriceShortfall(city, batch.cost(), missingPeople));
        city.people -= std::min(batch.people(), idlePeople(city));
    } else {
        // Comes before the resources are spent, so that a lack of people costs nothing.
        require(idlePeople(city) >= batch.people(), Code::NotAllowed, "Not enough idle people.");
        spend(city, batch.cost());
        city.people -= batch.people();
    }
    // Both variants pay money for the training time. The soldiers then join the city directly,
    // without any order in the queue.
    spendMoney(player, priceOfTrainingTime(batch.seconds));
    city.soldiers[batch.kind.id] += batch.count;
    return with(describeAll(call, barracks), {{"money", player.user.money}, {"soldierName", batch.kind.name}});
}

Json::Value stopDraftQueue(Call& call) {
    const Building& barracks = barracksOf(call);
    City& city = call.city();
    // A copy, as the order's id is still needed for the reply after removeOrder.
    const Order order = orderOf(city, QueueKind::Training, call.number("qid"));
    require(order.xy == barracks.xy, Code::NotAllowed, "That order is not of this barracks.");
    require(!order.isRunning(), Code::NotAllowed, "Soldiers in training cannot be sent home.");
    // Ten waiting soldiers give back 6.6 times the cost of one, but their people return in full.
    city.stock += soldierKind(order.subject).cost * (order.count * kCancelRefund);
    city.people += soldierKind(order.subject).size * order.count;
    removeOrder(call.player(), order.id);
    return with(describeAll(call, barracks), {{"stopedQid", order.id}});
}

Json::Value dissolveSoldier(Call& call) {
    const Building& barracks = barracksOf(call);
    City& city = call.city();
    const Batch batch = requestedBatch(call);
    require(countOf(city.soldiers, batch.kind.id) >= batch.count, Code::NotAllowed, "You do not have that many.");
    city.soldiers[batch.kind.id] -= batch.count;
    // A hundred dissolved soldiers bring back the cost of 33, and all of their people.
    city.stock += batch.cost() * kDissolveRefund;
    city.people += batch.people();
    return describeAll(call, barracks);
}

}  // namespace

Replies repliesOfArmy() {
    return {
        {"startDraftQueue", startDraftQueue},
        {"startDraftQueueBatch", startDraftQueueBatch},
        {"draftQueueImmediately", draftImmediately<false>},
        {"draftQueueImmediatelyByGoldWhenLackRes", draftImmediately<true>},
        {"stopDraftQueue", stopDraftQueue},
        {"dissolveSoldier", dissolveSoldier},
    };
}

}  // namespace sandbox
