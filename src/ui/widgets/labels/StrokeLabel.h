#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"

/// A fixed text with an outline of any width, painted once into a picture. For the usual thin outline, a label's
/// `FontStyle::Outline` is sharper and cheaper.
class StrokeLabel : public engine::Sprite {
public:
    StrokeLabel(engine::TextNode* label, engine::Color3 outlineColor, engine::Color3 textColor, float width);

    float getStrokeSize() const { return width_; }
    void setStrokeSize(float width);

    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    void paint(engine::Renderer& renderer) const;

    engine::Ref<engine::TextNode> label_;
    engine::Color3 outlineColor_;
    engine::Color3 textColor_;
    float width_ = 0;
};
