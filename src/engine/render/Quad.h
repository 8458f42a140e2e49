#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Color4 color;  ///< Premultiplied.
    Vec2 uv;       ///< From (0, 0) at the texture's top left to (1, 1).
};

/// Two triangles.
struct Quad {
    Vertex topLeft, bottomLeft, topRight, bottomRight;

    /// Covers `area` with the part `uv` of a texture, whose origin is its top left.
    static constexpr Quad of(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color4 color = {}) {
        return {{{area.x, area.maxY()}, color, {uv.x, uv.y}},
                {{area.x, area.y}, color, {uv.x, uv.maxY()}},
                {{area.maxX(), area.maxY()}, color, {uv.maxX(), uv.y}},
                {{area.maxX(), area.y}, color, {uv.maxX(), uv.maxY()}}};
    }

    constexpr void setColor(Color4 color) {
        topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
    }

    constexpr Quad transformed(const Transform& transform) const {
        Quad result = *this;
        for (Vertex* corner : {&result.topLeft, &result.bottomLeft, &result.topRight, &result.bottomRight}) {
            corner->position = transform.apply(corner->position);
        }
        return result;
    }
};

}  // namespace engine
