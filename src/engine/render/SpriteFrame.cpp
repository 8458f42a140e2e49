#include "engine/render/SpriteFrame.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

Rect scaled(const Rect& rect, float factor) {
    return {rect.origin() * factor, rect.size() * factor};
}

}  // namespace

void SpriteFrame::addDrawing(Ref<SpriteFrame> drawing, Vec2 offset) {
    drawings_.push_back({std::move(drawing), offset});
}

std::pair<const SpriteFrame*, Vec2> SpriteFrame::drawingFor(float pixelsPerPoint) const {
    std::pair<const SpriteFrame*, Vec2> nearest{this, {}};
    if (drawings_.empty() || !(pixelsPerPoint > 0)) return nearest;
    // Nearest as a ratio: a drawing at twice the scale is as far as one at half of it.
    const auto distance = [pixelsPerPoint](float density) { return std::abs(std::log(density / pixelsPerPoint)); };
    float least = distance(density_);
    for (const Drawing& drawing : drawings_) {
        if (const float apart = distance(drawing.frame->density_); apart < least) {
            least = apart;
            nearest = {drawing.frame, drawing.offset};
        }
    }
    return nearest;
}

std::optional<Quad> SpriteFrame::quadShownAt(float pixelsPerPoint, const Rect& part, const Rect& area) const {
    const auto [drawing, offset] = drawingFor(pixelsPerPoint);
    return drawing->quad({part.origin() - offset, part.size()}, area);
}

Rect SpriteFrame::keptTexels(const Rect& part) const {
    return scaled(part, density_).intersection({trim_, rect_.size()});
}

std::optional<Quad> SpriteFrame::quad(const Rect& shown, const Rect& area) const {
    const Rect part = scaled(shown, density_);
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

std::size_t SpriteFrame::outlineWithin(const Quad& quad, std::span<Vertex> corners) const {
    if (outline_.empty() || outline_.size() > corners.size()) return 0;
    // The quad places its texture's coordinates evenly, across from its bottom left corner to its bottom right and up
    // to its top left: an outline's corner goes where its texture coordinates fall.
    const Vertex& origin = quad.bottomLeft;
    const Vec2 acrossUv = quad.bottomRight.uv - origin.uv;
    const Vec2 upUv = quad.topLeft.uv - origin.uv;
    if (acrossUv.x == 0 || upUv.y == 0 || acrossUv.y != 0 || upUv.x != 0) return 0;
    const Vec2 across = quad.bottomRight.position - origin.position;
    const Vec2 up = quad.topLeft.position - origin.position;
    const Size whole = texture_->size();
    constexpr float kSlack = 1e-4f;
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        const Vec2 texel = rect_.origin() + outline_[i] - trim_;
        const Vec2 uv{texel.x / whole.width, texel.y / whole.height};
        const float along = (uv.x - origin.uv.x) / acrossUv.x;
        const float upward = (uv.y - origin.uv.y) / upUv.y;
        if (along < -kSlack || along > 1 + kSlack || upward < -kSlack || upward > 1 + kSlack) return 0;
        corners[i] = {origin.position + across * along + up * upward, origin.color, uv};
    }
    return outline_.size();
}

Rect SpriteFrame::texelsRead(const Rect& part) const {
    const Rect kept = keptTexels(part);
    if (kept.empty()) return {};
    const Vec2 texel = rect_.origin() + kept.origin() - trim_;
    return {texel.x - 1, texel.y - 1, kept.width + 2, kept.height + 2};
}

bool SpriteFrame::isOpaque() const {
    if (!opaque_) opaque_ = texture_->isOpaqueWithin(rect_);
    return *opaque_;
}

Rect SpriteFrame::solidInterior() const {
    if (solidInterior_) return *solidInterior_;
    solidInterior_ = Rect{};
    const int left = static_cast<int>(rect_.x), top = static_cast<int>(rect_.y);
    const int width = static_cast<int>(rect_.width), height = static_cast<int>(rect_.height);
    if (width < 3 || height < 3) return *solidInterior_;
    const Texture& texture = *texture_;
    // Whether each texel of the part kept, and the ring around it, is opaque.
    const auto solidAt = [&](int x, int y) { return texture.alphaAt(left + x, top + y) == 255; };
    std::vector<std::uint8_t> solid(static_cast<std::size_t>(width + 2) * (height + 2));
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x)
            solid[static_cast<std::size_t>(y + 1) * (width + 2) + (x + 1)] = solidAt(x, y) ? 1 : 0;
    }
    const auto solidHere = [&](int x, int y) {
        return solid[static_cast<std::size_t>(y + 1) * (width + 2) + (x + 1)] != 0;
    };
    // A texel may be shown written where it and its eight neighbours are solid. Row by row, the height of the column
    // of such texels that ends in it, and in each row the largest rectangle that stands on the row below the heights.
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<std::pair<int, int>> rising;  // Where a height starts, and the height.
    int bestArea = 0;
    Rect best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool usable = true;
            for (int dy = -1; dy <= 1 && usable; ++dy) {
                for (int dx = -1; dx <= 1 && usable; ++dx) usable = solidHere(x + dx, y + dy);
            }
            heights[static_cast<std::size_t>(x)] = usable ? heights[static_cast<std::size_t>(x)] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            const int here = heights[static_cast<std::size_t>(x)];
            int start = x;
            while (!rising.empty() && rising.back().second >= here) {
                const auto [from, tall] = rising.back();
                rising.pop_back();
                if (tall * (x - from) > bestArea) {
                    bestArea = tall * (x - from);
                    best = {static_cast<float>(from), static_cast<float>(y - tall + 1), static_cast<float>(x - from),
                            static_cast<float>(tall)};
                }
                start = from;
            }
            rising.emplace_back(start, here);
        }
    }
    if (bestArea > 0) solidInterior_ = scaled({best.origin() + trim_, best.size()}, 1 / density_);
    return *solidInterior_;
}

int SpriteFrame::alphaAt(Vec2 point) const {
    const Vec2 inRect = point * density_ - trim_;
    if (!(inRect.x >= 0 && inRect.y >= 0 && inRect.x < rect_.width && inRect.y < rect_.height)) return 0;
    return texture_->alphaAt(static_cast<int>(rect_.x + inRect.x), static_cast<int>(rect_.y + inRect.y));
}

}  // namespace engine
