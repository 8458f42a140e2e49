#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/Markup.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Font;
class FontLibrary;

/// A text shaped, wrapped and aligned. It is in points from the lower left corner of its box, whatever the window's
/// scale, and needs no graphics context. Offsets count bytes of the text without its markup.
class TextLayout {
public:
    struct Glyph {
        const Font* font = nullptr;
        uint32_t index = 0;
        Vec2 position;  ///< of the pen
        TextAttributes attributes;
    };

    struct Underline {
        Vec2 start;  ///< on the baseline
        float width = 0;
        TextAttributes attributes;
    };

    TextLayout() = default;
    TextLayout(FontLibrary& fonts, const RichText& text, const TextFormat& format);

    /// The format's area, with the text's own extent for a side that is 0.
    Size boxSize() const { return boxSize_; }
    /// The extent of the lines alone; 0 by 0 for an empty text.
    Size textSize() const { return textSize_; }
    /// Holds all that is drawn, also what overflows the box.
    const Rect& inkBounds() const { return inkBounds_; }
    size_t lineCount() const { return lines_.size(); }

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Underline>& underlines() const { return underlines_; }

    /// Where a caret before the character at `offset` stands: no width, and the height of its line.
    Rect caretAt(size_t offset) const;
    /// The caret offset nearest to a point.
    size_t offsetAt(Vec2 point) const;
    /// The address of the link under a point, or null.
    const std::string* linkAt(Vec2 point) const;

private:
    friend class TextLayoutBuilder;

    struct Caret {
        size_t offset = 0;
        float x = 0;
    };

    struct Line {
        float bottom = 0;
        std::vector<Caret> carets;  ///< in order of offset, never empty
    };

    Size boxSize_;
    Size textSize_;
    Rect inkBounds_;
    float lineHeight_ = 0;
    std::vector<Glyph> glyphs_;
    std::vector<Underline> underlines_;
    std::vector<Line> lines_;
    std::vector<std::string> links_;
};

}  // namespace engine
