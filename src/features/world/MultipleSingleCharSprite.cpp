/*
 * Lays out a text as one sprite per character, each cut from a row of equal cells.
 */
#include "features/world/MultipleSingleCharSprite.h"

#include "engine/render/Sprite.h"

using namespace engine;

MultipleSingleCharSprite::MultipleSingleCharSprite(SpriteFrame* sheet, Size cell, char firstCharacter)
    : sheet_(sheet), cell_(cell), firstCharacter_(firstCharacter) {}

void MultipleSingleCharSprite::setText(std::string_view text) {
    clearText();
    const float middle = (static_cast<float>(text.size()) - 1) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With '0' first and cells 10 wide, '3' starts at x 30.
        const Rect part{{(text[i] - firstCharacter_) * cell_.width, 0}, cell_};
        if (part.x < 0 || part.maxX() > sheet_->size().width) continue;
        auto* character = create<Sprite>(sheet_.get());
        character->setTextureRect(part);
        // Three characters sit at -1, 0 and 1 cell widths.
        character->setPositionX(cell_.width * (static_cast<float>(i) - middle));
        addChild(character);
    }
}
