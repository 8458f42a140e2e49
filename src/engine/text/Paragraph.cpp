/*
 * Shapes one paragraph of rich text and cuts it into lines. The constructor decodes the bytes,
 * asks FriBidi for the directions and splits the characters into runs of one font, span, script
 * and direction; each run is shaped and gathered into clusters, whose widths are already in
 * points. `wrap` only adds up those widths, so it can be repeated for another width without
 * shaping again, and `visualOrder` arranges the clusters of one such line for drawing.
 */
#include "engine/text/Paragraph.h"

#include <algorithm>
#include <string_view>

#include <fribidi.h>
#include <hb.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr std::u32string_view kNeverStartsLine =
    U",.!?:;%)]}、。，．！？：；）］｝」』】》〉…ーぁぃぅぇぉっゃゅょァィゥェォッャュョ”’";
constexpr std::u32string_view kNeverEndsLine = U"([{（［｛「『【《〈“‘";

/// A text given its own measured width must not wrap through rounding.
constexpr float kWidthTolerance = 0.01f;

/// Chinese and Japanese are written without spaces and wrap between any two characters.
bool isIdeographic(char32_t c) {
    // Hangul syllables lie outside these ranges, so Korean wraps at its spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// One character in, one out, so that `characters_` and `offsets_` stay in step. A control
// character turned into a zero-width space also allows a break after it.
char32_t printable(char32_t c) {
    if (c == '\t') return ' ';
    return c < ' ' || (c >= 0x7F && c < 0xA0) ? kZeroWidthSpace : c;
}

bool isBold(const TextFormat& format, const TextAttributes& attributes) {
    return format.style == FontStyle::Bold || attributes.bold || format.fontName == FontLibrary::kTitleFace;
}

hb_script_t scriptOf(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

}  // namespace

/// What all characters of one call to the shaper have in common.
struct Paragraph::RunStyle {
    const Font* font = nullptr;
    // Compared by address, so a new span starts a new run even if its attributes are equal.
    // `shapeRun` copies what it points to, since clusters outlive the constructor.
    const TextAttributes* attributes = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int8_t level = 0;

    bool operator==(const RunStyle&) const = default;
};

Paragraph::Paragraph(FontLibrary& fonts, const RichText& text, size_t begin, size_t end, const TextFormat& format) {
    for (size_t offset = begin; offset < end;) {
        offsets_.push_back(offset);
        characters_.push_back(printable(utf8::next(text.text, offset)));
    }
    offsets_.push_back(end);
    // There may be no span to read for an empty paragraph. It gets no clusters, but `wrap` still
    // gives it one line.
    if (characters_.empty()) return;

    const std::vector<int8_t> levels = resolveDirections();
    // Finds the first span that ends after `begin`. The loop then only moves forward and has no
    // check for the last span, relying on the spans to cover the text.
    auto span = std::partition_point(text.spans.begin(), text.spans.end(),
                                     [begin](const RichText::Span& each) { return each.end <= begin; });
    RunStyle run;
    size_t runStart = 0;
    for (size_t i = 0; i < characters_.size(); ++i) {
        while (span->end <= offsets_[i]) ++span;
        const char32_t character = characters_[i];
        RunStyle style{run.font, &span->attributes, scriptOf(character), levels[i]};
        // A mark stays in the font of its letter, and punctuation in the script around it.
        if (style.script != HB_SCRIPT_INHERITED || !run.font || !run.font->has(character)) {
            style.font = fonts.fontFor(character, format.fontName, isBold(format, span->attributes));
        }
        if (style.script == HB_SCRIPT_COMMON || style.script == HB_SCRIPT_INHERITED) style.script = run.script;
        // Leading characters without a script of their own take the first real one: in `(abc` the
        // bracket starts as common and becomes Latin at `a`, so with one font and span all four
        // are shaped together.
        if (run.script == HB_SCRIPT_COMMON) run.script = style.script;
        if (style == run) continue;
        shapeRun(run, runStart, i, format);
        run = style;
        runStart = i;
    }
    shapeRun(run, runStart, characters_.size(), format);
}

std::vector<int8_t> Paragraph::resolveDirections() const {
    const auto count = static_cast<FriBidiStrIndex>(characters_.size());
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<int8_t> levels(count);
    fribidi_get_bidi_types(characters_.data(), count, types.data());
    fribidi_get_bracket_types(characters_.data(), count, types.data(), brackets.data());
    // The neutral start value lets FriBidi take the base direction from the text itself. In the
    // result, even levels read left to right and odd ones right to left; if it fails, the whole
    // paragraph counts as left to right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()) == 0) {
        levels.assign(count, 0);
    }
    return levels;
}

