/// The two states in which a player can begin.
#pragma once

#include <string>

#include "sandbox/game/Player.h"

namespace sandbox {

/// Gives a player without a role a town hall and a first purse. The city lies off the map until the tutorial ends.
void foundCity(Player& player, const std::string& name);
/// Gives a player without a role a name and a developed city, with every kind of queue running.
void foundDevelopedCity(Player& player);

/// The tile that is kept for this player's city.
int homeTile(const Player& player);

}  // namespace sandbox
