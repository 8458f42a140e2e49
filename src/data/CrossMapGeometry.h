#pragma once

#include <cmath>

#include "data/TilePosition.h"
#include "util/Saturate.h"

/// The cross-server map: 60 by 60 tiles in the world map's isometric layout and numbering (tile, grid and block ids
/// as `TilePosition` has them), with its centre at the ground's origin, and the ids of players across servers.
namespace cross_map {

inline constexpr int kSize = 60;
inline constexpr int kLastBlock = kSize / TilePosition::kBlockSize;
inline constexpr float kHalfWidth = tile_geometry::kHalfWidth;
inline constexpr float kHalfHeight = tile_geometry::kHalfHeight;
/// Half the extent of the whole map, the ground's content size.
inline constexpr float kGroundHalfWidth = kHalfWidth * kSize;
inline constexpr float kGroundHalfHeight = kHalfHeight * kSize;
/// The tile that sits at the ground's origin, half a tile below its top corner.
inline constexpr float kCentre = (kSize + 1) / 2.0f;

constexpr bool isOnMap(TilePosition tile) {
    return tile.x >= 1 && tile.x <= kSize && tile.y >= 1 && tile.y <= kSize;
}

/// The centre of a tile's diamond on the ground.
constexpr engine::Vec2 pointOf(TilePosition tile) {
    return {kHalfWidth * static_cast<float>(tile.x - tile.y),
            kHalfHeight * (2 * kCentre - static_cast<float>(tile.x + tile.y))};
}
constexpr engine::Vec2 pointOfTileId(int tileId) {
    return pointOf(TilePosition::fromTileId(tileId));
}

/// The tile under a point of the ground; a point beyond the map gives coordinates beyond 1..60.
inline TilePosition tileAt(engine::Vec2 point) {
    const float u = point.x / kHalfWidth;
    const float v = point.y / kHalfHeight;
    constexpr float kBefore = kSize / 2.0f + 1;
    return {static_cast<int>(std::trunc(kBefore + (u - v) / 2)), static_cast<int>(std::trunc(kBefore - (u + v) / 2))};
}

/// The markers along the map's border: its outer edge and the ring nine tiles in.
enum class CrossBattleAdgeType { None = 0, Outer = 1, Inner = 2 };
/// Which side of the map a marker stands on: x low, y low, x high, y high.
enum class CrossBattleAdgeDirection { LowX = 0, LowY = 1, HighX = 2, HighY = 3 };
inline constexpr int kInnerLow = 9;
inline constexpr int kInnerHigh = kSize - 8;

constexpr CrossBattleAdgeType edgeKindOf(TilePosition tile) {
    const auto onRing = [tile](int low, int high) {
        const auto between = [low, high](int value) { return value >= low && value <= high; };
        return ((tile.x == low || tile.x == high) && between(tile.y)) ||
               ((tile.y == low || tile.y == high) && between(tile.x));
    };
    if (onRing(1, kSize)) return CrossBattleAdgeType::Outer;
    if (onRing(kInnerLow, kInnerHigh)) return CrossBattleAdgeType::Inner;
    return CrossBattleAdgeType::None;
}

/// A player across servers: his id on his server and the last three digits of that server's id.
inline constexpr int kServerDigits = 1000;
inline constexpr int kFirstServerId = 10000;
constexpr int crossUserId(int serverId, int uid) {
    return saturatedInt(static_cast<double>(uid) * kServerDigits + serverId % kServerDigits);
}
constexpr int gameUidOf(int crossUid) {
    return crossUid / kServerDigits;
}
constexpr int serverIdOf(int crossUid) {
    return crossUid % kServerDigits + kFirstServerId;
}

}  // namespace cross_map
