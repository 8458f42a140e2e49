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
    // Shown texel for texel, a picture is drawn in bands only on the pixels' grid, where each pixel shows one texel
    // whether it is sampled nearest or filtered. Between pixels it is sharp only sampled nearest, which a run shared
    // with a filtered picture is not; half way between them, GL's rounding within each triangle picks the texel that
    // a pixel shows, so other triangles could show others.
    const Vec2 pixels = renderer.pixelsPerPoint();
    const auto oneToOne = [density](float pixelsPerTexel) { return std::abs(pixelsPerTexel / density - 1) < 1e-3f; };
    const bool texelForPixel = oneToOne(std::abs(pictureToWorld.a) * stretch.x * pixels.x) &&
                               oneToOne(std::abs(pictureToWorld.d) * stretch.y * pixels.y);
    if (texelForPixel) {
        const Vec2 corner = pictureToWorld.apply(area.origin());
        const auto onLine = [](float at) { return std::abs(at - std::round(at)) < 1e-3f; };
        if (!onLine(corner.x * pixels.x) || !onLine(corner.y * pixels.y)) return false;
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
    // Scaled, a picture whose bands only leave out its clear margins spares little.
    if (!written && !texelForPixel && !(mayWrite && anyHides)) return false;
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

bool Sprite::drawWithSolidInterior(Renderer& renderer, const Transform& pictureToWorld, const Rect& part,
                                   const Rect& area, Color4 color) const {
    const Material paint = material(texture());
    if (!frame_ || color.a != 255 || paint.shader != Shader::Plain || paint.blend != kNormalBlend ||
        texture()->isOpaque() || part.empty() || area.empty())
        return false;
    // A picture drawn at other densities as well shows another drawing's texels.
    if (frame_->drawingFor(renderer.pixelsPerPointOf(pictureToWorld)).first != frame_.get()) return false;
    const Vec2 stretch{area.width / part.width, area.height / part.height};
    const float worldPerPoint = std::abs(pictureToWorld.determinant()) * stretch.x * stretch.y;
    // Cheap tests first: the picture's own size says whether any interior of it could be large enough.
    if (part.width * part.height * worldPerPoint < kHidesAtLeast || frame_->isOpaque()) return false;
    const Rect inner = frame_->solidInterior().intersection(part);
    if (inner.empty() || inner.width * inner.height * worldPerPoint < kHidesAtLeast) return false;
    // Where the interior's sides fall across and up in the area, which its strips share.
    const std::array<float, 4> across{area.x, area.x + (inner.x - part.x) * stretch.x,
                                      area.x + (inner.maxX() - part.x) * stretch.x, area.maxX()};
    const std::array<float, 4> up{area.y, area.y + (part.maxY() - inner.maxY()) * stretch.y,
                                  area.y + (part.maxY() - inner.y) * stretch.y, area.maxY()};
    const std::array<float, 4> texelsAcross{part.x, inner.x, inner.maxX(), part.maxX()};
    // Picture rows go down, the area's up.
    const std::array<float, 4> texelsDown{part.maxY(), inner.maxY(), inner.y, part.y};
    Material solid = paint;
    if (inner.width * inner.height * worldPerPoint >= kWrittenInteriorAtLeast) solid.blend = kReplaceBlend;
    const auto drawPiece = [&](std::size_t fromColumn, std::size_t toColumn, std::size_t row, bool written) {
        if (across[toColumn] <= across[fromColumn] || up[row + 1] <= up[row]) return;
        const Rect piece{texelsAcross[fromColumn], texelsDown[row + 1],
                         texelsAcross[toColumn] - texelsAcross[fromColumn], texelsDown[row] - texelsDown[row + 1]};
        const Rect shownOver{across[fromColumn], up[row], across[toColumn] - across[fromColumn], up[row + 1] - up[row]};
        auto slice = frame_->quad(piece, shownOver);
        if (!slice) return;
        slice->setColor(color);
        renderer.drawQuad(written ? solid : paint, *slice, pictureToWorld, written ? Fill::Opaque : Fill::Unknown);
    };
    // The rows below and above the interior whole, the columns beside it between them.
    drawPiece(0, 3, 0, false);
    drawPiece(0, 1, 1, false);
    drawPiece(1, 2, 1, true);
    drawPiece(2, 3, 1, false);
    drawPiece(0, 3, 2, false);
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
    if (drawWithSolidInterior(renderer, toWorld * flipTransform(), textureRect_, localBounds(), shown->topLeft.color))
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
