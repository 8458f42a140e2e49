#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Characters cut from one picture (docs/formats.md).
struct BitmapFont {
    /// In pixels of the picture.
    struct Glyph {
        Rect rect;
        Vec2 offset;  ///< Right and down from the pen at the top of the line.
        float advance = 0;
    };

    /// Both give null for what is absent or damaged, and report it.
    static std::shared_ptr<const BitmapFont> load(std::string_view path);
    static std::shared_ptr<const BitmapFont> fromSheet(std::string_view picturePath, Size cell, char32_t first);
    /// The same from a picture at hand, such as a frame of a sheet, so that the text batches with the sheet's frames.
    static std::shared_ptr<const BitmapFont> fromSheet(SpriteFrame* picture, Size cell, char32_t first,
                                                       std::string_view name);

    Ref<SpriteFrame> picture;
    float pixelsPerPoint = 1;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

private:
    static std::shared_ptr<const BitmapFont> read(std::string_view path);
};

}  // namespace engine
