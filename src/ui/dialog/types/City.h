#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the city scene's dialogs: the building windows, construction, demolition and the ground switch. The
/// window of building kind k has the number -(k + 1). Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind BuildingFunctionDialog{-1};
inline constexpr DialogKind GovermentDialog{-7};
inline constexpr DialogKind CollegeDialog{-8};
inline constexpr DialogKind SchoolFieldDialog{-9};
inline constexpr DialogKind BarrackDialog{-10};
inline constexpr DialogKind HotelDialog{-11};
inline constexpr DialogKind RecruitHallDialog{-12};
inline constexpr DialogKind EmbassyDialog{-13};
inline constexpr DialogKind MarketDialog{-14};
inline constexpr DialogKind BlackSmithDialog{-15};
inline constexpr DialogKind WorkShopDialog{-16};
inline constexpr DialogKind StableDialog{-17};
inline constexpr DialogKind WarehouseDialog{-18};
inline constexpr DialogKind WallDialog{-21};
inline constexpr DialogKind ConstructDialog{-26};
inline constexpr DialogKind ConstructDetailDialog{-45};
inline constexpr DialogKind CitySceneSwitchDialog{-69};
inline constexpr DialogKind CurrentCityLostDialog{-81};
inline constexpr DialogKind LastCityLostDialog{-82};
inline constexpr DialogKind BuildingBoostDialog{-156};
inline constexpr DialogKind DestroyDialog{-157};
inline constexpr DialogKind LevelDetailDialog{-175};
inline constexpr DialogKind EmptyCityIntroductionDialog{-207};

}  // namespace DialogType
