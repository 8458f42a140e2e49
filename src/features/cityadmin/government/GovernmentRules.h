#pragma once

#include <cstdint>
#include <string_view>

#include "data/kinds/World.h"

/// The sums of the government window: the gold that a tax brings, the cool-downs of levies and pacifying, and the
/// bars of a field's gathering.
namespace governmentRules {

inline constexpr int kHighestTax = 100;
/// Between two levies, whatever the city.
inline constexpr int kLevyCooldownSeconds = 15 * 60;
/// A day's gathering fills the bar.
inline constexpr int kGatherDaySeconds = 24 * 60 * 60;

/// The gold that this tax brings from these people at this gold rate: a tax share of the people, then the rate's share
/// of that, both rounded toward zero.
int taxGold(int goldRate, int tax, int people);
/// A typed tax: its leading number, held within 0 and 100; 0 when there is none.
int typedTax(std::string_view typed);

/// How long the people wait after a pacifying: longer after relief or prayer in a shire or a province.
int pacifyCooldownMinutes(int lastAction, CityType cityType);
/// The seconds still to wait of a cool-down that began at `last`, from the exact time `now` (server seconds with
/// their fraction); 0 once it has passed.
float cooldownLeft(double now, std::int64_t last, int lengthSeconds);
/// The part of a cool-down that has passed, in percent, never below 1.
float cooldownPercent(float secondsLeft, int lengthSeconds);

/// The gathering bar of a row as it is filled: the part of a day gone by, 5 when that is 4 or less.
float gatherPercentOnFill(std::int64_t elapsed);
/// The same at each tick: 1 when that is 0; nothing to change (a negative number) beyond a day.
float gatherPercentOnTick(std::int64_t elapsed);

}  // namespace governmentRules
