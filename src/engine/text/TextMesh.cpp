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
    }
    for (const TextLayout::Underline& line : layout.underlines()) {
        const Vec2 start = toPixels(line.start);
        const float edge = std::round(spread);
        const float thickness = wholePixels(size * kUnderlineThickness);
        const Rect area{std::round(start.x) - edge, start.y - wholePixels(size * kUnderlineDepth) - edge,
                        std::round(line.width * scale) + 2 * edge, thickness + 2 * edge};
        quads_.push_back(Quad::of(area, atlas.solid(), inkOf(line.attributes, layer)));
    }
    return complete;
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
