/// The two states in which a player can begin.
#pragma once

#include <string>

#include "sandbox/game/Player.h"

namespace sandbox {

struct Realm;

/// Gives a player without a role a town hall and a first purse. The city lies off the map until the tutorial ends.
void foundCity(Player& player, const std::string& name);
/// Gives a player without a role a name and a developed city on that tile, with every kind of queue running. The
/// marches, guests, enemies and battles that it begins with are those of the realm's own lords, in their own cities.
void foundDevelopedCity(Realm& realm, Player& player, int tile);

/// Gives a developed player a second, smaller city beside the first, with soldiers and resources of its own.
City& foundOutpost(Realm& realm, Player& player);

/// Where this player's city would be, if the tile is free.
int homeTile(const Player& player);

}  // namespace sandbox
