/*
 * Places a text in a box and answers questions about the result. The builder cuts the text at line
 * feeds, has each piece shaped and wrapped as a `Paragraph`, measures the lines and then fills the
 * layout with glyphs, underlines and carets. `measure` must run before `placeLines`, which uses
 * the box and line height it sets. Heights grow upwards from the box's bottom edge, so later lines
 * lie at smaller ones. `caretAt`, `offsetAt` and `linkAt` read only these stored results.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/FontLibrary.h"
#include "engine/text/Paragraph.h"

namespace engine {
namespace {

// Shares of the font size. They are the same for every face, so that mixed scripts keep an even line pitch, and they
// put capitals and figures in the middle of the line.
constexpr float kLineHeight = 1.25f;
constexpr float kCapitalHeight = 0.71f;

/// How much of the spare room goes before the text: none, half or all.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // The alignments 0, 1 and 2 become 0, 0.5 and 1; the clamp keeps other numbers cast to the
    // enum within that range.
    return std::clamp(static_cast<int>(alignment), 0, 2) / 2.0f;
}

template <class Range, class Distance>
const auto& nearest(const Range& range, Distance distance) {
    // The range must not be empty. Of two equally near elements the first is chosen.
    return *std::min_element(range.begin(), range.end(), [&](const auto& a, const auto& b) {
        return std::abs(distance(a)) < std::abs(distance(b));
    });
}

}  // namespace

/// Fills a layout: measures all lines first, since alignment depends on the whole, then places them.
class TextLayoutBuilder {
public:
    TextLayoutBuilder(TextLayout& layout, const TextFormat& format) : layout_(layout), format_(format) {}

    void build(FontLibrary& fonts, const RichText& text) {
        const bool wraps = format_.wrap && format_.area.width > 0;
        // The `<=` gives an empty text, or one that ends in a line feed, its last empty line:
        // `a\n` yields two paragraphs.
        for (size_t begin = 0; begin <= text.text.size();) {
            const size_t end = std::min(text.text.find('\n', begin), text.text.size());
            Paragraph paragraph(fonts, text, begin, end, format_);
            auto lines = paragraph.wrap(wraps ? format_.area.width : std::numeric_limits<float>::infinity());
            blocks_.push_back({std::move(paragraph), std::move(lines)});
            begin = end + 1;
        }
        placeLines(measure(text.text.empty()));
    }

private:
    struct Block {
        Paragraph paragraph;
        std::vector<Paragraph::Line> lines;
    };

    /// Sets the sizes and returns the top of the first line.
    float measure(bool empty) {
        layout_.lineHeight_ = std::ceil(format_.fontSize * kLineHeight);
        float width = 0;
        // Starts one spacing short, since spacing lies only between lines: 3 lines of 25 with a
        // spacing of 2 make -2 + 3 * 27 = 79.
        float height = -format_.lineSpacing;
        for (const Block& block : blocks_) {
            for (const Paragraph::Line& line : block.lines) width = std::max(width, line.width);
            height += block.lines.size() * (layout_.lineHeight_ + format_.lineSpacing);
        }
        // An empty text reports no size, yet `height` keeps its one line for placing the caret.
        const Size text = empty ? Size{} : Size{std::ceil(width), height};
        const Size area = format_.area;
        layout_.textSize_ = text;
        layout_.boxSize_ = {area.width > 0 ? area.width : text.width, area.height > 0 ? area.height : text.height};

        // In a box 100 high, centred text of 40 starts at 100 - 60 * 0.5 = 70. If the text is
        // higher than the box the spare room is negative, and centred text sticks out equally
        // above and below.
        const float top = layout_.boxSize_.height - (layout_.boxSize_.height - height) * leadingShare(format_.vertical);
        const float left = (layout_.boxSize_.width - width) * leadingShare(format_.horizontal);
        const float margin = format_.fontSize / 2;
        layout_.inkBounds_ = {left - margin, top - height - margin, width + 2 * margin, height + 2 * margin};
        return top;
    }

    void placeLines(float top) {
        for (const Block& block : blocks_) {
            for (const Paragraph::Line& line : block.lines) {
                placeLine(block.paragraph, line, top - layout_.lineHeight_);
                top -= layout_.lineHeight_ + format_.lineSpacing;
            }
        }
    }

    void placeLine(const Paragraph& paragraph, const Paragraph::Line& line, float bottom) {
        const float left = (layout_.boxSize_.width - line.width) * leadingShare(format_.horizontal);
        // Puts the baseline where capitals are centred: at size 20 the line is 25 high and
        // capitals take 14.2, so it lies 5.4 above the bottom.
        Vec2 pen{left, bottom + (layout_.lineHeight_ - format_.fontSize * kCapitalHeight) / 2};
        layout_.lines_.push_back({bottom});
        auto& carets = layout_.lines_.back().carets;

        // The line's last caret follows the character read last, wherever that is drawn.
        const auto& clusters = paragraph.clusters();
        const Paragraph::Cluster* last = line.visibleEnd > line.begin ? &clusters[line.visibleEnd - 1] : nullptr;
        // A line with nothing visible still needs a caret, because `offsetAt` chooses among the
        // carets of the nearest line.
        if (!last) {
            carets.push_back({paragraph.offsetOf(clusters.empty() ? 0 : clusters[line.begin].firstCharacter), left});
        }
        for (const Paragraph::Cluster* cluster : paragraph.visualOrder(line)) {
            placeGlyphs(paragraph, *cluster, pen);
            if (cluster->attributes.underline) underline(*cluster, pen);
            for (size_t i = 0; i < cluster->characterCount + (cluster == last ? 1 : 0); ++i) {
                // Characters of one cluster share its width evenly: three in a ligature 30 wide
                // get carets at 0, 10 and 20, or at 30, 20 and 10 when read from right to left.
                // The extra one of the last cluster lands on the far edge.
                const float share = static_cast<float>(i) / cluster->characterCount;
                carets.push_back({paragraph.offsetOf(cluster->firstCharacter + i),
                                  pen.x + cluster->width * (cluster->rightToLeft() ? 1 - share : share)});
            }
            pen.x += cluster->width;
        }
        // The carets were added in drawing order, but `caretAt` stops at the first greater offset
        // and so needs them rising.
        std::sort(carets.begin(), carets.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    }

    void placeGlyphs(const Paragraph& paragraph, const Paragraph::Cluster& cluster, Vec2 pen) {
        const float size = format_.fontSize;
        for (size_t i = 0; i < cluster.glyphCount; ++i) {
            // Glyphs are stored in reading order, so a right-to-left cluster is drawn from its
            // last glyph. `pen` is a copy here; the caller moves its own by the cluster's width,
            // which includes the character spacing.
            const size_t fromLeft = cluster.rightToLeft() ? cluster.glyphCount - 1 - i : i;
            const ShapedGlyph& glyph = paragraph.glyphs()[cluster.firstGlyph + fromLeft];
            const Vec2 position{pen.x + glyph.offsetX * size, pen.y + glyph.offsetY * size};
            if (glyph.index != kNoGlyph)
                layout_.glyphs_.push_back({cluster.font, glyph.index, position, cluster.attributes});
            pen.x += glyph.advance * size;
        }
    }

    void underline(const Paragraph::Cluster& cluster, Vec2 pen) {
        constexpr float kTouching = 0.1f;
        auto& underlines = layout_.underlines_;
        // A cluster that touches the last underline on the same baseline, with equal attributes,
        // lengthens it. The tolerance absorbs rounding in the summed widths.
        const bool continues = !underlines.empty() && underlines.back().attributes == cluster.attributes &&
                               underlines.back().start.y == pen.y &&
                               std::abs(underlines.back().start.x + underlines.back().width - pen.x) < kTouching;
        if (!continues) underlines.push_back({pen, 0, cluster.attributes});
        underlines.back().width += cluster.width;
    }

    TextLayout& layout_;
    const TextFormat& format_;
    std::vector<Block> blocks_;
};

// The links are copied because the stored attributes refer to them by index and `linkAt` returns a
// pointer into this copy.
TextLayout::TextLayout(FontLibrary& fonts, const RichText& text, const TextFormat& format) : links_(text.links) {
    fonts.countShaping();
    TextLayoutBuilder(*this, format).build(fonts, text);
}

Rect TextLayout::caretAt(size_t offset) const {
    // Where one line's end is the next one's start, the later line has the caret.
    Rect found;
    for (const Line& line : lines_) {
        for (const Caret& caret : line.carets) {
            // An offset inside a character, or in spaces dropped at a wrap, gets the caret before
            // it. One past the end gets the last caret.
            if (caret.offset > offset) return found;
            found = {caret.x, line.bottom, 0, lineHeight_};
        }
    }
    return found;
}

size_t TextLayout::offsetAt(Vec2 point) const {
    if (lines_.empty()) return 0;
    // Lines are compared by their middles, so a point above, below or beside the text still finds
    // the nearest line, and then its nearest caret.
    const Line& line = nearest(lines_, [&](const Line& each) { return each.bottom + lineHeight_ / 2 - point.y; });
    return nearest(line.carets, [&](const Caret& caret) { return caret.x - point.x; }).offset;
}

const std::string* TextLayout::linkAt(Vec2 point) const {
    // Links are always underlined, so the underlines say where they are.
    constexpr float kShareBelowBaseline = 0.25f;
    for (const Underline& line : underlines_) {
        // With a line height of 24 the area reaches from 6 below the baseline to 18 above it.
        const Rect area{line.start.x, line.start.y - lineHeight_ * kShareBelowBaseline, line.width, lineHeight_};
        if (line.attributes.link != TextAttributes::kNoLink && area.contains(point)) {
            return &links_[line.attributes.link];
        }
    }
    return nullptr;
}

}  // namespace engine
