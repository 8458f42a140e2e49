#include "features/city/ground/IsometryNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "features/city/ground/IsometrySprite.h"

using namespace engine;

namespace {

/// Of a quad that has not been turned, though it may be flipped.
Rect boundsOf(const Quad& quad) {
    const Vec2 a = quad.bottomLeft.position, b = quad.topRight.position;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

using Piece = IsometryNode::Piece;

float sideOf(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

Vertex between(const Vertex& one, const Vertex& other, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {{mix(one.position.x, other.position.x), mix(one.position.y, other.position.y)},
            one.color,
            {mix(one.uv.x, other.uv.x), mix(one.uv.y, other.uv.y)}};
}

/// The part of a convex piece on one side of the line from `from` to `to`: its left where `left`, else its right.
Piece cut(const Piece& piece, Vec2 from, Vec2 to, bool left) {
    Piece kept;
    const auto keeps = [&](float side) { return left ? side >= 0 : side <= 0; };
    for (int i = 0; i < piece.count; ++i) {
        const Vertex& one = piece.corners[i];
        const Vertex& other = piece.corners[(i + 1) % piece.count];
        const float a = sideOf(from, to, one.position), b = sideOf(from, to, other.position);
        if (keeps(a) && kept.count < std::ssize(kept.corners)) kept.corners[kept.count++] = one;
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
            if (kept.count < std::ssize(kept.corners)) kept.corners[kept.count++] = between(one, other, a / (a - b));
        }
    }
    return kept;
}

Rect boundsOf(const Piece& piece) {
    Vec2 low = piece.corners[0].position, high = low;
    for (int i = 1; i < piece.count; ++i) {
        const Vec2 at = piece.corners[i].position;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

/// Whether a side of the quad lies half way between pixels' edges, where a picture shown texel for texel has the
/// middle of each pixel on the edge between two texels, and which of them GL samples nearest turns on how it rounds
/// within each triangle.
bool sidesMeetPixelsHalfWay(const Quad& quad, const Transform& toWorld, Vec2 pixelsPerPoint) {
    constexpr float kSlack = 1e-3f;
    const Vec2 corner = toWorld.apply(quad.bottomLeft.position);
    const auto halfWay = [](float pixels) { return std::abs(pixels - std::floor(pixels) - 0.5f) < kSlack; };
    return halfWay(corner.x * pixelsPerPoint.x) || halfWay(corner.y * pixelsPerPoint.y);
}

/// The picture's outline within its quad, which leaves its clear margins out; none where the frame has no outline.
/// A quad whose sides meet the pixels half way keeps its two triangles, so that it samples the texels it always did.
Piece outlineOf(const IsometrySprite& sprite, const Quad& quad, const Transform& toWorld, Vec2 pixelsPerPoint) {
    Piece outline;
    const SpriteFrame* frame = sprite.frame();
    if (frame && !frame->outline().empty() && !sidesMeetPixelsHalfWay(quad, toWorld, pixelsPerPoint))
        outline.count = static_cast<int>(frame->outlineWithin(quad, outline.corners));
    return outline;
}

/// Whether a piece covers any area at all.
bool hasArea(const Piece& piece) {
    if (piece.count < 3) return false;
    float twice = 0;
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 a = piece.corners[i].position, b = piece.corners[(i + 1) % piece.count].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) > 1e-3f;
}

}  // namespace

/// Draws its owner's solid diamonds in its own place among the owner's siblings.
class IsometryNode::SolidLayer : public Node {
public:
    explicit SolidLayer(IsometryNode* owner) : owner_(owner) {}
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        if (owner_ && isVisible()) owner_->drawSolids(renderer, parentToWorld * toParent());
    }
    /// The owner may go before the layer does.
    IsometryNode* owner_;
};

IsometryNode::IsometryNode() = default;

IsometryNode::~IsometryNode() {
    if (solidLayer_) solidLayer_->owner_ = nullptr;
}

Node* IsometryNode::solidLayer() {
    if (!solidLayer_) solidLayer_ = create<SolidLayer>(this);
    return solidLayer_;
}

void IsometryNode::drawSolids(Renderer& renderer, const Transform& parentToWorld) {
    if (isVisible()) gather(renderer, *this, parentToWorld * toParent(), Pass::Solids);
}

void IsometryNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * toParent();
    // The solid diamonds lie flat on the ground, below all that stands on it: they go first.
    if (!solidLayer_ || !solidLayer_->parent()) gather(renderer, *this, toWorld, Pass::Solids);
    gather(renderer, *this, toWorld, Pass::Rest);
    drawPending(renderer);
    pieces_.clear();
}

