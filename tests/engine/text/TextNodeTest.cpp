#include <algorithm>

#include "engine/base/Missing.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/AtlasTextNode.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextNode.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TextNodeTest : public EngineTest {
protected:
    TextNode* addText(std::string_view text, const TextFormat& format, Vec2 position = {360, 640}) {
        auto* node = add<TextNode>(text, format);
        node->setPosition(position);
        return node;
    }

    Image capture() {
        needGraphics();
        return director.capture();
    }

    static auto countOf(const Image& image, Color3 color) {
        return std::count(image.pixels().begin(), image.pixels().end(), Color4(color));
    }

    static std::vector<Color4> inkOf(const Image& image) {
        std::vector<Color4> ink;
        std::remove_copy(image.pixels().begin(), image.pixels().end(), std::back_inserter(ink), Color4(kBlack));
        return ink;
    }
};

TEST_F(TextNodeTest, SizeIsRightAtOnceOffStageAndMarkupIsOffUntilAskedFor) {
    auto* node = create<TextNode>("<b>stone and iron</b>");
    const Size literal = node->contentSize();
    node->setMarkupEnabled(true);
    EXPECT_LT(node->contentSize().width, literal.width);
    node->setArea({110, 0});
    EXPECT_EQ(node->contentSize(), Size(110, 2 * literal.height));

    TextNode* copy = cloneOf(node);
    copy->setText("<b>stone</b>");
    EXPECT_EQ(copy->contentSize(), Size(110, literal.height));
}

TEST_F(TextNodeTest, AllSizesStylesAndScriptsShareOneDrawCallAndAreShapedOnce) {
    TextNode* node = nullptr;
    for (int style = 0; style < 4; ++style) {
        node = addText("Keep Ж城ع", {.fontSize = 20.f + style * 9, .style = FontStyle(style)}, {360, 200 * style + 99});
    }
    const auto shaped = FontLibrary::get().shapeCount();
    EXPECT_EQ(draw(), 1);
    node->setText("Keep Ж城ع");
    node->setFontStyle(FontStyle::Shadow);
    node->setColor(kRed);
    step();
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(FontLibrary::get().shapeCount(), shaped);
}

TEST_F(TextNodeTest, MarkupColoursIgnoreTheNodesColourAndEffectsLieUnderTheLetters) {
    director.setFrameSize({360, 640});
    add<ColorLayer>(kWhite);
    auto* node = addText("H<font color='#ff0000'>H</font>", {.fontSize = 80});
    node->setMarkupEnabled(true);
    node->setColor(kBlue);
    const Image plain = capture();
    EXPECT_GT(countOf(plain, kBlue), 50);
    EXPECT_GT(countOf(plain, kRed), 50);
    EXPECT_EQ(countOf(plain, kBlack), 0);

    node->setFontStyle(FontStyle::Outline);
    const Image outlined = capture();
    EXPECT_EQ(countOf(outlined, kRed), countOf(plain, kRed));
    EXPECT_GT(countOf(outlined, kBlack), 50);
}

TEST_F(TextNodeTest, IsAsCrispInASmallWindowAndBetweenPixelsAsAtFullSize) {
    auto* node = addText("Hill", {.fontSize = 20});
    const auto fullSize = inkOf(capture());
    ASSERT_FALSE(fullSize.empty());

    director.setFrameSize({360, 640});
    node->setFontSize(40);
    node->setPosition({100.6f, 200.9f});
    EXPECT_TRUE(inkOf(capture()) == fullSize);
}

TEST_F(TextNodeTest, AFullAtlasStartsAgainWithoutHarmingTheFrame) {
    director.setFrameSize({360, 640});
    addText("Hill", {.fontSize = 40}, {360, 100});
    const auto expected = inkOf(capture());

    // Black on black: it fills the atlas and shows nothing.
    auto* filler = addText("城市英雄联盟", {});
    filler->setColor(kBlack);
    const int generation = GlyphAtlas::get().generation();
    for (int size = 500; size > 400 && GlyphAtlas::get().generation() == generation; --size) {
        filler->setFontSize(size);
        ASSERT_TRUE(inkOf(capture()) == expected);
    }
    EXPECT_NE(GlyphAtlas::get().generation(), generation);
    EXPECT_TRUE(inkOf(capture()) == expected);
}

class BitmapTextTest : public EngineTest {
protected:
    /// Two cells of 10 by 20: red, then green.
    BitmapTextTest() {
        addPicture("font/digits.png", 20, 20, kRed)->update(10, 0, Image(10, 20, kGreen));
        clearMissingThings();
    }
};

TEST_F(BitmapTextTest, ACharacterSheetShowsItsCellsAndSkipsOtherCharacters) {
    auto* node = add<AtlasTextNode>("1x02", "font/digits.png", Size(10, 20), '0');
    node->setAnchorPoint({0, 0});
    EXPECT_EQ(node->contentSize(), Size(20, 20));
    draw();
    EXPECT_THAT(pixel({5, 10}), IsColor(kGreen));
    EXPECT_THAT(pixel({15, 10}), IsColor(kRed));
}

TEST_F(BitmapTextTest, AFontPlacesGlyphsByOffsetAdvanceAndScale) {
    writeFile("font/a.fnt", R"({"image": "digits.png", "scale": 0.5, "lineHeight": 20, "glyphs": {
        "Ж": {"rect": [0, 0, 10, 20], "advance": 15}, ",": {"rect": [10, 0, 10, 5], "offset": [0, 15]}}})");
    auto* node = add<BitmapTextNode>("Ж,", "font/a.fnt");
    node->setAnchorPoint({0, 0});
    EXPECT_EQ(node->contentSize(), Size(50, 40));
    draw();
    EXPECT_THAT(pixel({10, 30}), IsColor(kRed));
    EXPECT_THAT(pixel({40, 5}), IsColor(kGreen));
    EXPECT_THAT(pixel({40, 30}), IsColor(kBlack));
}

TEST_F(BitmapTextTest, DamagedFontsAreEmptyAndReported) {
    writeFile("font/a.fnt", R"({"image": "digits.png", "lineHeight": 9, "glyphs": {"0": {"rect": [0, 0, 99, 9]}}})");
    EXPECT_EQ(create<BitmapTextNode>("0", "font/a.fnt")->contentSize(), Size());
    EXPECT_EQ(create<AtlasTextNode>("0", "font/digits.png", Size(), '0')->contentSize(), Size());
    EXPECT_THAT(missingThings(), ElementsAre("character sheet font/digits.png", "font font/a.fnt"));
}

}  // namespace
