/// Orders and marches: starting, hastening and describing them, and letting time pass over all of a player's work.
#pragma once

#include <cstdint>

#include "sandbox/game/Player.h"

namespace sandbox {

/// Brings the player up to `now`. Work ends in the order of its times, with resources growing in between.
void catchUp(Player& player, Time now);

/// It starts at once unless an order of its kind is running at its place.
Order& addOrder(Player& player, Order order);
/// The next in line starts.
void removeOrder(Player& player, int id);
Order& orderOf(City& city, QueueKind kind, int id);
/// Work that has no time left ends with the next `catchUp`, so that the client learns of it in the usual way.
void hasten(const Player& player, Work& work, Time seconds);

/// Sends soldiers of the current city, led by a hero or by none (0), to another city. They turn round there.
March& startMarch(Player& player, March::Task task, const City& target, const Counts& soldiers, std::int64_t hid);
/// The same to any tile of the map, which goes by `name` in the march's reports.
March& startMarch(Player& player, March::Task task, int targetTile, const std::string& name, const Counts& soldiers,
                  std::int64_t hid);

Json::Value describe(const Player& player, const Order& order);
Json::Value describe(const March& march);
/// "count,id,number,id,number...", as soldiers travel.
std::string countsText(const Counts& counts);
Json::Value describeMarches(const std::vector<March>& marches);
enum class Listing { Running, All };
Json::Value describeOrders(const Player& player, QueueKind kind, Listing listing);

}  // namespace sandbox
