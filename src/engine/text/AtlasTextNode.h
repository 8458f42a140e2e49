#pragma once

#include <string_view>

#include "engine/text/BitmapTextNode.h"

namespace engine {

/// Shows a text, usually a number, from a character sheet: a picture of equal cells for consecutive characters.
class AtlasTextNode : public BitmapTextNode {
public:
    AtlasTextNode() = default;
    AtlasTextNode(std::string_view text, std::string_view picturePath, Size cell, char32_t firstCharacter) {
        setSheet(picturePath, cell, firstCharacter);
        setText(text);
    }

    void setSheet(std::string_view picturePath, Size cell, char32_t firstCharacter) {
        setFont(BitmapFont::fromSheet(picturePath, cell, firstCharacter));
    }
    /// A character sheet that is a frame of a sheet, which `name` names in the log when it is absent.
    void setSheet(SpriteFrame* picture, Size cell, char32_t firstCharacter, std::string_view name) {
        setFont(BitmapFont::fromSheet(picture, cell, firstCharacter, name));
    }
};

}  // namespace engine
