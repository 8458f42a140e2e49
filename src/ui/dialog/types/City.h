/*
 * Fixes the number and the name under which the city scene's dialogs are known, as compile-time
 * constants. For the building windows the number is derived from the building kind, so it cannot
 * be picked freely; the other kinds just need a number of their own. The sibling headers add to
 * the same DialogType namespace, so a source file that includes several of them needs every
 * constant name to be unique across them.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the city scene's dialogs: the building windows, construction, demolition and the ground switch. The
/// window of building kind k has the number -(k + 1)..
namespace DialogType {

inline constexpr DialogKind BuildingFunctionDialog{-1, "BuildingFunctionDialog"};
// Building kind 6 gives -(6 + 1) = -7. The string has the same spelling as the constant, and a
// lookup by name has to use exactly that spelling.
inline constexpr DialogKind GovermentDialog{-7, "GovermentDialog"};
inline constexpr DialogKind CollegeDialog{-8, "CollegeDialog"};
inline constexpr DialogKind SchoolFieldDialog{-9, "SchoolFieldDialog"};
inline constexpr DialogKind BarrackDialog{-10, "BarrackDialog"};
inline constexpr DialogKind HotelDialog{-11, "HotelDialog"};
inline constexpr DialogKind RecruitHallDialog{-12, "RecruitHallDialog"};
inline constexpr DialogKind EmbassyDialog{-13, "EmbassyDialog"};
inline constexpr DialogKind MarketDialog{-14, "MarketDialog"};
inline constexpr DialogKind BlackSmithDialog{-15, "BlackSmithDialog"};
inline constexpr DialogKind WorkShopDialog{-16, "WorkShopDialog"};
inline constexpr DialogKind StableDialog{-17, "StableDialog"};
inline constexpr DialogKind WarehouseDialog{-18, "WarehouseDialog"};
// Building kind 20 gives -21. By the same rule -19 and -20 belong to kinds 18 and 19, so they are
// not free for other dialogs.
inline constexpr DialogKind WallDialog{-21, "WallDialog"};
// A building kind 25 would work out to this same number, -26.
inline constexpr DialogKind ConstructDialog{-26, "ConstructDialog"};
inline constexpr DialogKind ConstructDetailDialog{-45, "ConstructDetailDialog"};
inline constexpr DialogKind CitySceneSwitchDialog{-69, "CitySceneSwitchDialog"};
inline constexpr DialogKind CurrentCityLostDialog{-81, "CurrentCityLostDialog"};
inline constexpr DialogKind LastCityLostDialog{-82, "LastCityLostDialog"};
inline constexpr DialogKind BuildingBoostDialog{-156, "BuildingBoostDialog"};
inline constexpr DialogKind DestroyDialog{-157, "DestroyDialog"};
inline constexpr DialogKind LevelDetailDialog{-175, "LevelDetailDialog"};
inline constexpr DialogKind EmptyCityIntroductionDialog{-207, "EmptyCityIntroductionDialog"};

}  // namespace DialogType
