#include "features/city/ground/IsometryNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "features/city/ground/IsometrySprite.h"

using namespace engine;

namespace {

/// Of a quad that has not been turned, though it may be flipped.
Rect boundsOf(const Quad& quad) {
    const Vec2 a = quad.bottomLeft.position, b = quad.topRight.position;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void IsometryNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    gather(renderer, *this, parentToWorld * toParent());
    drawPending(renderer);
}

void IsometryNode::gather(Renderer& renderer, const Node& parent, const Transform& parentToWorld) {
    for (Node* child : parent.children()) {
        if (!child->isVisible()) continue;
        const auto* sprite = dynamic_cast<IsometrySprite*>(child);
        if (!sprite) {
            drawPending(renderer);
            child->visit(renderer, parentToWorld);
            continue;
        }
        const Transform toWorld = parentToWorld * sprite->toParent();
        const auto quad = renderer.isVisible(sprite->localBounds(), toWorld) ? sprite->quad() : std::nullopt;
        if (quad && quad->topLeft.color.a > 0) {
            pending_.push_back(
                {sprite->material(sprite->texture()), quad->transformed(toWorld), toWorld.bounds(boundsOf(*quad))});
        }
        gather(renderer, *sprite, toWorld);
    }
}

/// Each pass draws what it can of the first entry's material, and moves the entries that must wait to the front.
void IsometryNode::drawPending(Renderer& renderer) {
    while (!pending_.empty()) {
        const Material material = pending_.front().material;
        auto waitingEnd = pending_.begin();
        for (const Entry& entry : pending_) {
            const auto liesBelow = [&entry](const Entry& earlier) { return earlier.bounds.intersects(entry.bounds); };
            if (entry.material == material && std::none_of(pending_.begin(), waitingEnd, liesBelow)) {
                renderer.drawQuad(material, entry.quad);
            } else {
                *waitingEnd++ = entry;
            }
        }
        pending_.erase(waitingEnd, pending_.end());
    }
}
