#include "features/crossbattle/CrossBattleCoordinates.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapTextNode.h"

using namespace engine;

CrossBattleCoordinates::CrossBattleCoordinates(std::string_view fontFile)
    : font_(BitmapFont::load(fontFile)), layout_(makeRef<BitmapTextNode>("", fontFile)) {}

void CrossBattleCoordinates::add(int tileId, std::string_view text, Vec2 centre) {
    if (labels_.contains(tileId)) return;
    layout_->setText(text);
    const Size size = layout_->contentSize();
    // A label is centred on its place, as a text node anchored at its middle would be.
    const Vec2 corner = centre - Vec2{size.width / 2, size.height / 2};
    const Transform toLayer = Transform::translation(corner);
    Label& label = labels_[tileId];
    label.box = {corner, size};
    label.quads.reserve(layout_->quads().size());
    for (const Quad& quad : layout_->quads()) label.quads.push_back(quad.transformed(toLayer));
}

void CrossBattleCoordinates::remove(int tileId) {
    labels_.erase(tileId);
}

void CrossBattleCoordinates::draw(Renderer& renderer, const Transform& toWorld) {
    if (!font_ || labels_.empty()) return;
    const Color4 color = displayedColor().premultiplied();
    shown_.clear();
    for (const auto& [tileId, label] : labels_) {
        if (!renderer.isVisible(label.box, toWorld)) continue;
        for (const Quad& quad : label.quads) shown_.emplace_back(quad).setColor(color);
    }
    if (!shown_.empty()) renderer.drawQuads(material(font_->picture->texture()), shown_, toWorld);
}
