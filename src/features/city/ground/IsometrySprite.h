#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

/// A diamond of a picture that is opaque throughout, in the sprite's own space: its middle, and its half width and
/// half height.
struct SolidDiamond {
    engine::Vec2 centre;
    engine::Vec2 reach;
};

/// A sprite of a city ground. Below an `IsometryNode` it is drawn by that node, always before its own children.
class IsometrySprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Null when no loaded sheet has the frame.
    static IsometrySprite* createWithSpriteFrameName(std::string_view name);

    /// The node draws the diamond without blending, and the picture around it as usual.
    void setSolidDiamond(std::optional<SolidDiamond> diamond) { solid_ = diamond; }
    const std::optional<SolidDiamond>& solidDiamond() const { return solid_; }

private:
    std::optional<SolidDiamond> solid_;
};
