#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/TextFormat.h"

namespace engine {

class FontLibrary;

/// The shaped text between two line feeds, in reading order, ready to be cut into lines.
class Paragraph {
public:
    /// Characters that are drawn together and never parted: a letter with its marks, or a ligature.
    struct Cluster {
        const Font* font = nullptr;
        TextAttributes attributes;
        size_t firstCharacter = 0;
        size_t characterCount = 0;
        size_t firstGlyph = 0;
        size_t glyphCount = 0;
        float width = 0;   ///< points
        int8_t level = 0;  ///< depth of nested directions

        bool rightToLeft() const { return level % 2 != 0; }
    };

    /// A range of clusters. The spaces at which it was wrapped come after `visibleEnd` and take no room.
    struct Line {
        size_t begin = 0;
        size_t visibleEnd = 0;
        size_t end = 0;
        float width = 0;
    };

    /// Shapes the bytes from `begin` to `end`.
    Paragraph(FontLibrary& fonts, const RichText& text, size_t begin, size_t end, const TextFormat& format);

    /// At least one line. A word wider than `width` is cut.
    std::vector<Line> wrap(float width) const;

    /// The visible clusters of a line from left to right.
    std::vector<const Cluster*> visualOrder(const Line& line) const;

    const std::vector<Cluster>& clusters() const { return clusters_; }
    const std::vector<ShapedGlyph>& glyphs() const { return glyphs_; }
    /// The byte offset of a character; one past the last is the paragraph's end.
    size_t offsetOf(size_t character) const { return offsets_[character]; }

private:
    struct RunStyle;

    std::vector<int8_t> resolveDirections() const;
    void shapeRun(const RunStyle& style, size_t first, size_t end, const TextFormat& format);
    bool isSpace(size_t cluster) const;
    bool canBreakBefore(size_t cluster) const;
    size_t endOfLine(size_t begin, float width) const;

    std::vector<uint32_t> characters_;
    std::vector<size_t> offsets_;
    std::vector<ShapedGlyph> glyphs_;
    std::vector<Cluster> clusters_;
};

}  // namespace engine
