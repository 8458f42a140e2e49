// The military school: healing the wounded and recalling those who fled.

#include <algorithm>

#include "sandbox/game/Economy.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/Marches.h"

namespace sandbox {
namespace {

constexpr Time kSecondsPerCoin = 20;
constexpr Time kHighestPrice = 25'000;

template <QueueKind kind>
Json::Value finishImmediately(Call& call) {
    Player& player = call.player();
    const Order order = orderOf(call.city(), kind, call.number("qid"));
    const Time left = order.isRunning() ? order.work.end - player.now : order.seconds;
    spendMoney(player, std::clamp<Time>(left / kSecondsPerCoin, 1, kHighestPrice));
    player.city.soldiers[order.subject] += order.count;
    removeOrder(player, order.id);
    push(player, Push::Money, object({{"money", player.user.money}}));
    return object({{"qid", order.id}});
}

}  // namespace

Replies repliesOfGround() {
    Replies replies{
        {"cureWoundedSoldierImmediately", finishImmediately<QueueKind::Healing>},
        {"callbackEscapeSoldierImmediately", finishImmediately<QueueKind::Recall>},
    };
    for (const Reply& reply : marchReplies()) replies.push_back(reply);
    return replies;
}

}  // namespace sandbox
