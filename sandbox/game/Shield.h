/// The peace shield that goods 12 and 120 raise: no one may attack the player until it ends, and after one is raised
/// another must wait out a short cool-down.
#pragma once

#include "sandbox/game/Player.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {

/// The user's state while a shield holds.
inline constexpr int kShieldedState = 2;
inline constexpr Time kShieldCooldown = 10 * 60;

/// Raises the shield for `seconds`, on top of one that still holds, and announces the new state.
void raiseShield(Player& player, const GoodsKind& kind, Time seconds);
/// Seconds until another shield may be raised; 0 when one may.
Time shieldCooldownLeft(const Player& player);
/// When the shield that goods `gid` raised ends; 0 unless it holds.
Time shieldEndOf(const Player& player, int gid);
/// Whether a shield guards the player's cities at `now`.
bool isShielded(const Player& player, Time now);
/// Brings the user's state back once the shield ran out, and announces it.
void settleShield(Player& player);
/// "mianzhanBuffer" while a shield holds, and "cdBuffer" while the cool-down runs.
Json::Value describeShield(Player& player);

}  // namespace sandbox
