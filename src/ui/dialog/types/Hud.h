#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the main screen's bars and of the queue panel. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind ProgressBoostDialog{-39};
inline constexpr DialogKind ScrollNewsDialog{-56};
inline constexpr DialogKind MoreBuildingQueueDialog{-114};
inline constexpr DialogKind StudyBoostDialog{-121};
inline constexpr DialogKind MarketAccelerateDialog{-162};
inline constexpr DialogKind ResourceWarningDialog{-202};
inline constexpr DialogKind FoodWarningDialog{-203};
inline constexpr DialogKind MainCityTopHelpDialog{-235};
inline constexpr DialogKind CityTopBarPromoteDialog{-243};
inline constexpr DialogKind MainBottomBarDialog{-244};

}  // namespace DialogType
