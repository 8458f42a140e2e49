/// The player's troops on the cross-server map: stationing them from a city, ordering them about, and the timeline
/// that each follows. The strong points and their slots are the map's own (`CrossRealm.h`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"

namespace sandbox {

namespace crossTiles {

/// Where a player's camp lies on the cross-server map, which his troops come to and go back to.
int campOf(const Player& player);

}  // namespace crossTiles

/// A player has this many troops on the cross-server map at most.
inline constexpr std::size_t kMostCrossTroops = 2;
/// The server of the sandbox's players, as the login names it; the servers of the other players count from 10002.
inline constexpr int kHomeServerId = 1;

using CrossTroop = parts::crossBattle::Troop;

/// A troop of the developed start, stationed at its camp with the city's last idle hero.
void seedCrossTroop(Player& player);
/// Runs every troop of the player whose leg is over to its next leg, as often as it takes to reach `now`.
void settleCrossTroops(Realm& realm, Player& player);
CrossTroop& crossTroopOf(Player& player, int troopId);
/// Null when the player has no such troop.
CrossTroop* findCrossTroop(Player& player, int troopId);
/// The hero leads one of the player's cross-server troops.
bool isOnCrossServer(const Player& player, std::int64_t hid);

/// A new troop of the hero and soldiers of `city`, on its way to the player's camp.
CrossTroop& stationCrossTroop(Player& player, City& city, std::int64_t hid, const Counts& soldiers);
void addCrossSoldiers(City& city, CrossTroop& troop, const Counts& soldiers);
/// Orders a stationed troop onward: to a tile, to plunder a camp, or to take a strong point's slot. The order is
/// carried out at once, as the troop picker shows no time on the way; a troop that held a slot gives it up.
void moveCrossTroop(Realm& realm, Player& player, CrossTroop& troop, int targetCid);
void plunderCrossCamp(Realm& realm, Player& player, CrossTroop& troop, int targetCid);
void invadeCrossSlot(Realm& realm, Player& player, CrossTroop& troop, int targetCid, int slot);
/// Sends the troop back to the camp.
void callCrossTroopBack(Realm& realm, Player& player, CrossTroop& troop);
/// In a battle that the player commands round by round: its checks are answered until the battle ends.
bool isCrossTroopCommanded(const CrossTroop& troop);
/// Marching or going back to its camp, so that a speed-up helps it.
bool isCrossTroopMarching(const CrossTroop& troop);
/// Takes `percent` off the time left of the troop's march; answers the troop as the client's store reads it.
Json::Value hastenCrossTroop(Player& player, CrossTroop& troop, int percent);
/// Takes the troop off the cross-server map: its soldiers are home again and its hero free.
void bringCrossTroopHome(Realm& realm, Player& player, int troopId);

/// The player's troops, brought up to now, as the standing's reply lists them.
Json::Value describeMyCrossTroops(Realm& realm, Player& player);
/// The troop as the client's store and rows read it, as its detail reads it, and as the recall reads it.
Json::Value describeCrossTroop(const Player& player, const CrossTroop& troop);
Json::Value describeMyCrossTroop(const Player& player, const CrossTroop& troop);
Json::Value describeCrossTroopGoingHome(const Player& player, const CrossTroop& troop);
/// "count,kind,number,kind,number..."
std::string soldierText(const Counts& soldiers);

/// The slots of a strong point, each held by a bot of another server, by one of the realm's players or by nobody.
Json::Value describeStrongPointSlots(Realm& realm, int cid);
/// The card of a player by cross-server id (uid * 1000 + server id mod 1000); null when nobody has it.
Json::Value describeCrossUser(Realm& realm, int crossUserId);

}  // namespace sandbox
