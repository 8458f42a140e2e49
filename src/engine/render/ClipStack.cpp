#include "engine/render/ClipStack.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kEdgesPerClip = 4;

Vertex between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {from.position + (to.position - from.position) * t,
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)},
            from.uv + (to.uv - from.uv) * t};
}

Rect boundsOf(std::span<const Vertex> polygon) {
    Vec2 low = polygon.front().position;
    Vec2 high = low;
    for (const Vertex& corner : polygon) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void ClipStack::reset(const Rect& view) {
    bounds_ = view;
    outerBounds_.clear();
    edges_.clear();
}

void ClipStack::push(const Rect& rect, const Transform& toWorld) {
    outerBounds_.push_back(bounds_);
    bounds_ = bounds_.intersection(toWorld.bounds(rect));

    const std::array<Vec2, kEdgesPerClip> corners{toWorld.apply(rect.origin()), toWorld.apply({rect.maxX(), rect.y}),
                                                  toWorld.apply({rect.maxX(), rect.maxY()}),
                                                  toWorld.apply({rect.x, rect.maxY()})};
    // A mirroring transform makes the corners run clockwise.
    const float side = toWorld.determinant() < 0 ? -1 : 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        edges_.push_back({corners[i], Vec2{-along.y, along.x} * side});
    }
}

void ClipStack::pop() {
    bounds_ = outerBounds_.back();
    outerBounds_.pop_back();
    edges_.resize(edges_.size() - kEdgesPerClip);
}

std::span<const Vertex> ClipStack::cut(std::span<const Vertex> polygon) {
    if (bounds_.empty() || !bounds_.intersects(boundsOf(polygon))) return {};
    for (const Edge& edge : edges_) {
        const auto inside = [&edge](const Vertex& corner) { return edge.depthOf(corner) >= 0; };
        if (std::all_of(polygon.begin(), polygon.end(), inside)) continue;

        scratch_.clear();
        const Vertex* from = &polygon.back();
        for (const Vertex& to : polygon) {
            const float fromDepth = edge.depthOf(*from);
            const float toDepth = edge.depthOf(to);
            if ((fromDepth < 0) != (toDepth < 0))
                scratch_.push_back(between(*from, to, fromDepth / (fromDepth - toDepth)));
            if (toDepth >= 0) scratch_.push_back(to);
            from = &to;
        }
        result_.swap(scratch_);
        polygon = result_;
    }
    return polygon;
}

}  // namespace engine