void Paragraph::shapeRun(const RunStyle& style, size_t first, size_t end, const TextFormat& format) {
    if (first == end || !style.font) return;
    const bool backwards = style.level % 2 != 0;
    // Spacing would tear joined letters apart.
    const float spacing = style.script == HB_SCRIPT_ARABIC ? 0 : format.characterSpacing;
    TextAttributes attributes = *style.attributes;
    attributes.bold = isBold(format, attributes);
    const size_t firstCluster = clusters_.size();
    for (ShapedGlyph glyph : style.font->shape(characters_, first, end - first, backwards)) {
        // A character that no typeface has, such as a pictograph, takes no room; it is not drawn either.
        if (glyph.index == kNoGlyph) glyph.advance = 0;
        const bool runHasCluster = clusters_.size() > firstCluster;
        if (!runHasCluster || glyph.character > clusters_.back().firstCharacter) {
            // A cluster first claims the characters up to the run's end and is cut back when the
            // next one begins. In a run of 5 with glyphs at characters 0, 2 and 3, the counts go
            // from 5 to 2 and from 3 to 1, and the last stays 2.
            if (runHasCluster) clusters_.back().characterCount -= end - glyph.character;
            clusters_.push_back({style.font, attributes, glyph.character, end - glyph.character, glyphs_.size(), 0,
                                 spacing, style.level});
        }
        ++clusters_.back().glyphCount;
        clusters_.back().width += glyph.advance * format.fontSize;
        glyphs_.push_back(glyph);
    }
}

bool Paragraph::isSpace(size_t cluster) const {
    const char32_t c = characters_[clusters_[cluster].firstCharacter];
    return c == ' ' || c == kZeroWidthSpace || c == kIdeographicSpace;
}

// Needs a cluster before this one. Spaces stay on the line they end, and a space before the
// cluster allows a break even where the punctuation rules below would forbid it.
bool Paragraph::canBreakBefore(size_t cluster) const {
    if (isSpace(cluster)) return false;
    const char32_t before = characters_[clusters_[cluster - 1].firstCharacter];
    const char32_t after = characters_[clusters_[cluster].firstCharacter];
    if (isSpace(cluster - 1)) return true;
    if (kNeverStartsLine.find(after) != std::u32string_view::npos ||
        kNeverEndsLine.find(before) != std::u32string_view::npos) {
        return false;
    }
    // `well-known` may part after its hyphen; `-5` and `1-2` stay whole.
    const bool afterHyphen = before == '-' && (after < '0' || after > '9');
    return afterHyphen || isIdeographic(before) || isIdeographic(after);
}

size_t Paragraph::endOfLine(size_t begin, float width) const {
    size_t lastBreak = begin;
    float used = 0;
    for (size_t i = begin; i < clusters_.size(); ++i) {
        used += clusters_[i].width;
        // A line gets at least one cluster, however narrow it is; otherwise `wrap` would never
        // move on.
        if (i == begin) continue;
        if (canBreakBefore(i)) lastBreak = i;
        // With clusters 10 wide and a width of 50, `aaa bbb` overflows at the second `b` (60), and
        // the line ends before the first. If no break was found, the word is cut at `i`. Spaces
        // may hang over the edge.
        if (used > width + kWidthTolerance && !isSpace(i)) return lastBreak > begin ? lastBreak : i;
    }
    return clusters_.size();
}

std::vector<Paragraph::Line> Paragraph::wrap(float width) const {
    std::vector<Line> lines;
    size_t begin = 0;
    do {
        const size_t end = endOfLine(begin, width);
        Line line{begin, end, end};
        for (size_t i = begin; i < end; ++i) line.width += clusters_[i].width;
        // Spaces that end the paragraph count while they fit: they set a caption apart from what follows it.
        while (line.visibleEnd > begin && isSpace(line.visibleEnd - 1) &&
               (end < clusters_.size() || line.width > width + kWidthTolerance)) {
            // For the line `aaa ` with clusters 10 wide, `visibleEnd` goes from 4 to 3 and the
            // width from 40 to 30.
            line.width -= clusters_[--line.visibleEnd].width;
        }
        lines.push_back(line);
        begin = end;
    } while (begin < clusters_.size());
    return lines;
}

std::vector<const Paragraph::Cluster*> Paragraph::visualOrder(const Line& line) const {
    std::vector<const Cluster*> order;
    int deepest = 0;
    for (size_t i = line.begin; i < line.visibleEnd; ++i) {
        order.push_back(&clusters_[i]);
        deepest = std::max<int>(deepest, clusters_[i].level);
    }
    // From the deepest level outwards, every stretch at that level or deeper is turned round.
    for (int level = deepest; level > 0; --level) {
        const auto inside = [level](const Cluster* cluster) { return cluster->level >= level; };
        for (auto end = order.begin(); end != order.end();) {
            const auto begin = std::find_if(end, order.end(), inside);
            end = std::find_if_not(begin, order.end(), inside);
            std::reverse(begin, end);
        }
    }
    return order;
}

}  // namespace engine
