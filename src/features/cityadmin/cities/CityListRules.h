#pragma once

#include <string>
#include <vector>

#include "data/records/City.h"

/// The list of the player's cities: his cities, then a slot for each further city that his rank allows, and the
/// locked slot at the end.
namespace cityListRules {

/// The ids that mark a list entry that is not a city.
inline constexpr int kEmptySlot = -1;
inline constexpr int kLockedSlot = -100;
/// No rank allows more cities than this, whatever the server says.
inline constexpr int kMostCities = 30;

/// How an entry of the list is shown.
enum class SwitchCityType { Own = 1, Empty = 2, Locked = 3 };

SwitchCityType typeOf(const MemCityShortInfo& entry);
/// The cities in their order, empty slots up to the limit, and the locked slot.
std::vector<MemCityShortInfo> cityEntries(const std::vector<MemCityShortInfo>& cities, int cityLimit);
/// After a city is given up: its entry goes, and the list ends with one more empty slot and the locked slot. A city
/// that is not listed changes nothing.
void removeCity(std::vector<MemCityShortInfo>& entries, int cid);
/// "3/5": the cities listed and the limit.
std::string countText(const std::vector<MemCityShortInfo>& entries, int cityLimit);

/// "(x, y)" of a city's tile, or "(???, ?]" for an id that names no tile.
std::string positionText(int cid);
/// The name, or the word for a city when it has none, and its place: for the current city's header.
std::string nameWithPosition(const std::string& name, int cid);

}  // namespace cityListRules
