/// Stamina for hunting: it comes back a point at a time, and each attack on a monster or the boss takes some.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

inline constexpr int kFullStamina = 100;
/// What one attack on a monster or on the boss takes.
inline constexpr int kStaminaPerHunt = 10;

/// Brings the stamina up to `now`: a point for each pace that has passed since the next point was due.
void recoverStamina(parts::world::OfPlayer& world, Time now);
/// Takes the stamina of an attack; refuses when too little is left.
void spendHuntStamina(Player& player, Time now);

}  // namespace sandbox
