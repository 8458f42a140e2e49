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
    stale_ = true;
}

void CrossBattleCoordinates::remove(int tileId) {
    if (labels_.erase(tileId) > 0) stale_ = true;
}

void CrossBattleCoordinates::clear() {
    labels_.clear();
    stale_ = true;
}

void CrossBattleCoordinates::place(Color4 color) {
    letters_.clear();
    placed_.clear();
    for (const auto& [tileId, label] : labels_) {
        for (const Quad& quad : label.quads) letters_.emplace_back(quad).setColor(color);
        placed_.push_back({label.box, letters_.size()});
    }
    placedColor_ = color;
    stale_ = false;
}

void CrossBattleCoordinates::draw(Renderer& renderer, const Transform& toWorld) {
    if (!font_ || labels_.empty()) return;
    const Color4 color = displayedColor().premultiplied();
    if (stale_ || color != placedColor_) place(color);
    const Material look = material(font_->picture->texture());
    const std::span<const Quad> letters = letters_;
    // The labels in view lie in rows; each run of them goes to the renderer as it is kept.
    std::size_t begin = 0;
    std::size_t end = 0;
    for (const Placed& label : placed_) {
        const std::size_t first = end;
        end = label.end;
        if (!renderer.isVisible(label.box, toWorld)) {
            if (begin < first) renderer.drawQuads(look, letters.subspan(begin, first - begin), toWorld);
            begin = end;
        }
    }
    if (begin < end) renderer.drawQuads(look, letters.subspan(begin, end - begin), toWorld);
}
