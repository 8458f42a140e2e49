#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

Rect scaled(const Rect& rect, float factor) {
    return {rect.origin() * factor, rect.size() * factor};
}

/// What a band costs to draw, in blended texels: a written texel costs a share of a blended one (what the rasteriser
/// spares is reading the pixel beneath), and each quad about what its two triangles cost to set up and bin.
constexpr float kWrittenShare = 0.6f;
constexpr float kQuadCost = 64;
/// Bands that are cheaper apart still merge while there are more than this, since the main thread pays for each.
constexpr std::size_t kMostBands = 10;

float widthOf(float from, float to) {
    return std::max(to - from, 0.f);
}

/// A solid span of at least this many texels hides what lies beneath it, which is then not drawn: it spares about
/// what a written pixel costs for each of its texels.
constexpr float kHidesAtLeast = 64 * 64;
constexpr float kHiddenShare = 0.8f;

/// Drawn with its solid span written, and with the whole band blended: which is cheaper.
float costWithSolid(const PictureBand& band) {
    const float height = band.bottom - band.top;
    const float solid = widthOf(band.solidLeft, band.solidRight);
    const int quads = 1 + (band.solidLeft > band.left ? 1 : 0) + (band.solidRight < band.right ? 1 : 0);
    const float hidden = height * solid >= kHidesAtLeast ? kHiddenShare * height * solid : 0;
    return height * (widthOf(band.left, band.right) - solid + kWrittenShare * solid) + quads * kQuadCost - hidden;
}

float costBlended(const PictureBand& band) {
    return (band.bottom - band.top) * widthOf(band.left, band.right) + kQuadCost;
}

/// While bands merge, one with a solid span counts as written: a run of rows grows tall enough for it to pay.
float costOf(const PictureBand& band) {
    return band.hasSolid() ? costWithSolid(band) : costBlended(band);
}

