#pragma once

#include <span>
#include <vector>

#include "engine/render/Quad.h"

namespace engine {

/// The nested clip rectangles of a frame. Polygons are cut on the processor, which works at any angle and, unlike a
/// scissor or stencil, does not interrupt a batch.
class ClipStack {
public:
    /// Drops all clips. What lies wholly outside `view` is culled; GL cuts the rest.
    void reset(const Rect& view);
    void push(const Rect& rect, const Transform& toWorld);
    void pop();

    /// The upright box outside which nothing shows.
    const Rect& bounds() const { return bounds_; }

    /// What shows of a convex polygon, valid until the next call. It has fewer than three corners when nothing does.
    std::span<const Vertex> cut(std::span<const Vertex> polygon);

private:
    struct Edge {
        Vec2 point;
        Vec2 inward;

        float depthOf(const Vertex& vertex) const { return dot(vertex.position - point, inward); }
    };

    Rect bounds_;
    std::vector<Rect> outerBounds_;
    std::vector<Edge> edges_;
    std::vector<Vertex> result_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
