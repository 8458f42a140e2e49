#pragma once

#include <string>

#include "data/Kinds.h"

/// From this level on a building has its second, grander picture.
inline constexpr int kGrandBuildingLevel = 5;

/// The sheet frame that shows a building at a level. An unknown kind is shown as a house.
std::string buildingFrameName(BuildingKind kind, int level);
