#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

/// A short text, centred on its position, from a frame that holds a row of equal cells. Its characters are sprites of
/// that frame's sheet, so that it batches with the map around it.
class MultipleSingleCharSprite : public engine::Node {
public:
    /// Without a frame, `create` gives null.
    MultipleSingleCharSprite(engine::SpriteFrame* sheet, engine::Size cell, char firstCharacter);

    /// A character that the sheet lacks leaves a gap.
    void setText(std::string_view text);
    void clearText() { removeAllChildren(); }

protected:
    bool init() override { return sheet_; }

private:
    engine::Ref<engine::SpriteFrame> sheet_;
    engine::Size cell_;
    char firstCharacter_;
};
