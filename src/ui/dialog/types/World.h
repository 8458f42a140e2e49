#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the world map's dialogs. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind TileInfoDialog{-28};
inline constexpr DialogKind FavoriteEditDialog{-31};
inline constexpr DialogKind FavoriteDialog{-40};
inline constexpr DialogKind WorldSearchDialog{-63};
inline constexpr DialogKind WorldMapDialog{-171};
inline constexpr DialogKind ChooseFavoriteCityDialog{-179};
inline constexpr DialogKind MonsterInfoDialog{-264};
inline constexpr DialogKind ManageUserPhDialog{-265};
inline constexpr DialogKind FindMonsterDialog{-294};

}  // namespace DialogType
