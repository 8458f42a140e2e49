#pragma once

/// The rules of the player's saved places, the search by coordinates and the overview of the whole world, as values.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/World.h"
#include "engine/base/Geometry.h"

namespace place_rules {

/// What the search's inputs hold to: the map's first and last coordinate.
std::string restrainCoordinate(std::string_view text);

/// The tabs of the favourites: all, then one for each label.
enum class FavoriteTabIndex { All = 0, Favorite = 1, Friend = 2, Enemy = 3 };
inline constexpr int kLabels = 3;

/// The rows of a tab: own cities (only on the first tab, the current city left out), then the favourites.
struct FavoriteRows {
    std::vector<MemMyCityFavour> cities;
    std::vector<MemWildFavour> favourites;
};
FavoriteRows rowsOfTab(FavoriteTabIndex tab, const std::vector<MemMyCityFavour>& cities,
                       const std::vector<MemWildFavour>& favourites, int currentCityId);
/// The label as the server writes it.
std::string labelText(int label);
/// The label's tab in the edit dialog, from 0; an unknown label is the first.
int labelTab(int label);

/// The picture of a saved place: the ground of a tile, or the city by its owner, type and level.
std::string favoritePicture(const MemWildFavour& favourite);
/// A player's city shows its name and place only; other places also their level.
bool showsLevel(const MemWildFavour& favourite);

// ---- The overview

/// Where a tile lies on a picture of the whole world, `size` big, from its bottom left.
engine::Vec2 pictureOfTile(int tileId, engine::Size size);
/// The world position (x, y as fractions) of a point on the picture.
engine::Vec2 worldOfPicture(engine::Vec2 point, engine::Size size);
/// The picture's offset in its panel, held so that the picture always covers the panel.
engine::Vec2 clampOffset(engine::Vec2 offset, engine::Size panel, engine::Size scaledPicture);
/// A second tap soon and near enough to the first.
bool isDoubleTap(double sinceLastMs, engine::Vec2 last, engine::Vec2 now);
/// A touch that travelled this far was a pan.
bool isPan(engine::Vec2 began, engine::Vec2 ended);
/// The tile that a tap on the world picture names; a position off the map is held to its edge.
int tileOfWorld(engine::Vec2 world);

/// The six layers of the overview, in the order of their switches and of their setting.
inline constexpr int kLayers = 6;
/// The switches as stored; nothing unless there are exactly six.
std::vector<bool> layersOfSetting(std::string_view setting);
std::string settingOfLayers(const std::vector<bool>& layers);

// ---- The provinces

/// The overlay of the provinces covers the picture of the world with 1000 by 1000 points, two to a tile.
inline constexpr float kOverlaySide = 1000;
/// The provinces that have a picture, by id: the tile at the middle of each region of 50 by 50 tiles, less the sea.
const std::vector<int>& provincesWithArt();
/// Where a province's picture stands on the overlay: its region's middle.
engine::Vec2 provincePosition(int id);
bool hasProvinceArt(int id);

}  // namespace place_rules
