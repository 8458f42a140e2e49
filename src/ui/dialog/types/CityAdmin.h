/*
 * Gives the dialogs for running the player's cities their numbers and names. The entries are
 * sorted by falling number with wide gaps, and sibling headers use numbers inside those gaps: -33
 * is here and -34 is in Shop.h. Before a new kind takes a number that looks free, the siblings
 * have to be searched too. A number does not always stand for one name, neither within this list
 * nor across the headers.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of running the player's cities: resources, boosts, government, several cities and their commands. Kinds
/// that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind CityInfoDialog{-32, "CityInfoDialog"};
inline constexpr DialogKind ResourceBoostDialog{-33, "ResourceBoostDialog"};
inline constexpr DialogKind SwitchCityDialog{-61, "SwitchCityDialog"};
inline constexpr DialogKind AssignChooseCityDialog{-62, "AssignChooseCityDialog"};
inline constexpr DialogKind NewResourceBuffDetailDialog{-87, "NewResourceBuffDetailDialog"};
inline constexpr DialogKind LevyResourceDialog{-112, "LevyResourceDialog"};
inline constexpr DialogKind PacifyDialog{-113, "PacifyDialog"};
inline constexpr DialogKind BufferDialog{-152, "BufferDialog"};
// This kind and the next both carry -158, so code that holds just the number cannot tell which of
// the two is meant; the name can.
inline constexpr DialogKind ChangeCityNameDialog{-158, "ChangeCityNameDialog"};
inline constexpr DialogKind ChangeCityNameUseGoodDialog{-158, "ChangeCityNameUseGoodDialog"};
inline constexpr DialogKind CurrentStudyItemDialog{-180, "CurrentStudyItemDialog"};
inline constexpr DialogKind IncreaseMoraleDialog{-183, "IncreaseMoraleDialog"};
// HeroDetailDialog in Heroes.h has -201 as well, so the number alone does not identify this kind.
inline constexpr DialogKind CitySummaryInfoDialog{-201, "CitySummaryInfoDialog"};
inline constexpr DialogKind CommandIntroductionDialog{-209, "CommandIntroductionDialog"};
inline constexpr DialogKind SwitchCityWarningDialog{-210, "SwitchCityWarningDialog"};
inline constexpr DialogKind CityCommandDialog{-239, "CityCommandDialog"};
inline constexpr DialogKind CommandCityListDialog{-240, "CommandCityListDialog"};
inline constexpr DialogKind CommandCountInfoDialog{-241, "CommandCountInfoDialog"};
inline constexpr DialogKind MakeCommandSureDialog{-242, "MakeCommandSureDialog"};
inline constexpr DialogKind FoodUseDetailDialog{-306, "FoodUseDetailDialog"};
inline constexpr DialogKind FoodUseChangeTaskIconDialog{-307, "FoodUseChangeTaskIconDialog"};

}  // namespace DialogType
