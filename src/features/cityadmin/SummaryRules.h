#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/City.h"

/// What the city summary makes of the city's people and of its heroes.
namespace summaryRules {

/// A figure against the level that it tends to: rising while below it, falling while above.
enum class Trend { Rising, Falling, Steady };
Trend trendOf(int value, int stable);

/// The people whom no building employs; below 0 when too few live in the city.
int freePeople(const MemCityResource& city);
/// The warning that matters most, or empty.
std::string warningKey(const MemCityResource& city);

enum class Slot { Hero, Open, Locked };
inline constexpr int kHeroSlots = 10;
/// Heroes fill the first slots; the recruit hall's level opens the others up to it.
std::vector<Slot> heroSlots(int heroes, int recruitHallLevel);

enum class CitySummaryInfoPanelIndex { City = 0, Heroes = 1, Army = 2 };
/// The page that a swipe from one x to another leads to: the next when the finger moved left, the one before when it
/// moved right, none for a short move or beyond the ends.
std::optional<CitySummaryInfoPanelIndex> swipedTo(CitySummaryInfoPanelIndex current, float startX, float endX);

/// The height of a group of soldier cells, four to a row.
float groupHeight(int cells);

}  // namespace summaryRules
