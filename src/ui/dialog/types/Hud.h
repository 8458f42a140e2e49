/*
 * Numbers and names the dialogs that belong to the main screen's bars and the queue panel. The
 * numbers are scattered and unique within the list. Boost and warning kinds for the queues and
 * resources are found here, whereas ResourceBoostDialog is in CityAdmin.h and BuildingBoostDialog
 * in City.h.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the main screen's bars and of the queue panel..
namespace DialogType {

inline constexpr DialogKind ProgressBoostDialog{-39, "ProgressBoostDialog"};
inline constexpr DialogKind ScrollNewsDialog{-56, "ScrollNewsDialog"};
inline constexpr DialogKind MoreBuildingQueueDialog{-114, "MoreBuildingQueueDialog"};
inline constexpr DialogKind StudyBoostDialog{-121, "StudyBoostDialog"};
inline constexpr DialogKind MarketAccelerateDialog{-162, "MarketAccelerateDialog"};
inline constexpr DialogKind ResourceWarningDialog{-202, "ResourceWarningDialog"};
inline constexpr DialogKind FoodWarningDialog{-203, "FoodWarningDialog"};
inline constexpr DialogKind MainCityTopHelpDialog{-235, "MainCityTopHelpDialog"};
inline constexpr DialogKind CityTopBarPromoteDialog{-243, "CityTopBarPromoteDialog"};

}  // namespace DialogType