void IsometryNode::gather(Renderer& renderer, const Node& parent, const Transform& parentToWorld, Pass pass) {
    for (Node* child : parent.children()) {
        if (!child->isVisible()) continue;
        const auto* sprite = dynamic_cast<IsometrySprite*>(child);
        if (!sprite) {
            if (pass == Pass::Solids) continue;
            drawPending(renderer);
            child->visit(renderer, parentToWorld);
            continue;
        }
        const Transform toWorld = parentToWorld * sprite->toParent();
        const auto quad = renderer.isVisible(sprite->localBounds(), toWorld) ? sprite->quad() : std::nullopt;
        if (quad && quad->topLeft.color.a > 0) {
            const Material material = sprite->material(sprite->texture());
            if (sprite->solidDiamond() && quad->topLeft.color.a == 255 && material.blend == kNormalBlend) {
                split(renderer, *sprite, material, *quad, toWorld, pass);
            } else if (pass == Pass::Rest) {
                if (Piece outline = outlineOf(*sprite, *quad, toWorld, renderer.pixelsPerPoint()); outline.count > 0) {
                    for (int i = 0; i < outline.count; ++i)
                        outline.corners[i].position = toWorld.apply(outline.corners[i].position);
                    pending_.push_back({material, {}, boundsOf(outline), static_cast<int>(pieces_.size())});
                    pieces_.push_back(outline);
                } else {
                    pending_.push_back({material, quad->transformed(toWorld), toWorld.bounds(boundsOf(*quad))});
                }
            }
        }
        gather(renderer, *sprite, toWorld, pass);
    }
}

void IsometryNode::split(Renderer& renderer, const IsometrySprite& sprite, const Material& material, const Quad& quad,
                         const Transform& toWorld, Pass pass) {
    const SolidDiamond& diamond = *sprite.solidDiamond();
    // The clear margins outside the picture's outline are left out of the pieces; the diamond lies within it.
    Piece rest = pass == Pass::Rest ? outlineOf(sprite, quad, toWorld, renderer.pixelsPerPoint()) : Piece{};
    if (rest.count == 0) {
        for (const Vertex& corner : {quad.bottomLeft, quad.bottomRight, quad.topRight, quad.topLeft})
            rest.corners[rest.count++] = corner;
    }
    const Vec2 middle = diamond.centre, reach = diamond.reach;
    // Counterclockwise, so that the diamond lies left of each side.
    const std::array<Vec2, 4> corners{Vec2{middle.x, middle.y - reach.y}, Vec2{middle.x + reach.x, middle.y},
                                      Vec2{middle.x, middle.y + reach.y}, Vec2{middle.x - reach.x, middle.y}};
    const auto place = [&toWorld](Piece piece) {
        for (int i = 0; i < piece.count; ++i) piece.corners[i].position = toWorld.apply(piece.corners[i].position);
        return piece;
    };
    // What lies beyond each side in turn, of what is left: pieces that do not overlap, so that none blends twice.
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2 from = corners[side], to = corners[(side + 1) % corners.size()];
        if (pass == Pass::Rest) {
            if (const Piece beyond = cut(rest, from, to, false); hasArea(beyond)) {
                const Piece placed = place(beyond);
                pending_.push_back({material, {}, boundsOf(placed), static_cast<int>(pieces_.size())});
                pieces_.push_back(placed);
            }
        }
        rest = cut(rest, from, to, true);
    }
    if (pass != Pass::Solids || !hasArea(rest)) return;
    Material solid = material;
    solid.blend = kReplaceBlend;
    const Piece placed = place(rest);
    renderer.drawPolygon(solid, std::span(placed.corners).first(placed.count));
}

/// Each pass draws what it can of the first entry's material, and moves the entries that must wait to the front.
void IsometryNode::drawPending(Renderer& renderer) {
    while (!pending_.empty()) {
        const Material material = pending_.front().material;
        auto waitingEnd = pending_.begin();
        for (const Entry& entry : pending_) {
            const auto liesBelow = [&entry](const Entry& earlier) { return earlier.bounds.intersects(entry.bounds); };
            if (entry.material == material && std::none_of(pending_.begin(), waitingEnd, liesBelow)) {
                if (entry.piece < 0) {
                    renderer.drawQuad(material, entry.quad);
                } else {
                    const Piece& piece = pieces_[entry.piece];
                    renderer.drawPolygon(material, std::span(piece.corners).first(piece.count));
                }
            } else {
                *waitingEnd++ = entry;
            }
        }
        pending_.erase(waitingEnd, pending_.end());
    }
}
