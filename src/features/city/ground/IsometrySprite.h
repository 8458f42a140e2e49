#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

/// A sprite of a city ground. Below an `IsometryNode` it is drawn by that node, always before its own children.
class IsometrySprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Null when no loaded sheet has the frame.
    static IsometrySprite* createWithSpriteFrameName(std::string_view name);
};
