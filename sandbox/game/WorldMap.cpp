/*
 * Derives the map's terrain from the realm's seed and finds land for cities. Terrain is computed
 * on each call, so the hash and the table of shares together fix the map, and changing either
 * redraws it for existing realms. A tile's freedom also depends on cities, recorded changes and
 * the boss's square.
 */
#include "sandbox/game/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {
namespace {

/// Out of 100, the tiles of each kind; the rest is open ground.
constexpr struct {
    Terrain terrain;
    std::uint32_t share;
} kTerrainShares[] = {{Terrain::Forest, 14}, {Terrain::Hills, 8}, {Terrain::Lake, 5}, {Terrain::Mountains, 6}};

std::uint32_t mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(value ^ (value >> 31));
}

bool bearsCity(Terrain terrain) {
    return terrain != Terrain::Lake && terrain != Terrain::Mountains;
}

}  // namespace

bool isOnMap(int tile) {
    const int x = tile % kTileRow;
    const int y = tile / kTileRow;
    return x >= 1 && x <= kMapSize && y >= 1 && y <= kMapSize;
}

double distance(int fromTile, int toTile) {
    return std::hypot(fromTile % kTileRow - toTile % kTileRow, fromTile / kTileRow - toTile / kTileRow);
}

Terrain terrainOf(const Realm& realm, int tile) {
    // The seed fills the upper half and the tile the lower; the cast keeps a negative tile from
    // spilling into the seed's bits.
    std::uint32_t roll = mix((std::uint64_t{realm.parts.world.seed} << 32) | static_cast<std::uint32_t>(tile)) % 100;
    for (const auto& [terrain, share] : kTerrainShares) {
        if (roll < share) return terrain;
        // Each share is taken off in turn: a roll of 25 becomes 11 after forest and 3 after hills,
        // which is under 5, so a lake.
        roll -= share;
    }
    return Terrain::Open;
}

bool isFree(const Realm& realm, int tile) {
    return isOnMap(tile) && bearsCity(terrainOf(realm, tile)) && !realm.parts.world.changed.contains(tile) &&
           !realm.holdsCity(tile) && !npcCityOver(tile) && !isInBossRegion(tile);
}

int freeTileNear(const Realm& realm, int tile) {
    const int x = std::clamp(tile % kTileRow, 1, kMapSize);
    const int y = std::clamp(tile / kTileRow, 1, kMapSize);
    // Searches square rings outwards, so nearness is the larger of the two axis offsets, not
    // distance(). A reach of 499 spans the map even from a corner.
    for (int reach = 0; reach < kMapSize; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // Past an edge, x lands on 0 or above 500 in some row, which isFree rejects as off
                // the map.
                const int candidate = tileAt(x + dx, y + dy);
                if (std::max(std::abs(dx), std::abs(dy)) == reach && isFree(realm, candidate)) return candidate;
            }
        }
    }
    throw Refusal(Code::NotAllowed, "There is no free land left in the world.");
}

}  // namespace sandbox
