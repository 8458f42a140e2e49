/*
 * Keeps a player's peace shield as stored end times, with a user state beside them that the client
 * is told of. Raising sets both, while the passing of time changes only what the end times mean,
 * so the state has to be settled afterwards. Checks of protection go by the times, not by the
 * state.
 */
#include "sandbox/game/Shield.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Pushes.h"

namespace sandbox {
namespace {

constexpr int kNormalState = 0;
/// The buff kinds of the shield and of its cool-down.
constexpr int kShieldBuff = 12;
constexpr int kCooldownBuff = 13;

Json::Value describeBuff(int gid, int kind, const char* name, Time end) {
    return object({{"id", gid}, {"gid", gid}, {"buftype", kind}, {"name", name}, {"endtime", end}});
}

void announceState(Player& player) {
    push(player, Push::UserState, object({{"state", player.user.state}}));
}

}  // namespace

void raiseShield(Player& player, const GoodsKind& kind, Time seconds) {
    auto& own = player.parts.player;
    require(shieldCooldownLeft(player) == 0, Code::NotAllowed, "Another shield cannot be raised yet.");
    own.shieldGid = kind.gid;
    // Time left is kept: with an end at 1000, raising 3600 seconds at 400 gives 4600; had it ended
    // at 100, it would give 4000.
    own.shieldEnd = std::max(own.shieldEnd, player.now) + seconds;
    own.shieldCooldownEnd = player.now + kShieldCooldown;
    player.user.state = kShieldedState;
    announceState(player);
}

Time shieldCooldownLeft(const Player& player) {
    return std::max<Time>(player.parts.player.shieldCooldownEnd - player.now, 0);
}

Time shieldEndOf(const Player& player, int gid) {
    const auto& own = player.parts.player;
    // Only the goods used last count, even when their end includes time from earlier ones.
    return own.shieldGid == gid && own.shieldEnd > player.now ? own.shieldEnd : 0;
}

bool isShielded(const Player& player, Time now) {
    return player.parts.player.shieldEnd > now;
}

void settleShield(Player& player) {
    if (player.user.state != kShieldedState || player.parts.player.shieldEnd > player.now) return;
    player.user.state = kNormalState;
    announceState(player);
}

Json::Value describeShield(Player& player) {
    // Settled first, so the reply and the announced state agree.
    settleShield(player);
    const auto& own = player.parts.player;
    Json::Value reply = object();
    if (own.shieldEnd > player.now)
        reply["mianzhanBuffer"] = describeBuff(own.shieldGid, kShieldBuff, "Peace shield", own.shieldEnd);
    if (own.shieldCooldownEnd > player.now)
        reply["cdBuffer"] = describeBuff(own.shieldGid, kCooldownBuff, "Shield cool-down", own.shieldCooldownEnd);
    return reply;
}

}  // namespace sandbox
