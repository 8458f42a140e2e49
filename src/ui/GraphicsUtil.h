#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/actions/Animation.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// Sheet frames that differ only in a number: `{"walker_{:02}.png", 8}` names walker_01.png to walker_08.png.
struct FrameSeries {
    std::string_view pattern;
    int count = 0;
    int first = 1;

    std::string nameAt(int index) const;
};

/// Frame animations, the grey look, and a little geometry. For exact taps see `engine::Sprite::alphaAt`.
class GraphicsUtil {
public:
    using Corners = std::array<engine::Vec2, 4>;

    /// Frames that no loaded sheet has are left out. `Animation::reversed` plays it backwards.
    static engine::Animation createAnimation(const FrameSeries& frames, float delay);

    static void grayScale(engine::Node& node);
    static void setDefaultShader(engine::Node& node);
    /// "#rrggbb", as markup writes it.
    static std::string convertColorToHex(engine::Color3 color);

    /// The direction from one point to another in degrees, anticlockwise: above 0 and up to 360, which points right.
    static float calculateAngle(engine::Vec2 from, engine::Vec2 to);
    /// Edges count as inside. The polygon need not be convex.
    static bool isInPolygon(engine::Vec2 point, std::span<const engine::Vec2> polygon);
    static Corners cornersOf(const engine::Rect& rect);
    static Corners worldCorners(const engine::Node& node);
    /// Whether all four world points lie on the node.
    static bool covers(const engine::Node& node, const Corners& points);
    static bool isWidgetContain(const engine::Node& inner, const engine::Node& outer);
};
