#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Shares of the font size.
constexpr float kOutlineWidth = 1.f / 14;
constexpr float kShadowOffset = 1.f / 15;
constexpr float kShadowSpread = 1.f / 40;
constexpr float kUnderlineDepth = 1.f / 7;
constexpr float kUnderlineThickness = 1.f / 17;

constexpr int kShadowOpacity = 215;

/// A text becomes a picture once it has been drawn unchanged for this many frames, so that one that is being animated
/// or typed into stays glyphs. Its pictures take room of their own at most this many times between clears of the
/// atlas, each time it outgrows the last, so that a timer or a counter does not fill it.
constexpr int kSteadyDraws = 8;
constexpr int kRoomsPerText = 2;

/// Small glyphs are kept at several shifts within a pixel; with one, the gaps between letters would look uneven.
constexpr float kShiftsOfSmallGlyphs = 3;
constexpr float kLargestSmallGlyph = 30;

float wholePixels(float pixels) {
    return std::max(std::round(pixels), 1.f);
}

/// A shadow under letters as dark as itself only smears them, so it fades as the contrast does.
int shadowOpacity(Color3 text, Color3 shadow) {
    constexpr int kFullContrast = 160;
    const int contrast =
        std::max({std::abs(text.r - shadow.r), std::abs(text.g - shadow.g), std::abs(text.b - shadow.b)});
    const int seen = std::min(contrast, kFullContrast);
    return kShadowOpacity * seen * seen / (kFullContrast * kFullContrast);
}

}  // namespace

bool TextMesh::isCurrent(const GlyphAtlas& atlas, const Look& look) const {
    return look_ == look && atlasGeneration_ == atlas.generation();
}

bool TextMesh::build(GlyphAtlas& atlas, const TextLayout& layout, const Look& look) {
    look_ = look;
    atlasGeneration_ = atlas.generation();
    quads_.clear();
    coverage_.clear();
    picture_.reset();
    steadyDraws_ = 0;
    pictureTried_ = false;
    bool complete = true;
    if (look.style == FontStyle::Shadow) complete = addLayer(atlas, layout, Layer::Shadow);
    if (look.style == FontStyle::Outline) complete = addLayer(atlas, layout, Layer::Outline);
    return addLayer(atlas, layout, Layer::Fill) && complete;
}

bool TextMesh::addLayer(GlyphAtlas& atlas, const TextLayout& layout, Layer layer) {
    const float scale = look_->pixelsPerPoint;
    const float size = look_->fontSize * scale;
    const float shifts = size <= kLargestSmallGlyph ? kShiftsOfSmallGlyphs : 1;
    const float drop = layer == Layer::Shadow ? wholePixels(size * kShadowOffset) : 0;
    const float spread = layer == Layer::Outline  ? std::max(size * kOutlineWidth, 1.f)
                         : layer == Layer::Shadow ? size * kShadowSpread
                                                  : 0;
    const auto toPixels = [&](Vec2 point) {
        return Vec2{point.x * scale + drop / 2, std::round(point.y * scale) - drop};
    };

    bool complete = true;
    for (const TextLayout::Glyph& placed : layout.glyphs()) {
        const Vec2 pen = toPixels(placed.position);
        const float steps = std::round(pen.x * shifts);
        const float left = std::floor(steps / shifts);
        const bool thicken = placed.attributes.bold && !placed.font->isBold();
        const auto* glyph =
            atlas.glyph(*placed.font, {placed.index, size, (steps - left * shifts) / shifts, spread, thicken});
        complete = complete && glyph;
        if (!glyph || glyph->area.empty()) continue;
        const Rect area{glyph->area.origin() + Vec2{left, pen.y}, glyph->area.size()};
        quads_.push_back(Quad::of(area, glyph->uv, inkOf(placed.attributes, layer)));
        coverage_.push_back(&glyph->coverage);
    }
    for (const TextLayout::Underline& line : layout.underlines()) {
        const Vec2 start = toPixels(line.start);
        const float edge = std::round(spread);
        const float thickness = wholePixels(size * kUnderlineThickness);
        const Rect area{std::round(start.x) - edge, start.y - wholePixels(size * kUnderlineDepth) - edge,
                        std::round(line.width * scale) + 2 * edge, thickness + 2 * edge};
        quads_.push_back(Quad::of(area, atlas.solid(), inkOf(line.attributes, layer)));
        coverage_.push_back(nullptr);
    }
    return complete;
}

