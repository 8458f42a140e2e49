/// A player's cities: the current one in `Player::city`, the others beside it, and how many he may hold.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sandbox/game/Player.h"

namespace sandbox {

struct Realm;

/// One city, and one more for each rank of nobility.
int cityLimit(const Player& player);
/// The current city first.
std::vector<City*> citiesOf(Player& player);
std::vector<const City*> citiesOf(const Player& player);
/// The player's city with this id or this former id; null when he holds none such.
City* ownCity(Player& player, int cid);
/// Makes the city with this id, or this former id, the current one. Refuses when the player holds no such city.
City& makeCurrent(Player& player, int cid);
/// Runs `work` with each city in turn as the current one, and the current one last, when it is told true.
void forEachCityInTurn(Player& player, const std::function<void(bool isCurrent)>& work);
/// A city with a town hall, its first stock and its people.
City newCity(Player& player, int cid, const std::string& name);
/// Founds another city, with a town hall, on a free tile. Refuses beyond the limit. The current city stays.
City& foundCityAt(Realm& realm, Player& player, int tile, const std::string& name);

}  // namespace sandbox
