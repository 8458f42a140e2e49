#include "engine/render/SpriteFrame.h"

namespace engine {

std::optional<Quad> SpriteFrame::quad(const Rect& part, const Rect& area) const {
    const Rect kept = part.intersection({trim_, rect_.size()});
    if (kept.empty() || area.empty()) return std::nullopt;

    const Vec2 stretch{area.width / part.width, area.height / part.height};
    const Rect covered{area.x + (kept.x - part.x) * stretch.x, area.y + (part.maxY() - kept.maxY()) * stretch.y,
                       kept.width * stretch.x, kept.height * stretch.y};
    const Vec2 texel = rect_.origin() + kept.origin() - trim_;
    const Size whole = texture_->size();
    return Quad::of(
        covered, {texel.x / whole.width, texel.y / whole.height, kept.width / whole.width, kept.height / whole.height});
}

Rect SpriteFrame::texelsRead(const Rect& part) const {
    const Rect kept = part.intersection({trim_, rect_.size()});
    if (kept.empty()) return {};
    const Vec2 texel = rect_.origin() + kept.origin() - trim_;
    return {texel.x - 1, texel.y - 1, kept.width + 2, kept.height + 2};
}

bool SpriteFrame::isOpaque() const {
    if (!opaque_) opaque_ = texture_->isOpaqueWithin(rect_);
    return *opaque_;
}

int SpriteFrame::alphaAt(Vec2 pixel) const {
    const Vec2 inRect = pixel - trim_;
    if (!(inRect.x >= 0 && inRect.y >= 0 && inRect.x < rect_.width && inRect.y < rect_.height)) return 0;
    return texture_->alphaAt(static_cast<int>(rect_.x + inRect.x), static_cast<int>(rect_.y + inRect.y));
}

}  // namespace engine