std::span<const Quad> TextMesh::settledQuads(GlyphAtlas& atlas) {
    if (picture_) return {&*picture_, 1};
    // A fading text stays glyphs: its effects fade faster than its letters, which one picture cannot follow.
    if (pictureTried_ || quads_.empty() || look_->color.a != 255 || ++steadyDraws_ < kSteadyDraws) return quads_;
    pictureTried_ = true;
    if (roomGeneration_ != atlasGeneration_) {
        roomGeneration_ = atlasGeneration_;
        room_.reset();
        roomsTaken_ = 0;
    }
    composePicture(atlas);
    if (picture_) return {&*picture_, 1};
    return quads_;
}

void TextMesh::composePicture(GlyphAtlas& atlas) {
    // Quads lie on whole pixels of the mesh, from their lower left to their upper right corner.
    Vec2 low = quads_.front().bottomLeft.position;
    Vec2 high = quads_.front().topRight.position;
    for (const Quad& quad : quads_) {
        low = {std::min(low.x, quad.bottomLeft.position.x), std::min(low.y, quad.bottomLeft.position.y)};
        high = {std::max(high.x, quad.topRight.position.x), std::max(high.y, quad.topRight.position.y)};
    }
    const Rect bounds{low, Size(high.x - low.x, high.y - low.y)};
    const int width = static_cast<int>(bounds.width);
    const int height = static_cast<int>(bounds.height);
    if ((width + 2) * (height + 2) > GlyphAtlas::kLargestPicture) return;
    const bool fitsRoom = room_ && width + 2 <= room_->width && height + 2 <= room_->height;
    if (!fitsRoom && roomsTaken_ == kRoomsPerText) return;

    std::vector<float> premultiplied(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t at = 0; at < quads_.size(); ++at) {
        const Quad& quad = quads_[at];
        const int left = static_cast<int>(quad.bottomLeft.position.x - bounds.x);
        const int top = static_cast<int>(bounds.maxY() - quad.topRight.position.y);
        const int across = static_cast<int>(quad.topRight.position.x - quad.bottomLeft.position.x);
        const int down = static_cast<int>(quad.topRight.position.y - quad.bottomLeft.position.y);
        const std::vector<std::uint8_t>* coverage = coverage_[at];
        if (coverage && coverage->size() != static_cast<std::size_t>(across) * down) return;
        const Color4 color = quad.topLeft.color;
        const float ink[] = {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
        for (int y = 0; y < down; ++y) {
            float* row = &premultiplied[((static_cast<std::size_t>(top) + y) * width + left) * 4];
            for (int x = 0; x < across; ++x) {
                const float texel = coverage ? (*coverage)[y * across + x] / 255.f : 1;
                if (texel == 0) continue;
                float* pixel = row + x * 4;
                const float keep = 1 - texel * ink[3];
                for (int channel = 0; channel < 4; ++channel) {
                    pixel[channel] = texel * ink[channel] + pixel[channel] * keep;
                }
            }
        }
    }

    // A clear ring round the quad keeps the neighbours out of the filter.
    Image picture(width + 2, height + 2);
    const auto level = [](float share) { return static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * 255)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float* pixel = &premultiplied[(static_cast<std::size_t>(y) * width + x) * 4];
            picture.setPixel(x + 1, y + 1, {level(pixel[0]), level(pixel[1]), level(pixel[2]), level(pixel[3])});
        }
    }
    // The last picture was let go when the text changed, so nothing that is still drawn shows its room.
    if (fitsRoom) {
        picture_ = Quad::of(bounds, atlas.redrawPicture(*room_, picture));
        return;
    }
    const auto added = atlas.addPicture(picture);
    if (!added) return;
    picture_ = Quad::of(bounds, added->uv);
    room_ = added->room;
    ++roomsTaken_;
}

Color4 TextMesh::inkOf(const TextAttributes& attributes, Layer layer) const {
    Color4 ink = look_->color;
    if (const auto rgb = attributes.color) ink = Color4(*rgb >> 16, *rgb >> 8 & 0xFF, *rgb & 0xFF, ink.a);
    if (layer == Layer::Fill) return ink.premultiplied();

    // The effect lies under the letters too. Fading it faster keeps it from darkening them as they turn translucent.
    const int strength = layer == Layer::Shadow ? shadowOpacity(ink.rgb(), look_->effectColor) : 255;
    return Color4(look_->effectColor, modulate(strength, modulate(ink.a, ink.a))).premultiplied();
}

}  // namespace engine
