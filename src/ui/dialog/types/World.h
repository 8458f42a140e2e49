/*
 * Numbers and names the dialogs of the world map. The numbers are unique within this list, but one
 * is used again by a sibling header.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the world map's dialogs..
namespace DialogType {

inline constexpr DialogKind TileInfoDialog{-28, "TileInfoDialog"};
// MainInfoDialog in Player.h has -31 too, so the number alone does not identify this kind.
inline constexpr DialogKind FavoriteEditDialog{-31, "FavoriteEditDialog"};
inline constexpr DialogKind FavoriteDialog{-40, "FavoriteDialog"};
inline constexpr DialogKind WorldSearchDialog{-63, "WorldSearchDialog"};
inline constexpr DialogKind WorldMapDialog{-171, "WorldMapDialog"};
inline constexpr DialogKind ChooseFavoriteCityDialog{-179, "ChooseFavoriteCityDialog"};
inline constexpr DialogKind MonsterInfoDialog{-264, "MonsterInfoDialog"};
inline constexpr DialogKind ManageUserPhDialog{-265, "ManageUserPhDialog"};
inline constexpr DialogKind FindMonsterDialog{-294, "FindMonsterDialog"};

}  // namespace DialogType
