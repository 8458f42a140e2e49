/// The lottery wheel: sixteen prizes dealt to each player, a free spin on each server day and paid ones in chips, and
/// a draw seeded by the player and his spins, so that a game played again wins the same.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

inline constexpr int kWheelSlots = 16;
inline constexpr int kWheelChips = 999903;
inline constexpr int kFestivalWheelChips = 1000001;

/// {"mySpinCount", "playCost", "playCount", "goodsList"}. The chips on the ring are the festival's while the realm's
/// wheel wears its festive look.
Json::Value describeWheel(const Realm& realm, Player& player);
/// Spins the wheel, gives the prize and deals the next ring: {"playCost", "mySpinCount", "winGoodsId", "playCount",
/// "goodsList"}. Refused when the chips are short.
Json::Value spinWheel(const Realm& realm, Player& player);
/// Gives the realm's wheel a look (0 the ordinary one, 1 the festival's) and tells every player.
void setWheelLook(Realm& realm, int look);
/// The push that tells a client the wheel's look.
Json::Value describeWheelLook(const Realm& realm);
/// Whether today's spin is still free.
bool isWheelFree(const Player& player);
/// The chips of a pouch used: {"mySpinCount"} and the message shown.
Json::Value addWheelChips(Player& player, int chips);
/// The cost in chips of a spin after `plays` spins today.
int wheelCost(int plays);

}  // namespace sandbox
