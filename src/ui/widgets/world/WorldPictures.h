#pragma once

/// The pictures of the world map's tiles, which the map, the tile dialogs and the favourites all show: frames of the
/// sheet "Images/world_tilemap.plist".

#include <string>

namespace world_pictures {

inline constexpr const char* kTileSheet = "Images/world_tilemap.plist";

/// The kinds of a tile, as the map's blocks send them.
enum class TileKind {
    City = 0,
    Ground = 1,
    Hill = 2,
    Forest = 3,
    Grass = 4,
    IronPeak = 5,
    Lake = 6,
    Swamp = 7,
    Boss = 99
};
/// The kinds of a city on the map.
enum class CityType { Player = 0, County = 1, Shire = 2, Province = 3, Capital = 4 };

/// The barbarians' cities belong to this owner; owners up to `kLastSystemUid` are not players.
inline constexpr int kBarbarianUid = 894;
inline constexpr int kLastSystemUid = 896;

/// The ground of a tile by its kind and level; levels come in three steps.
std::string tileImageName(int kind, int level);
/// A city's picture on its main tile, by its owner, its type and its level.
std::string cityImageName(int uid, int cityType, int cityLevel);
/// Provinces and capitals stand on four tiles.
bool isBigCity(int cityType);

}  // namespace world_pictures
