#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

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

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    // A sprite of no opacity shows nothing whatever its parents' colour, as do those that miss the screen.
    if (opacity() == 0 || !renderer.isVisible({{}, contentSize()}, toWorld)) return;
    const auto shown = quad(renderer.pixelsPerPointOf(toWorld));
    if (shown && shown->topLeft.color.a > 0)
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
