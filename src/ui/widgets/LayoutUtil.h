#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// Places a node against its parent or a sibling from code, whatever their anchors. A spot is a point of a node's box
/// in fractions of its size: `layoutInParent(badge, LayoutUtil::kRightTop, {-4, -4})`.
class LayoutUtil {
public:
    static constexpr engine::Vec2 kLeftTop{0, 1}, kTop{0.5f, 1}, kRightTop{1, 1};
    static constexpr engine::Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
    static constexpr engine::Vec2 kLeftBottom{0, 0}, kBottom{0.5f, 0}, kRightBottom{1, 0};

    /// Puts a spot of the node on a spot of `target`, which is its parent or a sibling.
    static void layout(engine::Node& node, engine::Vec2 spot, const engine::Node& target, engine::Vec2 targetSpot,
                       engine::Vec2 offset = {});
    /// Inside the parent, against that side or corner of it.
    static void layoutInParent(engine::Node& node, engine::Vec2 spot, engine::Vec2 offset = {});
    /// Outside the sibling, on that side of it. At a corner it is to the left or right, level with the top or bottom.
    static void layoutBeside(engine::Node& node, const engine::Node& sibling, engine::Vec2 spot,
                             engine::Vec2 offset = {});

    static bool isInContentSize(const engine::Node& node, engine::Vec2 worldPoint);
};
