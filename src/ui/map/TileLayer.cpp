#include "ui/map/TileLayer.h"

#include <algorithm>
#include <array>

#include "data/TilePosition.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

std::string TileGround::risingName(std::string_view picture) {
    constexpr std::string_view kEnd = ".png";
    std::string name(picture);
    if (name.ends_with(kEnd)) name.resize(name.size() - kEnd.size());
    return name + "_rising.png";
}

bool TileGround::show(Sprite& tile, const std::string& name) {
    const SpriteFrameCache& frames = Director::get().spriteFrames();
    SpriteFrame* whole = frames.frame(name);
    if (!whole) return false;
    const std::string rising = risingName(name);
    SpriteFrame* above = frames.hasFrame(rising) ? frames.frame(rising) : nullptr;
    // The two frames lie in one texture, so that the tiles above the grounds still batch with the rest of the sheet.
    if (above && above->texture() != whole->texture()) above = nullptr;
    ground_ = above ? whole : nullptr;
    tile.setFrame(above ? above : whole);
    return true;
}

void TileGround::draw(const Sprite& tile, Renderer& renderer, const Transform& layerToWorld) const {
    if (!ground_ || !tile.isVisible() || tile.opacity() == 0) return;
    const Size size = ground_->size();
    // The corners of the diamond are the middles of the sides of the box about it. A picture drawn at a density whose
    // texels do not fill the diamond's width exactly is a little wider, with the diamond in its middle across and as
    // far above its foot as from its sides.
    const float across = std::min(size.width, 2 * tile_geometry::kHalfWidth);
    const float margin = (size.width - across) / 2;
    const Rect box{margin, margin, across, across / 2};
    const Transform toWorld = layerToWorld * tile.toParent();
    if (!renderer.isVisible(box, toWorld)) return;
    const auto quad = ground_->quadShownAt(renderer.pixelsPerPointOf(toWorld),
                                           {margin, size.height - margin - box.height, box.width, box.height}, box);
    if (!quad) return;
    const Color4 color = tile.displayedColor().premultiplied();
    const auto middle = [&color](const Vertex& one, const Vertex& other) {
        return Vertex{(one.position + other.position) * 0.5f, color, (one.uv + other.uv) * 0.5f};
    };
    const std::array corners{middle(quad->bottomLeft, quad->bottomRight), middle(quad->bottomRight, quad->topRight),
                             middle(quad->topRight, quad->topLeft), middle(quad->topLeft, quad->bottomLeft)};
    Material solid = tile.material(ground_->texture());
    if (color.a == 255 && solid.blend == kNormalBlend) solid.blend = kReplaceBlend;
    renderer.drawPolygon(solid, corners, toWorld);
}

void TileLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * toParent();
    if (toWorld.determinant() == 0) return;
    // Finding the children in view culls them anew if need be, which finds the grounded ones as well.
    shownChildren();
    for (const GroundedTile* tile : grounded_) tile->drawGround(renderer, toWorld);
    CulledLayer::visit(renderer, parentToWorld);
}

void TileLayer::onCulled() {
    grounded_.clear();
    for (Node* child : shownChildren()) {
        if (const auto* tile = dynamic_cast<const GroundedTile*>(child)) grounded_.push_back(tile);
    }
}
