/// The room on the wall, and what the wall's window lists.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

/// What neither defences nor the orders for them take.
int freeWallRoom(const City& city);
/// The members "defences", "queues", "wallArea" and, when the city has one, "chiefHero".
Json::Value describeWall(const Player& player);

}  // namespace sandbox
