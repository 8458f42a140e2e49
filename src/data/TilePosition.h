#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Geometry.h"

/// A tile of a map, and the three numberings that messages use for it. A city's id is the tile id of its place.
struct TilePosition {
    static constexpr int kWorldSize = 500;
    static constexpr int kBlockSize = 10;
    /// Block coordinates run from 0 to this on each axis: a coordinate of 500 falls into block 50.
    static constexpr int kLastBlock = kWorldSize / kBlockSize;

    int x = 0;
    int y = 0;

    static constexpr TilePosition fromTileId(int id) { return {id % 1000, id / 1000}; }
    static constexpr TilePosition fromGridId(int id) {
        return {id % 10000 / 100 * kBlockSize + id % 10, id / 10000 * kBlockSize + id % 100 / 10};
    }

    constexpr int tileId() const { return y * 1000 + x; }
    /// The block of 10 by 10 tiles that holds the tile.
    constexpr int blockId() const { return y / kBlockSize * 100 + x / kBlockSize; }
    /// The block id followed by two digits for the place within the block.
    constexpr int gridId() const { return blockId() * 100 + y % kBlockSize * 10 + x % kBlockSize; }
    constexpr bool isInWorld() const { return x >= 1 && x <= kWorldSize && y >= 1 && y <= kWorldSize; }
    /// The tile `dx` columns and `dy` rows away, on the world or beyond it.
    constexpr TilePosition offset(int dx, int dy) const { return {x + dx, y + dy}; }

    friend constexpr bool operator==(TilePosition, TilePosition) = default;
};

constexpr int widToTileId(int gridId) {
    return TilePosition::fromGridId(gridId).tileId();
}
constexpr int tileIdToWid(int tileId) {
    return TilePosition::fromTileId(tileId).gridId();
}
constexpr int blockOfTileId(int tileId) {
    return TilePosition::fromTileId(tileId).blockId();
}
constexpr int blockOfGridId(int gridId) {
    return gridId / 100;
}

/// "(x, y)" of a tile id, as players read a place.
std::string tileText(int tileId);
/// "City (14, 212)": the city's name, or `fallbackName` for an unnamed one, and its tile.
std::string placeText(const std::string& name, int tileId, const std::string& fallbackName);

/// The block coordinate of a tile coordinate, held to the map: the view's corners may lie beyond it.
constexpr int blockCoordinate(int coordinate) {
    return std::clamp(coordinate, 0, TilePosition::kWorldSize) / TilePosition::kBlockSize;
}

/// The drawing order of what stands on a tile: tiles nearer the bottom of the screen come later. A place beyond the
/// map, as a hostile answer may name, is held to its edge.
constexpr int tileDepth(TilePosition tile) {
    const int x = std::clamp(tile.x, 0, TilePosition::kWorldSize);
    const int y = std::clamp(tile.y, 0, TilePosition::kWorldSize);
    return x > y ? x * (x - 1) + 2 * y + 1 : y * (y - 1) + 2 * x;
}

inline float tileDistance(TilePosition a, TilePosition b) {
    return std::hypot(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y));
}

/// How far `point` lies from the straight line through `a` and `b`, in tiles; from `a` when the two are one tile.
float distanceToLine(TilePosition point, TilePosition a, TilePosition b);

/// The isometric layout of the world map. A tile point (u, v) is a place in tile units, whose whole numbers are tile
/// centres. The map hangs in one layer that moves and scales; its centre tile (250, 250) sits at the layer's origin's
/// offset, and the view centre is the layer's parent's origin.
namespace tile_geometry {

inline constexpr float kHalfWidth = 149;
inline constexpr float kHalfHeight = 74.5f;
/// A tile's diamond is 298 by 149; the pictures stand this far above its centre.
inline constexpr float kPictureRise = 75;
inline constexpr engine::Vec2 kWorldCentre{250, 250};

/// The offset of a tile point from the map's top corner at layer scale `scale`.
constexpr engine::Vec2 scaledOffset(engine::Vec2 tile, float scale) {
    return engine::Vec2{kHalfWidth * (tile.x - tile.y), -kHalfHeight * (tile.x + tile.y + 1)} * scale;
}
/// The inverse of `scaledOffset`.
constexpr engine::Vec2 tilePointOfOffset(engine::Vec2 offset, float scale) {
    const engine::Vec2 a = offset - engine::Vec2{0, -kHalfHeight * scale};
    return {(a.x / kHalfWidth - a.y / kHalfHeight) / (2 * scale),
            (a.x / kHalfWidth + a.y / kHalfHeight) / (-2 * scale)};
}
/// A tile point in the layer's own space.
constexpr engine::Vec2 layerPoint(engine::Vec2 tile) {
    return {kHalfWidth * (tile.x - tile.y), kHalfHeight * (2 * kWorldCentre.x - tile.x - tile.y)};
}
constexpr engine::Vec2 layerPoint(TilePosition tile) {
    return layerPoint(engine::Vec2{tile.x, tile.y});
}
constexpr engine::Vec2 tilePointOfLayerPoint(engine::Vec2 point) {
    return {kWorldCentre.x + (point.x / kHalfWidth - (point.y / kHalfHeight)) / 2,
            kWorldCentre.y + (-point.x / kHalfWidth - (point.y / kHalfHeight)) / 2};
}
/// Where on the layer a tile's picture stands.
constexpr engine::Vec2 picturePoint(TilePosition tile) {
    return layerPoint(tile) + engine::Vec2{0, kPictureRise};
}
/// The tile that a point of the layer lies on.
inline TilePosition tileAtLayerPoint(engine::Vec2 point) {
    const engine::Vec2 tile = tilePointOfLayerPoint(point) + engine::Vec2{0.5f, 0.5f};
    return {static_cast<int>(std::trunc(tile.x)), static_cast<int>(std::trunc(tile.y))};
}
/// The layer's position that puts a tile point at the view centre.
constexpr engine::Vec2 layerPositionCentring(engine::Vec2 tile, float scale) {
    return scaledOffset(kWorldCentre, scale) - scaledOffset(tile, scale);
}
/// The tile point at the view centre of a layer at `position`.
constexpr engine::Vec2 viewCentre(engine::Vec2 position, float scale) {
    return tilePointOfOffset(scaledOffset(kWorldCentre, scale) - position, scale);
}

}  // namespace tile_geometry
