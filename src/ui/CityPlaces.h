#pragma once

#include <string>

/// What the lists of a player's cities share: the picture of a city, and the way to a tile of the world.
namespace cityPlaces {

/// The picture of a city on the world's tiles, by its type, its government's level and its owner; empty for a player's
/// city beyond the highest level.
std::string cityIcon(int type, int governmentLevel, int uid);
/// Closes the windows, shows the world map and centres it on the tile: y * 1000 + x.
void jumpToTile(int tileId);

}  // namespace cityPlaces
