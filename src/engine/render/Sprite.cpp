#include "engine/render/Sprite.h"

#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The world points that a picture covers at least to be drawn in its bands, which cost quads more; and that its solid
/// spans cover at least to be written without blending, which may cost a run of their own.
constexpr float kBandsAtLeast = 48 * 48;
constexpr float kWrittenInteriorAtLeast = 128 * 128;
/// The world points that a solid span covers at least to be drawn on its own, blended, as an opaque rectangle that
/// hides what lies beneath it.
constexpr float kHidesAtLeast = 64 * 64;

}  // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view picturePath) : Sprite() {
    setPicture(picturePath);
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    setFrame(frame);
}

Sprite* Sprite::withFrameName(std::string_view name) {
    SpriteFrame* frame = Director::get().spriteFrames().frame(name);
    return frame ? create<Sprite>(frame) : nullptr;
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setTextureRect({{}, frame ? frame->size() : Size{}});
}

void Sprite::setFrameName(std::string_view name) {
    setFrame(Director::get().spriteFrames().frame(name));
}

void Sprite::setPicture(std::string_view path) {
    setFrame(Director::get().spriteFrames().picture(path));
}

void Sprite::setTexture(Texture* texture) {
    setFrame(texture ? makeRef<SpriteFrame>(texture) : nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size());
}

int Sprite::alphaAt(Vec2 local) const {
    const Size size = contentSize();
    if (!frame_ || size.empty() || !localBounds().contains(local)) return 0;
    const Vec2 point = flipTransform().apply(local);
    return frame_->alphaAt({textureRect_.x + point.x * textureRect_.width / size.width,
                            textureRect_.maxY() - point.y * textureRect_.height / size.height});
}

std::optional<Quad> Sprite::quad(float pixelsPerPoint) const {
    auto result = frame_ ? frame_->quadShownAt(pixelsPerPoint, textureRect_, localBounds()) : std::nullopt;
    if (!result) return std::nullopt;
    result->setColor(displayedColor().premultiplied());
    return flippedX_ || flippedY_ ? result->transformed(flipTransform()) : result;
}

Transform Sprite::flipTransform() const {
    const Size size = contentSize();
    return Transform::translation({flippedX_ ? size.width : 0, flippedY_ ? size.height : 0}) *
           Transform::scaling(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1);
}

