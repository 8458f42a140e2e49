/// The marches of other lords against the player and the wars, as the player is told of them.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

/// A hostile march is still listed this long after it arrived.
inline constexpr Time kHostileLingers = 10 * 60;

/// What the watchtower tells of the march: the less the higher `viewLevel` is not, the rest left empty or 0.
Json::Value describeHostile(const parts::troops::Hostile& march);
/// The marches still under way or just arrived.
Json::Value describeHostiles(const Player& player);
/// The push that raises the alarm for it.
Json::Value hostilePush(const parts::troops::Hostile& march);
/// A war in the record that both sides get, "my" being the side that declared it.
Json::Value describeWar(const Player& player, const parts::troops::War& war);

}  // namespace sandbox
