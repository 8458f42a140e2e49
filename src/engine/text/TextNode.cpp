#include "engine/text/TextNode.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <spdlog/spdlog.h>

#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kLargestPixelSize = 256;
constexpr float kSmallestPixelSize = 4;
constexpr float kScaleStepsPerDoubling = 4;

/// The window's scale is met exactly. The node's own is met in steps, so that a zoom does not fill the atlas with
/// every size that it passes through.
float rasterScale(const Transform& toWorld, float windowScale, float fontSize) {
    const float nodeScale = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    const float step = std::exp2(std::round(std::log2(nodeScale) * kScaleStepsPerDoubling) / kScaleStepsPerDoubling);
    return std::clamp(windowScale * step, kSmallestPixelSize / fontSize, kLargestPixelSize / fontSize);
}

/// A mesh that lands nearly pixel on pixel is made to land exactly so, which is what keeps text crisp. Null for one
/// that does not.
std::optional<Transform> snappedToPixels(const Transform& meshToWorld, Vec2 pixelsPerPoint) {
    constexpr float kTolerance = 0.004f;
    Transform toPixels = Transform::scaling(pixelsPerPoint.x, pixelsPerPoint.y) * meshToWorld;
    for (float* factor : {&toPixels.a, &toPixels.b, &toPixels.c, &toPixels.d}) {
        if (std::abs(*factor - std::round(*factor)) > kTolerance) return std::nullopt;
        *factor = std::round(*factor);
    }
    toPixels.tx = std::round(toPixels.tx);
    toPixels.ty = std::round(toPixels.ty);
    return Transform::scaling(1 / pixelsPerPoint.x, 1 / pixelsPerPoint.y) * toPixels;
}

RichText parseAndReport(std::string_view markup) {
    constexpr size_t kLoggedCharacters = 60;
    RichText text = parseMarkup(markup);
    if (text.broken) spdlog::warn("Broken markup: {:?}", utf8::prefix(markup, kLoggedCharacters));
    return text;
}

}  // namespace

TextNode::TextNode(std::string_view text, const TextFormat& format) : text_(text), format_(format) {
    setAnchorPoint({0.5, 0.5});
    parse();
}

void TextNode::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    parse();
}

void TextNode::setMarkupEnabled(bool enabled) {
    if (enabled == markup_) return;
    markup_ = enabled;
    parse();
}

void TextNode::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    layOut();
}

void TextNode::parse() {
    parsed_ = markup_ ? parseAndReport(text_) : RichText::plain(text_);
    layOut();
}

namespace {

/// The first `bytes` of a text, which end where a character does, and an ellipsis in the style of the last of them.
RichText cutShort(const RichText& whole, std::size_t bytes) {
    RichText cut;
    cut.text = whole.text.substr(0, bytes);
    cut.links = whole.links;
    TextAttributes last = whole.spans.empty() ? TextAttributes{} : whole.spans.front().attributes;
    std::size_t begin = 0;
    for (const RichText::Span& span : whole.spans) {
        if (begin >= bytes) break;
        cut.spans.push_back({std::min(span.end, bytes), span.attributes});
        last = span.attributes;
        begin = span.end;
    }
    cut.append("\u2026", last);
    return cut;
}

}  // namespace

void TextNode::elide(float width) {
    if (!elided_) whole_ = layout_.textSize();
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < parsed_.text.size(); ++at) {
        if ((static_cast<unsigned char>(parsed_.text[at]) & 0xC0) != 0x80) ends.push_back(at);
    }
    // The longest beginning that fits, found by halves; none at all leaves the ellipsis alone.
    std::size_t fits = 0;
    std::size_t tooLong = ends.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        if (TextLayout(FontLibrary::get(), cutShort(parsed_, ends[middle]), format_).textSize().width <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    layout_ = TextLayout(FontLibrary::get(), cutShort(parsed_, ends.empty() ? 0 : ends[fits]), format_);
    elided_ = true;
    mesh_.invalidate();
    setContentSize(layout_.boxSize());
}

void TextNode::layOut() {
    elided_ = false;
    layout_ = TextLayout(FontLibrary::get(), parsed_, format_);
    mesh_.invalidate();
    setContentSize(layout_.boxSize());
}

void TextNode::draw(Renderer& renderer, const Transform& toWorld) {
    if (layout_.glyphs().empty() || !(format_.fontSize > 0) || !renderer.isVisible(layout_.inkBounds(), toWorld))
        return;
    const Color4 color = displayedColor();
    if (color.a == 0 || !std::isnormal(toWorld.determinant())) return;

    const Vec2 pixelsPerPoint = renderer.pixelsPerPoint();
    const float scale = rasterScale(toWorld, pixelsPerPoint.y, format_.fontSize);
    const TextMesh::Look look{scale, format_.fontSize, format_.style, color, effectColor_};
    GlyphAtlas& atlas = GlyphAtlas::get();
    // A full atlas starts again; a sheet's room that is too small even then gives way to a texture of the texts' own.
    constexpr int kClears = 2;
    if (!mesh_.isCurrent(atlas, look)) {
        for (int clears = 0; !mesh_.build(atlas, layout_, look) && clears < kClears; ++clears) {
            renderer.flush();
            atlas.clear();
        }
    }
    const Transform meshToWorld = toWorld * Transform::scaling(1 / scale, 1 / scale);
    const auto snapped = snappedToPixels(meshToWorld, pixelsPerPoint);
    const Material paint = material(atlas.texture());
    // Its picture is composed as the plain shader and the normal blending lay its layers over each other, texel on
    // texel, and shows what its glyphs would where they are sampled alike: on the pixels' grid; or upright and scaled
    // between pixels, where both are filtered, if it has no outline or shadow, since filtering the layers one by one
    // differs from filtering what they make together. Otherwise a text keeps its glyphs, filtered one by one.
    const Transform& shown = snapped ? *snapped : meshToWorld;
    const bool composed = paint.shader == Shader::Plain && paint.blend == kNormalBlend;
    const bool oneLayer = shown.b == 0 && shown.c == 0 && format_.style == FontStyle::Plain;
    renderer.drawCrisp([&] {
        renderer.drawQuads(paint, composed && (snapped || oneLayer) ? mesh_.settledQuads(atlas) : mesh_.quads(), shown);
    });
}

void TextNode::copyFrom(const Node& source) {
    Node::copyFrom(source);
    const auto& other = static_cast<const TextNode&>(source);
    text_ = other.text_;
    parsed_ = other.parsed_;
    format_ = other.format_;
    markup_ = other.markup_;
    effectColor_ = other.effectColor_;
    layout_ = other.layout_;
    elided_ = other.elided_;
    whole_ = other.whole_;
    mesh_.invalidate();
}

}  // namespace engine
