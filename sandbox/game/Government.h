/// Governing a city: its levies and its pacifying, each with a cool-down, and the wild fields that it holds.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

/// Between two levies of a city, and between two pacifyings.
inline constexpr Time kLevyCooldown = 15 * 60;
inline constexpr Time kPacifyCooldown = 15 * 60;

/// The ways of pacifying the people, by the number that the client sends.
enum class Pacify { Relief = 0, Prayer = 1, Offering = 2, Muster = 3 };

/// What a levy of each resource brings, and the morale that any levy costs, in the current city: the "levyInfo".
Json::Value describeLevy(const Player& player);
/// What each way of pacifying costs and brings in the current city: the "pacifyInfo".
Json::Value describePacify(const Player& player);

/// Raises one resource at the cost of morale. Refuses while the cool-down runs, or when morale is too low.
void levy(Player& player, int resourceType);
/// Spends resources for morale, or for people. Refuses while the cool-down runs, or when the city lacks the cost.
void pacify(Player& player, Pacify way);

/// The grid id of a tile (y * 1000 + x): its block of ten by ten tiles, then its place within the block.
int gridIdOf(int tile);

/// The "fields" of the current city, and giving one up; the refusal names a field that the city does not hold.
Json::Value describeFields(const Player& player);
bool holdsField(Player& player, int wid);
Json::Value discardField(Player& player, int wid);

}  // namespace sandbox
