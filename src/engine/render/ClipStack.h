#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/render/Quad.h"

namespace engine {

/// The nested clip rectangles of a frame. Polygons are cut on the processor, which works at any angle and, unlike a
/// scissor or stencil, does not interrupt a batch.
class ClipStack {
public:
    /// The corners of an upright box, exactly as the polygons' corners are compared with them.
    struct Span {
        Vec2 low;
        Vec2 high;

        bool holds(const Span& other) const {
            return other.low.x >= low.x && other.low.y >= low.y && other.high.x <= high.x && other.high.y <= high.y;
        }
        void take(Vec2 point) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        Span intersection(const Span& other) const;
        Rect rect() const { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
        template <std::size_t Extent>
        static Span of(std::span<const Vertex, Extent> polygon) {
            Span span{polygon.front().position, polygon.front().position};
            for (const Vertex& corner : polygon) span.take(corner.position);
            return span;
        }
        static Span everywhere();
        static Span nowhere();
    };

    /// What shows of a polygon, valid until the next cut, and its upright box. It has fewer than three corners when
    /// nothing does.
    struct Shown {
        std::span<const Vertex> corners;
        Rect box;
    };

    /// Drops all clips. What lies wholly outside `view` is culled; GL cuts the rest.
    void reset(const Rect& view);
    void push(const Rect& rect, const Transform& toWorld);
    void pop();

    /// The upright box outside which nothing shows.
    const Rect& bounds() const { return bounds_; }

    /// What shows of a convex polygon.
    Shown cut(std::span<const Vertex> polygon);
    /// Whether no clip can cut a polygon whose corners are among these, so that each shows whole or not at all.
    bool keepsWhole(std::span<const Vertex> corners) const { return keepsWhole(Span::of(corners)); }
    bool keepsWhole(const Span& extent) const { return inside_.holds(extent); }
    /// The upright box of a polygon, as `cut` finds it.
    template <std::size_t Extent>
    static Rect boxOf(std::span<const Vertex, Extent> polygon) {
        return Span::of(polygon).rect();
    }

private:
    struct Edge {
        Vec2 point;
        Vec2 inward;

        float depthOf(Vec2 position) const { return dot(position - point, inward); }
    };

    /// What a clip changes, to be restored when it is popped.
    struct Outer {
        Rect bounds;
        Span inside;
    };

    /// The part of an upright clip that lies within each of its edges, which is all of it; nowhere when the clip is
    /// turned or slanted.
    static Span insideOf(std::span<const Edge> edges, std::span<const Vec2> corners);

    Rect bounds_;
    /// Where a polygon lies within every clip, so that no edge cuts it.
    Span inside_ = Span::everywhere();
    std::vector<Outer> outer_;
    std::vector<Edge> edges_;
    std::vector<Vertex> result_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
