/*
 * Lays out parsed markup and checks line breaks, sizes, alignment, the choice of fonts,
 * right-to-left order and the way between text offsets and points. Most sizes are compared with
 * those of another layout, so the tests hold few numbers that depend on a typeface. Offsets count
 * bytes, and y grows upwards, so the first line has the highest carets. The last tests damage or
 * hide the font files and expect a layout all the same.
 */
#include <set>

#include "engine/base/Missing.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TextLayoutTest : public EngineTest {
protected:
    static TextLayout layOut(std::string_view markup, const TextFormat& format = {}) {
        return {FontLibrary::get(), parseMarkup(markup), format};
    }

    /// The lines of `text` in a box exactly as wide as `ruler`.
    static std::vector<std::string> wrapped(const std::string& text, std::string_view ruler) {
        // An area height of 0 sets no height, so the box is as high as its lines, which the line
        // number below relies on.
        const TextLayout layout = layOut(text, {.area = {layOut(ruler).textSize().width, 0}});
        std::vector<std::string> lines(layout.lineCount());
        for (size_t i = 0; i < text.size(); ++i) {
            const Rect caret = layout.caretAt(i);
            // The first line's caret touches the top of the box and gives 0, one a line lower
            // gives 1; rounding absorbs float error. Text is added byte by byte, so every byte of
            // a character has to report the same line.
            lines.at(std::lround((layout.boxSize().height - caret.maxY()) / caret.height)) += text[i];
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenIdeographsAndInsideOverlongWords) {
    // The space at the break stays on the upper line, although the ruler has no room for it.
    EXPECT_THAT(wrapped("stone and iron", "stone and"), ElementsAre("stone and ", "iron"));
    EXPECT_THAT(wrapped("one\n\ntwo", "wide enough"), ElementsAre("one\n", "\n", "two"));
    EXPECT_THAT(wrapped("0000000", "000"), ElementsAre("000", "000", "0"));
    // Four ideographs would fit, but the full stop may not begin a line, so the one before it
    // moves down too.
    EXPECT_THAT(wrapped("城市英雄。联盟", "城市英雄"), ElementsAre("城市英", "雄。联盟"));
    // Even a box narrower than a letter takes one letter on each line.
    EXPECT_THAT(wrapped("WW", "i"), ElementsAre("W", "W"));
    EXPECT_EQ(layOut("stone and iron", {.area = {10, 0}, .wrap = false}).lineCount(), 1u);
}

TEST_F(TextLayoutTest, MeasuresAndAlignsInNineWays) {
    const Size line = layOut("Wood").textSize();
    EXPECT_EQ(layOut("").boxSize(), Size());
    EXPECT_EQ(layOut("Wood\nWood", {.lineSpacing = 8}).boxSize(), Size(line.width, 2 * line.height + 8));
    // Spacing follows each of the four letters, the last included: 4 * 4 = 16.
    EXPECT_EQ(layOut("Wood", {.characterSpacing = 4}).textSize().width, line.width + 16);
    EXPECT_GT(layOut("Wood ").textSize().width, line.width);

    for (int across = 0; across < 3; ++across) {
        for (int down = 0; down < 3; ++down) {
            const TextLayout layout = layOut(
                "Wood",
                {.horizontal = HorizontalAlignment(across), .vertical = VerticalAlignment(down), .area = {200, 100}});
            // The casts rely on the order of the enumerators: left to right, and top to bottom.
            // With y growing upwards, down = 0 leaves all the spare height below the text and down
            // = 2 leaves none.
            const Vec2 expected{(200 - line.width) * across / 2, (100 - line.height) * (2 - down) / 2};
            EXPECT_THAT(layout.caretAt(0).origin(), IsNear(expected, 1));
            EXPECT_EQ(layout.boxSize(), Size(200, 100));
        }
    }
}

TEST_F(TextLayoutTest, FindsEveryScriptInSomeFont) {
    const TextLayout layout = layOut("AЖ城あ한ع", {.fontName = "title"});
    std::set<const Font*> fonts;
    for (const auto& glyph : layout.glyphs()) {
        // Index 0 is the glyph a font shows for a character it lacks.
        EXPECT_NE(glyph.index, 0u);
        fonts.insert(glyph.font);
    }
    EXPECT_EQ(fonts.size(), 3u);
    EXPECT_EQ(layOut("A", {.fontName = "Unheard Of"}).glyphs()[0].font, layOut("A").glyphs()[0].font);
}

TEST_F(TextLayoutTest, APictographThatNoTypefaceHasIsNeitherDrawnNorGivenRoom) {
    // A face, a sword with its picture selector, and a family joined into one.
    const TextLayout plain = layOut("Hail  Isolde");
    const TextLayout with = layOut("Hail \U0001F600\U0001F5E1\uFE0F\U0001F468\u200D\U0001F469 Isolde");
    for (const auto& glyph : with.glyphs()) EXPECT_NE(glyph.index, kNoGlyph);
    EXPECT_NEAR(with.textSize().width, plain.textSize().width, 1);
}

TEST_F(TextLayoutTest, JoinsArabicAndRunsItRightToLeftAroundFigures) {
    // Joined letters are narrower than ones standing alone, so three of them take less than three
    // times the width of one.
    EXPECT_LT(layOut("سسس").textSize().width, 2.8f * layOut("س").textSize().width);

    // Offsets: "a " 0-1, the two letters 2 and 4, a space 6, the figures 7 and 8.
    const TextLayout layout = layOut("a سم 12");
    const auto x = [&](size_t offset) { return layout.caretAt(offset).x; };
    // From left to right the order is a, 1, 2, then the second Arabic letter and the first: the
    // figures stand left of the letters they follow but still read left to right.
    EXPECT_LT(x(0), x(7));
    EXPECT_LT(x(7), x(8));
    EXPECT_LT(x(8), x(4));
    EXPECT_LT(x(4), x(2));
}

TEST_F(TextLayoutTest, CaretsAndPointsLeadToEachOther) {
    const TextLayout layout = layOut("fiЖ\n\n城");
    // Offsets 3, 7 and 8 are left out because they fall inside a character; 9 is the end of the
    // text.
    for (const size_t offset : {0, 1, 2, 4, 5, 6, 9}) {
        EXPECT_EQ(layout.offsetAt(layout.caretAt(offset).center()), offset);
    }
    EXPECT_EQ(layout.offsetAt({-50, 500}), 0u);
    EXPECT_EQ(layout.offsetAt({500, -50}), 9u);
    EXPECT_GT(layOut("").caretAt(0).height, 0);
}

TEST_F(TextLayoutTest, ALinkIsHitOnEachOfItsLinesAndNowhereElse) {
    const TextLayout layout = layOut("<u>see</u> <a href='help'>our<br>page</a> now");
    // The step of 3 to the right moves the point from the caret's edge into the character that
    // follows it.
    const auto linkAfter = [&](size_t offset) { return layout.linkAt(layout.caretAt(offset).center() + Vec2{3, 0}); };
    EXPECT_THAT(linkAfter(4), testing::Pointee(std::string("help")));
    EXPECT_THAT(linkAfter(11), testing::Pointee(std::string("help")));
    // Offset 0 is underlined but no link, and 13 is the n after the link's second line.
    EXPECT_EQ(linkAfter(0), nullptr);
    EXPECT_EQ(linkAfter(13), nullptr);
}

TEST_F(TextLayoutTest, ADamagedFontIsReportedWhenFirstNeeded) {
    clearMissingThings();
    writeFile("Fonts/cjk.ttc", "no font");
    // Only the first 300 bytes are kept, so the file is there but cut short.
    writeFile("Fonts/title.ttf", director.files().read("Fonts/title.ttf")->substr(0, 300));
    // This text needs neither damaged font, and its tab, malformed byte and line ending are not
    // reported either.
    layOut("Stone\tи\xff\r\n");
    EXPECT_THAT(missingThings(), ElementsAre());

    // With no typeface for it, the ideograph is left out, not drawn as a box.
    EXPECT_EQ(layOut("A城", {.fontName = "title"}).glyphs().size(), 1u);
    EXPECT_THAT(missingThings(), ElementsAre("font Fonts/cjk.ttc", "font Fonts/title.ttf"));
}

TEST_F(TextLayoutTest, WithoutAnyFontTextIsEmpty) {
    director.files().setSearchPaths({"nowhere"});
    // The narrow area also makes sure that wrapping comes to an end when nothing has a width.
    const TextLayout layout = layOut("a\nb c", {.area = {5, 0}});
    EXPECT_TRUE(layout.glyphs().empty());
    EXPECT_EQ(layout.textSize().width, 0);
}

}  // namespace
