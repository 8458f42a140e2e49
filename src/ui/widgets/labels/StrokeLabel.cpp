#include "ui/widgets/labels/StrokeLabel.h"

#include <cmath>

#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

constexpr int kDegreesBetweenCopies = 15;

}  // namespace

StrokeLabel::StrokeLabel(TextNode* label, Color3 outlineColor, Color3 textColor, float width)
    : label_(label), outlineColor_(outlineColor), textColor_(textColor) {
    setAnchorPoint({0, 0});
    label_->setAnchorPoint({0.5f, 0.5f});
    setStrokeSize(width);
}

void StrokeLabel::setStrokeSize(float width) {
    width_ = width;
    setFrame(nullptr);
    const Size canvas = label_->contentSize() + Size(width, width) * 2;
    setContentSize({std::ceil(canvas.width), std::ceil(canvas.height)});
}

/// The picture is made here because only drawing is sure to have a GL context.
void StrokeLabel::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture() && !contentSize().empty()) {
        setTexture(renderToTexture(contentSize(), [this](Renderer& offscreen) { paint(offscreen); }));
    }
    Sprite::draw(renderer, toWorld);
}

void StrokeLabel::paint(Renderer& renderer) const {
    const auto stamp = [&](Color3 color, Vec2 offset) {
        label_->setColor(color);
        label_->setPosition(contentSize().center() + offset);
        label_->visit(renderer, {});
    };
    for (int degrees = 0; degrees < 360; degrees += kDegreesBetweenCopies) {
        const float angle = toRadians(static_cast<float>(degrees));
        stamp(outlineColor_, Vec2(std::sin(angle), std::cos(angle)) * width_);
    }
    stamp(textColor_, {});
}
