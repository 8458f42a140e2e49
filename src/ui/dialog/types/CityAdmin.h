#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of running the player's cities: resources, boosts, government, several cities and their commands. Kinds
/// that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind CityInfoDialog{-32};
inline constexpr DialogKind ResourceBoostDialog{-33};
inline constexpr DialogKind SwitchCityDialog{-61};
inline constexpr DialogKind AssignChooseCityDialog{-62};
inline constexpr DialogKind NewResourceBuffDetailDialog{-87};
inline constexpr DialogKind LevyResourceDialog{-112};
inline constexpr DialogKind PacifyDialog{-113};
inline constexpr DialogKind BufferDialog{-152};
inline constexpr DialogKind ChangeCityNameDialog{-158};
inline constexpr DialogKind ChangeCityNameUseGoodDialog{-158};
inline constexpr DialogKind CurrentStudyItemDialog{-180};
inline constexpr DialogKind IncreaseMoraleDialog{-183};
inline constexpr DialogKind CitySummaryInfoDialog{-201};
inline constexpr DialogKind CommandIntroductionDialog{-209};
inline constexpr DialogKind SwitchCityWarningDialog{-210};
inline constexpr DialogKind CityCommandDialog{-239};
inline constexpr DialogKind CommandCityListDialog{-240};
inline constexpr DialogKind CommandCountInfoDialog{-241};
inline constexpr DialogKind MakeCommandSureDialog{-242};
inline constexpr DialogKind FoodUseDetailDialog{-306};
inline constexpr DialogKind FoodUseChangeTaskIconDialog{-307};

}  // namespace DialogType
