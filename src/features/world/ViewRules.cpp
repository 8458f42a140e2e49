/*
 * Does the arithmetic of moving the world view: the limits of the zoom and the way back to them,
 * the speed of a throw, the stop at the world's edge, and the blocks to load or let go. The
 * functions keep no state, so the caller passes in position, scale and touch history and applies
 * the result. Edges are checked in tile units, where the world is a plain square, and the result
 * is turned back into a layer position.
 */
#include "features/world/ViewRules.h"

#include <algorithm>
#include <cmath>

#include "data/TilePosition.h"

using engine::Vec2;
namespace geometry = tile_geometry;

namespace world_view {
namespace {

/// A pinch may take the zoom this much beyond its maximum, at half speed.
constexpr float kSoftTop = 1.2f;
constexpr float kRelaxShare = 0.1f;
constexpr float kRelaxSnap = 0.03f;
constexpr std::size_t kThrowEntries = 5;
constexpr float kThrowFactor = 15;
constexpr float kLeastThrow = 150;
/// The view centre stays between the outer edge of the first tile and the inner edge of the last.
constexpr float kFirstEdge = 0.5f;
constexpr float kLastEdge = TilePosition::kWorldSize - 0.5f;
constexpr float kStill = 0.003f;

std::vector<float> differences(const std::deque<float>& history) {
    std::vector<float> result;
    const std::size_t count = std::min(history.size(), kThrowEntries);
    // With the newest entry in front, the differences point along the movement. Five entries give
    // four differences; one or none gives an empty list.
    for (std::size_t i = 0; i + 1 < count; ++i) result.push_back(history[i] - history[i + 1]);
    return result;
}

/// The sum of the differences without the largest, the first found of that magnitude.
float sumWithoutLargest(const std::vector<float>& steps) {
    float sum = 0;
    float largest = 0;
    for (const float step : steps) {
        sum += step;
        // Only a strictly larger step replaces the first: 4, -9 and 9 sum to 4, and taking away -9
        // leaves 13.
        if (std::abs(step) > std::abs(largest)) largest = step;
    }
    return sum - largest;
}

bool isOnWorld(float coordinate) {
    return coordinate >= kFirstEdge && coordinate <= kLastEdge;
}

float edgeOf(float coordinate) {
    return std::clamp(coordinate, kFirstEdge, kLastEdge);
}

/// The centre at `tile` after a step along `step`, both in tile units, stopped on the edge that it crossed.
Vec2 stopOnEdge(Vec2 tile, Vec2 step) {
    const bool uOut = !isOnWorld(tile.x);
    const bool vOut = !isOnWorld(tile.y);
    if (uOut && vOut) return {edgeOf(tile.x), edgeOf(tile.y)};
    Vec2 stopped = tile;
    if (uOut && step.x != 0) {
        // Goes back along the step to the edge, so that the view does not slide sideways. From
        // {-0.5, 10} after a step of {-2, 1}, half the step is undone, which gives {0.5, 9.5}.
        stopped = {edgeOf(tile.x), tile.y + (edgeOf(tile.x) - tile.x) / step.x * step.y};
    } else if (vOut && step.y != 0) {
        stopped = {tile.x + (edgeOf(tile.y) - tile.y) / step.y * step.x, edgeOf(tile.y)};
    }
    // Going back can carry the other axis over its own edge, and an axis without a step has not
    // been corrected yet, so both are held once more.
    return {edgeOf(stopped.x), edgeOf(stopped.y)};
}

}  // namespace

float pinchScale(float wanted) {
    if (wanted < kMinimumScale) return kMinimumScale;
    if (wanted > kMaximumScale * kSoftTop) return kMaximumScale * kSoftTop;
    if (wanted > kMaximumScale) return kMaximumScale + (wanted - kMaximumScale) * 0.5f;
    return wanted;
}

std::optional<float> relaxStep(float scale) {
    if (scale > kMaximumScale) {
        const float next = scale - (scale - kMaximumScale) * kRelaxShare;
        // A tenth of the excess goes with each call, and the snap ends what would otherwise only
        // come closer: 0.2 becomes 0.18, while 0.033 would become 0.0297 and lands on the limit.
        // The call after that returns nothing, which tells the caller to stop.
        return next - kMaximumScale < kRelaxSnap ? kMaximumScale : next;
    }
    if (scale < kMinimumScale) {
        const float next = scale + (kMinimumScale - scale) * kRelaxShare;
        return kMinimumScale - next < kRelaxSnap ? kMinimumScale : next;
    }
    return std::nullopt;
}

Vec2 throwVelocity(const std::deque<float>& xs, const std::deque<float>& ys) {
    const std::vector<float> dx = differences(xs);
    const std::vector<float> dy = differences(ys);
    // One difference is left out of the mean, so at least two are needed, or the division below
    // would be by zero. The count comes from ys and serves both axes, so the histories must be
    // equally long.
    if (dy.size() <= 1) return {};
    const float count = static_cast<float>(dy.size() - 1);
    // Differences of 20, 18, 17 and 35 leave 55 without the largest, a mean of 18.3 and a speed of
    // 275. A single jump of the finger thus does not set the throw.
    const Vec2 velocity{sumWithoutLargest(dx) / count * kThrowFactor, sumWithoutLargest(dy) / count * kThrowFactor};
    // One axis at the least speed is enough to keep both, so a throw keeps its direction.
    if (std::abs(velocity.x) < kLeastThrow && std::abs(velocity.y) < kLeastThrow) return {};
    return velocity;
}

Vec2 restrainViewPosition(Vec2 proposed, Vec2 direction, float scale) {
    // Without a direction there is no path to go back along, so the position is returned as it is,
    // even beyond the edge.
    if (std::abs(direction.x) <= kStill && std::abs(direction.y) <= kStill) return proposed;
    const Vec2 centre = geometry::viewCentre(proposed, scale);
    if (isOnWorld(centre.x) && isOnWorld(centre.y)) return proposed;
    // Taking away the tile point of a zero offset leaves the bare step, without the origin's own
    // place.
    const Vec2 step = geometry::tilePointOfOffset(direction, scale) - geometry::tilePointOfOffset({}, scale);
    return geometry::layerPositionCentring(stopOnEdge(centre, step), scale);
}

std::vector<int> visibleBlocks(Vec2 layerPosition, float scale) {
    const Vec2 centre = geometry::scaledOffset(geometry::kWorldCentre, scale) - layerPosition;
    const auto corner = [&](float dx, float dy) { return geometry::tilePointOfOffset(centre + Vec2{dx, dy}, scale); };
    const auto block = [](float coordinate) { return blockCoordinate(static_cast<int>(coordinate)); };
    const float w = kViewSize.width;
    const float h = kViewSize.height;
    // The corners lie a full view size from the centre, not half, so blocks are asked for before
    // they come into sight.
    const Vec2 a = corner(-w, h);
    const Vec2 b = corner(-w, -h);
    const Vec2 c = corner(w, h);
    const Vec2 d = corner(w, -h);
    const int columns[] = {block(std::floor(a.x)), block(std::floor(b.x)), block(std::ceil(c.x)),
                           block(std::ceil(d.x))};
    const int rows[] = {block(std::floor(a.y)), block(std::ceil(b.y)), block(std::floor(c.y)), block(std::ceil(d.y))};
    const auto [firstColumn, lastColumn] = std::ranges::minmax(columns);
    const auto [firstRow, lastRow] = std::ranges::minmax(rows);
    std::vector<int> blocks;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // Row 3 and column 7 give 307, which is unique as long as columns stay below 100.
        for (int row = firstRow; row <= lastRow; ++row) blocks.push_back(row * 100 + column);
    }
    return blocks;
}

BlockChange compareBlocks(const std::set<int>& loaded, const std::vector<int>& visible) {
    BlockChange change{.gone = loaded};
    for (const int block : visible) {
        // What cannot be erased was not loaded. Loaded 101 and 102 against visible 102 and 103
        // leaves 101 gone and 103 added. A block listed twice would be added at its second turn,
        // so the list must not repeat any.
        if (!change.gone.erase(block)) change.added.push_back(block);
    }
    return change;
}

}  // namespace world_view
