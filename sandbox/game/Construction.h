/// The rules of raising and removing buildings, and how buildings are described.
#pragma once

#include <vector>

#include "sandbox/game/Player.h"

namespace sandbox {

inline constexpr int kOwnBuildingQueues = 2;

/// The highest level of that kind in the city.
int levelOf(const City& city, Bid bid);
Building& buildingAt(City& city, int xy);
Building& buildingOf(City& city, Bid bid);
int buildingQueues(const Player& player);
void requireFreeBuildingQueue(const Player& player);

/// The building that may go up one level at this place: the one that stands there, or a new one of level 0. Refuses
/// when the place, the kind or the conditions forbid it.
Building& siteForUpgrade(Player& player, int xy, Bid bid);
void raiseLevel(Player& player, Building& building);
/// Takes a builder, or refuses when none is free.
void startWork(Player& player, Building& building, Building::State state, int seconds);
/// Starts the next level of the building at this place, or of a new one, paying for it.
Building& startUpgrade(Player& player, int xy, Bid bid);
/// Removes the building, with the orders that it was carrying out.
void removeBuilding(City& city, int id);
/// Applies the upgrade or demolition whose time is up.
void finishWork(Player& player, Building& building);

Json::Value describe(const City& city, const Building& building);
Json::Value describeCondition(const City& city, const Requirement& requirement);
/// A level of a kind, with what it costs and needs.
Json::Value describeLevel(const City& city, const BuildingKind& kind, int level);
/// Whether the city has the one building that it may have of this kind.
bool hasOnlyOne(const City& city, const BuildingKind& kind);
bool meetsConditions(const City& city, const BuildingKind& kind, int level);

}  // namespace sandbox
