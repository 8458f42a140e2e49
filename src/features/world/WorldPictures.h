#pragma once

/// The pictures of the world map's tiles, which the map, the tile dialogs and the favourites all show: frames of the
/// sheet "Images/world_tilemap.plist".

#include <string>

#include "data/kinds/World.h"

namespace world_pictures {

inline constexpr const char* kTileSheet = "Images/world_tilemap.plist";

/// The barbarians' cities belong to this owner; owners up to `kLastSystemUid` are not players.
inline constexpr int kBarbarianUid = 894;
inline constexpr int kLastSystemUid = 896;

/// The ground of a tile by its kind and level; levels come in three steps.
std::string tileImageName(TileKind kind, int level);
/// A city's picture on its main tile, by its owner, its type and its level.
std::string cityImageName(int uid, CityType cityType, int cityLevel);
/// Provinces and capitals stand on four tiles.
bool isBigCity(CityType cityType);

}  // namespace world_pictures
