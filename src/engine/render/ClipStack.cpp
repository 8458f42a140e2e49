/*
 * Cuts convex polygons down to what shows through nested rectangles, which may be turned. Each
 * push adds four edges and narrows two boxes: one outside which nothing shows, and one inside
 * which nothing needs cutting. `cut` tries both boxes first and goes through the edges only for
 * what they leave undecided. Every pop must undo an earlier push, as it restores the boxes saved
 * there and drops the last four edges.
 */
#include "engine/render/ClipStack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kEdgesPerClip = 4;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Color and texture coordinates are blended along with the position, so a cut does not shift the
// picture or its shading.
Vertex between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {from.position + (to.position - from.position) * t,
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)},
            from.uv + (to.uv - from.uv) * t};
}

}  // namespace

ClipStack::Span ClipStack::Span::everywhere() {
    return {{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
}

// With its limits reversed it holds no finite box, and intersecting with it gives the same again.
// One turned clip therefore switches the shortcut off until it is popped.
ClipStack::Span ClipStack::Span::nowhere() {
    return {{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
}

ClipStack::Span ClipStack::Span::intersection(const Span& other) const {
    return {{std::max(low.x, other.low.x), std::max(low.y, other.low.y)},
            {std::min(high.x, other.high.x), std::min(high.y, other.high.y)}};
}

void ClipStack::reset(const Rect& view) {
    bounds_ = view;
    inside_ = Span::everywhere();
    outer_.clear();
    edges_.clear();
}

void ClipStack::push(const Rect& rect, const Transform& toWorld) {
    outer_.push_back({bounds_, inside_});
    bounds_ = bounds_.intersection(toWorld.bounds(rect));

    const std::array<Vec2, kEdgesPerClip> corners{toWorld.apply(rect.origin()), toWorld.apply({rect.maxX(), rect.y}),
                                                  toWorld.apply({rect.maxX(), rect.maxY()}),
                                                  toWorld.apply({rect.x, rect.maxY()})};
    // A mirroring transform makes the corners run clockwise.
    const float side = toWorld.determinant() < 0 ? -1 : 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        // A quarter turn to the left points inward when corners run counterclockwise: (10, 0)
        // gives (0, 10). The vector is not normalized, so depths are scaled by the edge's length;
        // only their signs and ratios are used.
        edges_.push_back({corners[i], Vec2{-along.y, along.x} * side});
    }
    inside_ = inside_.intersection(insideOf(std::span(edges_).last(kEdgesPerClip), corners));
}

void ClipStack::pop() {
    bounds_ = outer_.back().bounds;
    inside_ = outer_.back().inside;
    outer_.pop_back();
    edges_.resize(edges_.size() - kEdgesPerClip);
}

ClipStack::Span ClipStack::insideOf(std::span<const Edge> edges, std::span<const Vec2> corners) {
    // Along an edge that runs straight across or up, a point's depth is its distance from the edge on one axis times
    // the edge's length, which keeps its sign exactly: between two corners within the edge, every point is too.
    const auto upright = [](const Edge& edge) { return edge.inward.x == 0 || edge.inward.y == 0; };
    // The test is exact, so even a slight turn gives up the shortcut and leaves the work to the
    // edges.
    if (!std::ranges::all_of(edges, upright)) return Span::nowhere();
    Span box{corners.front(), corners.front()};
    for (const Vec2 corner : corners) box.take(corner);
    // The box's corners within every edge also settle which way the edges face.
    const std::array<Vec2, kEdgesPerClip> boxCorners{box.low, Vec2{box.high.x, box.low.y}, box.high,
                                                     Vec2{box.low.x, box.high.y}};
    for (const Edge& edge : edges) {
        if (std::ranges::any_of(boxCorners, [&edge](Vec2 corner) { return edge.depthOf(corner) < 0; }))
            return Span::nowhere();
    }
    return box;
}

// Needs at least one corner. An uncut polygon is returned as the caller's own span, a cut one as a
// view of `result_`, which later cuts overwrite.
ClipStack::Shown ClipStack::cut(std::span<const Vertex> polygon) {
    const Span span = Span::of(polygon);
    const Rect box = span.rect();
    if (bounds_.empty() || !bounds_.intersects(box)) return {};
    // What lies within every clip, as most of what is drawn does, no edge can cut.
    if (inside_.holds(span)) return {polygon, box};
    bool whole = true;
    for (const Edge& edge : edges_) {
        const auto inside = [&edge](const Vertex& corner) { return edge.depthOf(corner.position) >= 0; };
        // Corners exactly on an edge count as inside, so merely touching a clip causes no cut.
        if (std::all_of(polygon.begin(), polygon.end(), inside)) continue;

        scratch_.clear();
        // Starting from the last corner includes the side that closes the polygon.
        const Vertex* from = &polygon.back();
        for (const Vertex& to : polygon) {
            const float fromDepth = edge.depthOf(from->position);
            const float toDepth = edge.depthOf(to.position);
            // Depths 3 and -1 put the crossing at 3 / 4 of the way. As the signs differ, the
            // divisor cannot be zero.
            if ((fromDepth < 0) != (toDepth < 0))
                scratch_.push_back(between(*from, to, fromDepth / (fromDepth - toDepth)));
            if (toDepth >= 0) scratch_.push_back(to);
            from = &to;
        }
        // `polygon` may still view `result_` from an earlier edge, so the new corners are gathered
        // in the other buffer and swapped in only after the loop.
        result_.swap(scratch_);
        polygon = result_;
        whole = false;
        if (polygon.empty()) return {};
    }
    return {polygon, whole ? box : Span::of(polygon).rect()};
}

}  // namespace engine