bool drawInBands(Renderer& renderer, const SpriteFrame& frame, const Material& paint, const Transform& pictureToWorld,
                 const Rect& part, const Rect& area, Color4 color) {
    // A clear texel adds nothing under these blends, whatever the colour; a solid one hides what lies beneath only
    // where it stays solid, opaque and with the normal blend. Turned, the bands' boxes would overlap each other and
    // what lies near, which costs runs their merging.
    const bool upright = pictureToWorld.b == 0 && pictureToWorld.c == 0;
    if (!upright || paint.shader != Shader::Plain || (paint.blend != kNormalBlend && paint.blend != kAdditiveBlend) ||
        frame.texture()->isOpaque() || part.empty() || area.empty())
        return false;
    const Vec2 stretch{area.width / part.width, area.height / part.height};
    const float worldPerPoint = std::abs(pictureToWorld.determinant()) * stretch.x * stretch.y;
    const float density = frame.density();
    // Cheap tests first: the picture's own size says whether its bands could pay for their quads.
    if (part.width * part.height * worldPerPoint < kBandsAtLeast || frame.isOpaque()) return false;
    // Shown texel for texel with a side half way between pixels, a picture sampled nearest shows at each pixel the
    // texel that GL's rounding within each triangle picks: cut into other triangles, it could show others.
    const Vec2 pixels = renderer.pixelsPerPoint();
    const auto oneToOne = [density](float pixelsPerTexel) { return std::abs(pixelsPerTexel / density - 1) < 1e-3f; };
    const bool texelForPixel = oneToOne(std::abs(pictureToWorld.a) * stretch.x * pixels.x) &&
                               oneToOne(std::abs(pictureToWorld.d) * stretch.y * pixels.y);
    // On the pixels' grid, each pixel shows one texel whether it is sampled nearest or filtered.
    bool onGrid = false;
    if (texelForPixel) {
        const Vec2 corner = pictureToWorld.apply(area.origin());
        const auto apart = [](float at) { return std::abs(at - std::floor(at)); };
        const auto halfWay = [&](float at) { return std::abs(apart(at) - 0.5f) < 1e-3f; };
        const auto onLine = [&](float at) { return apart(at) < 1e-3f || apart(at) > 1 - 1e-3f; };
        if (halfWay(corner.x * pixels.x) || halfWay(corner.y * pixels.y)) return false;
        onGrid = onLine(corner.x * pixels.x) && onLine(corner.y * pixels.y);
    }
    const std::span<const PictureBand> bands = frame.bands(part);
    const bool mayWrite = paint.blend == kNormalBlend && color.a == 255;
    // Blended, a solid span is drawn on its own only where it is large enough to hide what lies beneath it.
    const auto solidShown = [&](const PictureBand& band) {
        return (band.bottom - band.top) * (band.solidRight - band.solidLeft) / (density * density) * worldPerPoint;
    };
    double solidTexels = 0;
    bool anyHides = false;
    for (const PictureBand& band : bands) {
        if (!band.hasSolid()) continue;
        solidTexels += (band.bottom - band.top) * (band.solidRight - band.solidLeft);
        anyHides = anyHides || solidShown(band) >= kHidesAtLeast;
    }
    const double solidPoints = solidTexels / (density * density) * worldPerPoint;
    Material solid = paint;
    if (mayWrite && solidPoints >= kWrittenInteriorAtLeast) solid.blend = kReplaceBlend;
    const bool written = solid.blend == kReplaceBlend;
    // A picture whose bands only leave out its clear margins is drawn so where it lies on the pixels' grid: their
    // smaller boxes may let its run merge with another that is filtered, which then shows it the same. Scaled, or
    // between pixels, it would spare little or show softer.
    if (!written && !onGrid && !(mayWrite && anyHides)) return false;
    // From the picture's texels to the area, whose y goes up.
    const auto acrossAt = [&](float texel) { return area.x + (texel / density - part.x) * stretch.x; };
    const auto upAt = [&](float texel) { return area.y + (part.maxY() - texel / density) * stretch.y; };
    const auto drawPiece = [&](const PictureBand& band, float from, float to, bool solidPiece) {
        if (to <= from) return;
        const Rect piece{from / density, band.top / density, (to - from) / density, (band.bottom - band.top) / density};
        const Rect shownOver{acrossAt(from), upAt(band.bottom), acrossAt(to) - acrossAt(from),
                             upAt(band.top) - upAt(band.bottom)};
        auto slice = frame.quad(piece, shownOver);
        if (!slice) return;
        slice->setColor(color);
        renderer.drawQuad(solidPiece ? solid : paint, *slice, pictureToWorld,
                          solidPiece ? Fill::Opaque : Fill::Unknown);
    };
    for (const PictureBand& band : bands) {
        if (!mayWrite || !band.hasSolid() || (!written && solidShown(band) < kHidesAtLeast)) {
            drawPiece(band, band.left, band.right, false);
            continue;
        }
        drawPiece(band, band.left, band.solidLeft, false);
        drawPiece(band, band.solidLeft, band.solidRight, true);
        drawPiece(band, band.solidRight, band.right, false);
    }
    return true;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    // A sprite of no opacity shows nothing whatever its parents' colour, as do those that miss the screen.
    if (opacity() == 0 || !renderer.isVisible({{}, contentSize()}, toWorld)) return;
    const auto shown = quad(renderer.pixelsPerPointOf(toWorld));
    if (!shown || shown->topLeft.color.a == 0) return;
    // A picture drawn at other densities as well shows the bands of the drawing that fits. Only a whole picture has
    // its bands learnt, since a part, such as a bar's, may change from frame to frame.
    const auto [drawing, offset] = frame_->drawingFor(renderer.pixelsPerPointOf(toWorld));
    if (textureRect_ == Rect{{}, frame_->size()} &&
        drawInBands(renderer, *drawing, material(texture()), toWorld * flipTransform(),
                    {textureRect_.origin() - offset, textureRect_.size()}, localBounds(), shown->topLeft.color))
        return;
    renderer.drawQuad(material(texture()), *shown, toWorld, frame_->isOpaque() ? Fill::Opaque : Fill::Unknown);
}

void Sprite::copyFrom(const Node& source) {
    Node::copyFrom(source);
    const auto& sprite = static_cast<const Sprite&>(source);
    frame_ = sprite.frame_;
    textureRect_ = sprite.textureRect_;
    flippedX_ = sprite.flippedX_;
    flippedY_ = sprite.flippedY_;
}

}  // namespace engine
