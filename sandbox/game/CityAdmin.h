/// Running a city: its morale, the shares of its warehouses, the boosts of its production and what it is told of them.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

/// How long the morale goods wait between two uses in one city.
inline constexpr Time kMoraleGoodsCooldown = 60 * 60;
/// What a production boost adds, in percent.
inline constexpr int kBoostPercent = 25;
/// The buff kind by which the client asks for the boost of a resource: the resource's type, and 15 for silver.
int boostBuffType(int resourceType);

parts::cityAdmin::OfCity& careOf(Player& player, const City& city);
parts::cityAdmin::OfCity careOf(const Player& player, const City& city);
/// Moves a city of the player's to a tile, which becomes its id, with all that is kept of it by its id: its morale,
/// cool-downs, shares and fields, and the stratagems on it.
void relocate(Player& player, City& city, int tile);

/// 0 while the resource has no boost running.
int boostOf(const Player& player, int resourceType);
void boostProduction(Player& player, int resourceType, Time seconds);
/// Refuses while the cool-down of the morale goods runs in the current city.
void raiseMorale(Player& player, int points);
Time moraleGoodsWait(const Player& player, const City& city);
/// Refuses shares below 0 or above 100 together.
void setShares(Player& player, const parts::cityAdmin::StoreShares& shares);

/// What the city's warehouses hide from plunderers, by the shares of their room.
Amounts keptSafe(const Player& player, const City& city);

/// The "productInfo" of the current city.
Json::Value describeProduct(const Player& player);
/// The "storeInfo" of the current city's warehouses.
Json::Value describeStore(const Player& player);
/// The running boost of a buff kind; its end time is 0 when none runs.
Json::Value describeBoost(const Player& player, int bufType);

}  // namespace sandbox
