/*
 * Measures a tile's distance from a line and words tiles for players to read.
 */
#include "data/TilePosition.h"

#include <fmt/format.h>

float distanceToLine(TilePosition point, TilePosition a, TilePosition b) {
    const engine::Vec2 p{point.x, point.y};
    const engine::Vec2 from{a.x, a.y};
    const engine::Vec2 along = engine::Vec2{b.x, b.y} - from;
    const float length = along.length();
    if (length == 0) return (p - from).length();
    // The cross product is the area that the two vectors span, and dividing by the base leaves the
    // height: for a line from (0, 0) to (4, 0), point (2, 3) gives 12 / 4 = 3.
    return std::abs(engine::cross(along, p - from)) / length;
}

std::string tileText(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    return fmt::format("({}, {})", tile.x, tile.y);
}

std::string placeText(const std::string& name, int tileId, const std::string& fallbackName) {
    return (name.empty() ? fallbackName : name) + " " + tileText(tileId);
}
