/// The tiles of the world map: what the realm's seed makes of each, and which are free for a city.
#pragma once

#include <cstdint>

#include "sandbox/game/Realm.h"

namespace sandbox {

inline constexpr int kMapSize = 500;
/// A tile is y * kTileRow + x, with both from 1 to kMapSize. Cities have the ids of their tiles.
inline constexpr int kTileRow = 1000;
/// The number that every new realm's world grows from, so that it is the same on every machine.
inline constexpr std::uint32_t kWorldSeed = 20'140'611;

enum class Terrain { Open, Forest, Hills, Lake, Mountains };

constexpr int tileAt(int x, int y) {
    return y * kTileRow + x;
}
/// The capital's tile, which the national war is fought over.
inline constexpr int kCapitalTile = tileAt(230, 225);
bool isOnMap(int tile);
/// In tiles, as the crow flies.
double distance(int fromTile, int toTile);
/// What the seed made of the tile.
Terrain terrainOf(const Realm& realm, int tile);
/// On the map, on ground that bears a city, with no city and no change on it.
bool isFree(const Realm& realm, int tile);
/// The free tile nearest to `tile`. Refuses when the map is full.
int freeTileNear(const Realm& realm, int tile);

}  // namespace sandbox
