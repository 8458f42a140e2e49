#pragma once

#include <string_view>

#include "ui/guide/GuideScript.h"

/// The task that asks for a second level of the government.
inline constexpr int kGovernmentTask = 27;

/// Whether no building stands on a slot of the current city.
bool isSlotFree(CityRegion region, int yx);

/// Whether a step of the newcomer's script still makes sense: the player may have done it already, or made it
/// impossible. `yx` is the slot that the step is about.
bool isNewcomerStepValid(int step, int yx);

/// Whether the signal that a sub-step waits for may still come. The end of a building's work can come only while a
/// building of its kind is at work, which it may no longer be when the game comes back after a while; every other
/// signal answers a touch, and can.
bool canSignalStillCome(std::string_view signal);
