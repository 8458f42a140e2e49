/*
 * Moves a node by the gap between a spot on its own box and a spot on the target's, so its anchor
 * doesn't matter.
 */
#include "ui/widgets/LayoutUtil.h"

#include "engine/scene/Node.h"

using namespace engine;

namespace {

Vec2 pointOf(const Rect& box, Vec2 spot) {
    return {box.x + box.width * spot.x, box.y + box.height * spot.y};
}

}  // namespace

void LayoutUtil::layout(Node& node, Vec2 spot, const Node& target, Vec2 targetSpot, Vec2 offset) {
    // Positions are in the parent's coordinates: a sibling's bounding box is too, while the parent
    // itself needs its local box.
    const Rect targetBox = &target == node.parent() ? target.localBounds() : target.boundingBox();
    node.setPosition(node.position() + pointOf(targetBox, targetSpot) - pointOf(node.boundingBox(), spot) + offset);
}

void LayoutUtil::layoutInParent(Node& node, Vec2 spot, Vec2 offset) {
    if (node.parent()) layout(node, spot, *node.parent(), spot, offset);
}

void LayoutUtil::layoutBeside(Node& node, const Node& sibling, Vec2 spot, Vec2 offset) {
    // kRight puts the node's left side against the sibling's right; at kRightTop the node's spot
    // is kLeftTop.
    const bool aboveOrBelow = spot.x == kCenter.x;
    layout(node, aboveOrBelow ? Vec2(spot.x, 1 - spot.y) : Vec2(1 - spot.x, spot.y), sibling, spot, offset);
}

bool LayoutUtil::isInContentSize(const Node& node, Vec2 worldPoint) {
    return node.containsWorldPoint(worldPoint);
}