/// One band over both, which follows the wider of their spans and writes only what both may.
PictureBand joined(const PictureBand& upper, const PictureBand& lower) {
    PictureBand band{upper.top,
                     lower.bottom,
                     std::min(upper.left, lower.left),
                     std::max(upper.right, lower.right),
                     std::max(upper.solidLeft, lower.solidLeft),
                     std::min(upper.solidRight, lower.solidRight)};
    // Rows between them that the two leave out have no solid texel.
    if (!upper.hasSolid() || !lower.hasSolid() || upper.bottom != lower.top) band.solidRight = band.solidLeft;
    return band;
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

std::span<const PictureBand> SpriteFrame::bands(const Rect& part) const {
    if (bandsLearntAt_ != texture_->changes()) {
        if (texture_->changedWithin(texelsRead({{}, size()}), bandsLearntAt_)) bands_.clear();
        bandsLearntAt_ = texture_->changes();
    }
    for (const auto& [asked, learnt] : bands_) {
        if (asked == part) return learnt;
    }
    std::vector<PictureBand>& found = bands_.emplace_back(part, std::vector<PictureBand>{}).second;
    const Rect kept = keptTexels(part);
    if (kept.empty()) return found;
    // Whole texels of the picture, and the ring around them, which filtering reads too.
    const int left = static_cast<int>(std::floor(kept.x)), top = static_cast<int>(std::floor(kept.y));
    const int width = static_cast<int>(std::ceil(kept.maxX())) - left;
    const int height = static_cast<int>(std::ceil(kept.maxY())) - top;
    const int inTextureX = static_cast<int>(rect_.x - trim_.x), inTextureY = static_cast<int>(rect_.y - trim_.y);
    const int across = width + 2;
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(across) * (height + 2));
    enum : std::uint8_t { kClear, kBetween, kSolid };
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            const int alpha = texture_->alphaAt(inTextureX + left + x, inTextureY + top + y);
            levels[static_cast<std::size_t>(y + 1) * across + (x + 1)] = alpha == 0     ? kClear
                                                                         : alpha == 255 ? kSolid
                                                                                        : kBetween;
        }
    }
    const auto levelAt = [&](int x, int y) { return levels[static_cast<std::size_t>(y + 1) * across + (x + 1)]; };
    // Of each row of the part, its first and last texel that is not clear (first past last where there is none).
    std::vector<std::pair<int, int>> shown(static_cast<std::size_t>(height), {width, -1});
    for (int y = 0; y < height; ++y) {
        auto& [first, last] = shown[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            if (levelAt(x, y) == kClear) continue;
            first = std::min(first, x);
            last = x;
        }
    }
    // A row as a band of its own: a sample within it reads the rows beside it and half a texel beyond each texel;
    // its solid span is the longest run of texels that have only solid ones around them.
    std::vector<PictureBand> rows;
    for (int y = 0; y < height; ++y) {
        int first = width, last = -1;
        for (int near = std::max(y - 1, 0); near <= std::min(y + 1, height - 1); ++near) {
            first = std::min(first, shown[static_cast<std::size_t>(near)].first);
            last = std::max(last, shown[static_cast<std::size_t>(near)].second);
        }
        if (last < first) continue;
        int bestFrom = 0, bestLength = 0;
        for (int x = 0, runFrom = 0; x <= width; ++x) {
            bool usable = x < width;
            for (int dy = -1; dy <= 1 && usable; ++dy) {
                for (int dx = -1; dx <= 1 && usable; ++dx) usable = levelAt(x + dx, y + dy) == kSolid;
            }
            if (usable) continue;
            if (x - runFrom > bestLength) bestFrom = runFrom, bestLength = x - runFrom;
            runFrom = x + 1;
        }
        const float from = static_cast<float>(left), down = static_cast<float>(top);
        rows.push_back({down + y, down + y + 1, std::max(from + first - 0.5f, kept.x),
                        std::min(from + last + 1.5f, kept.maxX()), from + bestFrom, from + bestFrom + bestLength});
    }
    // Rows alike are one band; then neighbours merge, the cheapest first, while that costs nothing more or the bands
    // are too many.
    for (std::size_t i = 1; i < rows.size();) {
        PictureBand& upper = rows[i - 1];
        const PictureBand& lower = rows[i];
        const bool alike = upper.bottom == lower.top && upper.left == lower.left && upper.right == lower.right &&
                           upper.solidLeft == lower.solidLeft && upper.solidRight == lower.solidRight;
        if (!alike) {
            ++i;
            continue;
        }
        upper.bottom = lower.bottom;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::vector<float> gains;
    const auto gainOf = [&rows](std::size_t upper) {
        return costOf(rows[upper]) + costOf(rows[upper + 1]) - costOf(joined(rows[upper], rows[upper + 1]));
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) gains.push_back(gainOf(i));
    while (!gains.empty()) {
        const auto best = std::ranges::max_element(gains);
        if (*best < 0 && rows.size() <= kMostBands) break;
        const auto at = static_cast<std::size_t>(best - gains.begin());
        rows[at] = joined(rows[at], rows[at + 1]);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        gains.erase(gains.begin() + static_cast<std::ptrdiff_t>(at));
        if (at < gains.size()) gains[at] = gainOf(at);
        if (at > 0) gains[at - 1] = gainOf(at - 1);
    }
    for (PictureBand& band : rows) {
        // A solid span that does not pay for its quads is blended with the rest.
        if (!band.hasSolid() || costBlended(band) <= costWithSolid(band)) band.solidLeft = band.solidRight = band.left;
        band.top = std::max(band.top, kept.y);
        band.bottom = std::min(band.bottom, kept.maxY());
    }
    found = std::move(rows);
    return found;
}

int SpriteFrame::alphaAt(Vec2 point) const {
    const Vec2 inRect = point * density_ - trim_;
    if (!(inRect.x >= 0 && inRect.y >= 0 && inRect.x < rect_.width && inRect.y < rect_.height)) return 0;
    return texture_->alphaAt(static_cast<int>(rect_.x + inRect.x), static_cast<int>(rect_.y + inRect.y));
}

}  // namespace engine
