#pragma once

#include <map>
#include <string>
#include <string_view>

/// What the call for the alliance's help decides, as plain functions.
namespace reinforce {

/// The codes of the amounts asked for: gold is 5 here, not 0.
enum class Need { Food = 1, Wood = 2, Stone = 3, Iron = 4, Gold = 5 };
/// In the order of the sliders.
inline constexpr Need kNeeds[] = {Need::Gold, Need::Food, Need::Wood, Need::Stone, Need::Iron};

/// The most of each resource that a city whose government has that level may ask for; 0 for none.
int mostOf(int governmentLevel);
/// "5,1,food,2,wood,3,stone,4,iron,5,gold": every code, zeros included, keys ascending.
std::string needText(const std::map<int, int>& amounts);
/// Whether no amount of a need text is above 0; true for the empty text.
bool isResourceStrAllZero(std::string_view text);
/// A destination: the city's name, or the word for a city, then its place.
std::string destinationName(int cid, const std::string& name);

}  // namespace reinforce
