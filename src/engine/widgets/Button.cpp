/*
 * Draws a picture with a title over it and picks their look from the widget's state. Setters store
 * into one look struct or the title, then rerun only what depends on the change: the look, the
 * placement or the natural size. Refreshing the look ends by placing the title again, since its
 * position depends on the press.
 */
#include "engine/widgets/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/render/NineSlice.h"
#include "engine/widgets/Pictures.h"

namespace engine {
namespace {

constexpr Color3 kPressedShade{195, 195, 195};
constexpr Vec2 kPressedTitleShift{0, -2};
constexpr int kDimmedTitleOpacity = 190;

}  // namespace

Button::Button(std::string_view picture) {
    Widget::setTouchEnabled(true);
    title_->setWrap(false);
    title_->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Center);
    loadTextureNormal(picture);
}

void Button::loadTextureNormal(std::string_view picture) {
    look_.normal = findPicture(picture);
    look_.normalName = picture;
    refreshLook();
    naturalSizeChanged();
}

// The natural size reads only the normal picture, so it needs no update here.
void Button::loadTexturePressed(std::string_view picture) {
    look_.pressed = findPicture(picture);
    refreshLook();
}

void Button::loadTextureDisabled(std::string_view picture) {
    look_.disabled = findPicture(picture);
    refreshLook();
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::setSlice(const Insets& slice) {
    face_->setInsets(slice);
}

void Button::setPressEffectEnabled(bool enabled) {
    look_.pressEffect = enabled;
    refreshLook();
}

void Button::setTitleText(std::string_view text) {
    title_->setText(text);
    naturalSizeChanged();
}

void Button::setTitleFontSize(float points) {
    title_->setFontSize(points);
    naturalSizeChanged();
}

void Button::setTitleOffset(Vec2 offset) {
    look_.titleOffset = offset;
    layoutRenderers();
}

void Button::setTitlePadding(float padding) {
    look_.titlePadding = padding;
    layoutRenderers();
}

Size Button::naturalSize() const {
    return look_.normal ? look_.normal->size() : title_->textSize();
}

// With a width of 200, padding 12 and an offset of 5, the margin is 17 and the title gets 166,
// which leaves 12 clear on the side it moves towards. A button sized by its title passes an empty
// size instead, as its own width comes from that text. The floor of 1 keeps a narrow button from
// giving a zero or negative width.
void Button::layoutRenderers() {
    cover(*face_, localBounds());
    const float margin = look_.titlePadding + std::abs(look_.titleOffset.x);
    const bool titleGivesSize = isAutoSize() && !look_.normal;
    title_->setSize(titleGivesSize ? Size{} : Size(std::max(size().width - 2 * margin, 1.f), size().height));
    title_->setPosition(localBounds().center() + look_.titleOffset + (looksPressed() ? kPressedTitleShift : Vec2{}));
}

void Button::refreshLook() {
    // Not being bright wins over being pressed. A null here means that no picture of its own
    // exists for the state, so the normal one is shaded or greyed instead.
    SpriteFrame* special = !isBright() ? look_.disabled.get() : looksPressed() ? look_.pressed.get() : nullptr;
    face_->setFrame(special ? special : look_.normal.get());
    face_->setColor(looksPressed() && !special ? kPressedShade : kWhite);
    face_->setShader(!isBright() && !special ? Shader::Gray : Shader::Plain);
    title_->setOpacity(isBright() ? 255 : kDimmedTitleOpacity);
    layoutRenderers();
}

void Button::copyFrom(const Node& source) {
    look_ = static_cast<const Button&>(source).look_;
    Widget::copyFrom(source);
}

}  // namespace engine
