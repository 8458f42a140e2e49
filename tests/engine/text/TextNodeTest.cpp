/*
 * Draws text nodes through the director and judges them by pixels, draw calls, triangles and the
 * counters of the glyph atlas. Glyphs share one atlas texture, which starts again when full and
 * can move into a room kept in a picture sheet; a text drawn unchanged for some frames becomes a
 * picture there, drawn as one quad. The counters of the renderer describe the last frame, so they
 * are read right after a draw or capture. The last fixture covers texts whose characters are cut
 * from a picture.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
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
        // Only pixels of exactly this colour count; the blended ones at a letter's edge do not.
        return std::count(image.pixels().begin(), image.pixels().end(), Color4(color));
    }

    // The pixels that are not black, row by row and without their places, so that captures can be
    // compared when the text stands elsewhere or the frame has another size.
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
    // The width is the area's, not the text's, while the height follows from the two lines it
    // wraps into.
    EXPECT_EQ(node->contentSize(), Size(110, 2 * literal.height));

    // The copy has to keep the area and the markup setting: it is still 110 wide, and without its
    // tags the text fits on one line.
    TextNode* copy = cloneOf(node);
    copy->setText("<b>stone</b>");
    EXPECT_EQ(copy->contentSize(), Size(110, literal.height));
}

TEST_F(TextNodeTest, AllSizesStylesAndScriptsShareOneDrawCallAndAreShapedOnce) {
    TextNode* node = nullptr;
    for (int style = 0; style < 4; ++style) {
        node = addText("Keep Ж城ع", {.fontSize = 20.f + style * 9, .style = FontStyle(style)}, {360, 200 * style + 99});
    }
    // Taken before the first draw, so drawing may not shape anything either.
    const auto shaped = FontLibrary::get().shapeCount();
    EXPECT_EQ(draw(), 1);
    // The same text, another effect and another colour change how the glyphs are drawn, not which
    // glyphs they are, so nothing needs shaping again.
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
    // No black on the white ground yet, so the black counted below can only come from the outline.
    EXPECT_EQ(countOf(plain, kBlack), 0);

    node->setFontStyle(FontStyle::Outline);
    const Image outlined = capture();
    // An outline drawn over the letters instead of under them would cover some of the red pixels.
    EXPECT_EQ(countOf(outlined, kRed), countOf(plain, kRed));
    EXPECT_GT(countOf(outlined, kBlack), 50);
}

TEST_F(TextNodeTest, IsAsCrispInASmallWindowAndBetweenPixelsAsAtFullSize) {
    auto* node = addText("Hill", {.fontSize = 20});
    const auto fullSize = inkOf(capture());
    ASSERT_FALSE(fullSize.empty());

    director.setFrameSize({360, 640});
    node->setFontSize(40);
    // In a frame scaled down by half, size 40 gives the same pixels as 20 did before, and this
    // position falls between pixels, at 50.3 and 100.45. The ink matches exactly only if the
    // glyphs are moved to whole pixels.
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
    // The generation changes when the atlas starts again.
    const int generation = GlyphAtlas::get().generation();
    // Each size needs glyphs of its own, so shrinking step by step fills the atlas. The loop stops
    // at the first restart, and the check after it fails if none came within 100 sizes.
    for (int size = 500; size > 400 && GlyphAtlas::get().generation() == generation; --size) {
        filler->setFontSize(size);
        // This includes the frame in which the atlas restarts: the other text must not lose its
        // glyphs halfway through.
        ASSERT_TRUE(inkOf(capture()) == expected);
    }
    EXPECT_NE(GlyphAtlas::get().generation(), generation);
    EXPECT_TRUE(inkOf(capture()) == expected);
}

TEST_F(TextNodeTest, TextsMoveIntoARoomThatASheetKeepsForThemAndShareItsPicturesDrawCallsUnlessTheyOutgrowIt) {
    director.setFrameSize({360, 640});
    struct Case {
        Size room;
        int drawCalls;
        bool inRoom;
    };
    // A room too small for the texts on screen is left for a texture of their own, and for good.
    for (const Case& shown : {Case{{512, 448}, 1, true}, Case{{64, 16}, 3, false}}) {
        const std::string where = fmt::format("{}", shown.room.width);
        // Sprites left from the case before would add to the draw calls counted here.
        scene->removeAllChildren();
        // A sheet with a blue picture, and clear room below it.
        Texture* sheet = addPicture(fmt::format("sheet{}.png", shown.room.width), 512, 512, kTransparent);
        sheet->update(0, 0, Image(40, 40, kBlue));
        const auto blue = makeRef<SpriteFrame>(sheet, Rect{0, 0, 40, 40});
        // A text over one picture of the sheet and under another.
        add<Sprite>(blue.get())->setPosition({360, 640});
        addText("Hill and river", {.fontSize = 30}, {360, 640});
        add<Sprite>(blue.get())->setPosition({400, 650});
        const Image alone = capture();
        // The text's glyphs are not in this sheet yet, so the texture changes twice: picture,
        // text, picture.
        EXPECT_EQ(director.renderer().stats().drawCalls, 3) << where;

        director.spriteFrames().addFrame(GlyphAtlas::kRoomFrame,
                                         makeRef<SpriteFrame>(sheet, Rect{{0, 64}, shown.room}));
        // Two frames, to see that the choice of texture lasts and that neither the move nor the
        // frame after it changes a pixel.
        for (int frame = 0; frame < 2; ++frame) {
            step();
            EXPECT_TRUE(std::ranges::equal(capture().pixels(), alone.pixels())) << where;
            EXPECT_EQ(director.renderer().stats().drawCalls, shown.drawCalls) << where;
            EXPECT_EQ(GlyphAtlas::get().texture() == sheet, shown.inRoom) << where;
        }
    }
}

TEST_F(TextNodeTest, ATextBetweenPixelsStaysSharpBesideAScaledPictureOfTheSheetThatItsRoomIsIn) {
    director.setFrameSize({360, 640});
    Texture* sheet = addPicture("roomy.png", 512, 512, kTransparent);
    sheet->update(0, 0, Image(40, 40, kBlue));
    director.spriteFrames().addFrame(GlyphAtlas::kRoomFrame, makeRef<SpriteFrame>(sheet, Rect{0, 64, 512, 448}));
    // Squeezed a little across, the text is not snapped to the pixels, yet each glyph still shows its texels one to
    // a pixel: it is sampled nearest, between pixels.
    TextNode* text = addText("Hill", {.fontSize = 30}, {100.4f, 300.3f});
    text->setScaleX(0.99f);
    const Image alone = capture();
    auto* scaled = add<Sprite>(makeRef<SpriteFrame>(sheet, Rect{0, 0, 40, 40}).get());
    scaled->setPosition({600, 1100});
    // Scaling makes this picture need filtering while the text is sampled nearest. Both read the
    // same sheet, yet they cannot share a draw call, hence the two expected below.
    scaled->setScale(1.5f);
    const Image beside = capture();
    EXPECT_EQ(GlyphAtlas::get().texture(), sheet);
    EXPECT_EQ(director.renderer().stats().drawCalls, 2);
    // Where the text alone shows anything, it shows the same beside the picture.
    int inked = 0;
    for (std::size_t at = 0; at < alone.pixels().size(); ++at) {
        // Black pixels of the first capture are passed over, because the picture is meant to
        // change some of them.
        if (alone.pixels()[at] == Color4(kBlack)) continue;
        ++inked;
        EXPECT_EQ(beside.pixels()[at], alone.pixels()[at]) << at;
    }
    // Without enough ink the loop above would have compared next to nothing and passed.
    EXPECT_GT(inked, 100);
}

class TextPictureTest : public TextNodeTest {
protected:
    // The frames drawn after the first one; a text that can become a picture has to be one by the
    // last of them.
    static constexpr int kSteady = 10;

    // These are the triangles of the frame drawn last, with everything in it, so tests with a
    // ground subtract its share.
    int triangles() { return director.renderer().stats().triangles; }

    /// The pixels that differ by more than `levels` in a channel.
    static int pixelsApart(const Image& one, const Image& other, int levels) {
        // Alpha is not compared. The comparison gives 0 or 1, so a pixel counts once however many
        // channels differ.
        int apart = 0;
        for (std::size_t at = 0; at < one.pixels().size(); ++at) {
            const Color4 a = one.pixels()[at];
            const Color4 b = other.pixels()[at];
            apart += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > levels;
        }
        return apart;
    }

    /// The frame drawn first, with glyphs, and the last of a few more, and the triangles of each.
    struct Frames {
        Image glyphs;
        int glyphTriangles = 0;
        Image settled;
        int settledTriangles = 0;
    };
    // The text has to be new or just changed when this is called; otherwise the first frame may
    // already show its picture. Each triangle count is read before the next capture replaces it.
    Frames glyphsThenSettled() {
        Frames frames;
        frames.glyphs = capture();
        frames.glyphTriangles = triangles();
        for (int frame = 0; frame < kSteady; ++frame) frames.settled = capture();
        frames.settledTriangles = triangles();
        return frames;
    }
};

TEST_F(TextPictureTest, AnOpaqueUprightTextDrawnUnchangedBecomesOneQuadWithTheSamePixels) {
    director.setFrameSize({360, 640});
    constexpr Color3 kGround(40, 90, 160);
    add<ColorLayer>(kGround);
    // Drawn without any text, to learn how many triangles the ground takes.
    capture();
    const int ground = triangles();
    struct Case {
        const char* text;
        FontStyle style;
        float size;
        Color3 color;
        Vec2 scale{1, 1};
    };
    // Scaled between pixels, as a name squeezed onto a plate is, the glyphs and the picture are both filtered: a text
    // of one layer shows the same either way.
    for (const Case& each : {
             Case{"Stone Keep", FontStyle::Plain, 20, kWhite},
             Case{"Lv. 17 <b>Barracks</b>", FontStyle::Outline, 14, kYellow},
             Case{"Ж城ع <font color='#30ff60'>iron</font>", FontStyle::Shadow, 24, kWhite},
             Case{"<u>link</u> and <font color='#102030'>dark</font>", FontStyle::Shadow, 11, Color3(250, 240, 200)},
             Case{"Wall\nof two lines", FontStyle::Outline, 36, Color3(200, 30, 30)},
             Case{"Stone Keep", FontStyle::Plain, 20, kWhite, {1.03f, 0.93f}},
             Case{"Ж城ع <font color='#30ff60'>iron</font>", FontStyle::Plain, 24, kYellow, {1.3f, 1.3f}},
             Case{"Wall\nof two lines", FontStyle::Plain, 36, Color3(200, 30, 30), {0.8f, 0.72f}},
         }) {
        SCOPED_TRACE(fmt::format("{} at {} x {}", each.text, each.scale.x, each.scale.y));
        auto* node = addText(each.text, {.fontSize = each.size, .style = each.style}, {180.3f, 320.6f});
        node->setScaleX(each.scale.x);
        node->setScaleY(each.scale.y);
        node->setMarkupEnabled(true);
        node->setColor(each.color);
        node->setEffectColor(Color3(10, 20, 0));
        const Frames frames = glyphsThenSettled();
        // A quad is two triangles, so this asks for more than four quads: the first frame really
        // was drawn glyph by glyph.
        EXPECT_GT(frames.glyphTriangles, ground + 8);
        // One quad on top of the ground, whatever the number of letters, lines, colours or
        // effects.
        EXPECT_EQ(frames.settledTriangles, ground + 2);
        // More than 100 pixels must differ from the ground, or the comparisons below would pass on
        // a text that shows nothing.
        EXPECT_LT(countOf(frames.glyphs, kGround), 360 * 640 - 100);
        // Each layer that blending rounds the frame to eight bits again may leave a pixel or two a level further off;
        // scaled, where two glyphs overlap, filtering them one by one differs a little from filtering them together.
        const bool scaled = each.scale.x != 1 || each.scale.y != 1;
        // The limits tighten as the difference grows: three pixels may be more than one level off,
        // two more than two levels and only when scaled, and none more than eight.
        EXPECT_LE(pixelsApart(frames.glyphs, frames.settled, 1), 3);
        EXPECT_LE(pixelsApart(frames.glyphs, frames.settled, 2), scaled ? 2 : 0);
        EXPECT_EQ(pixelsApart(frames.glyphs, frames.settled, 8), 0);
        // The next case expects the ground and its own text alone.
        node->removeFromParent();
    }
}

TEST_F(TextPictureTest, FadingTurnedOutlinedAndScaledLargeAndEverChangingTextsStayGlyphsAndPicturesNeverClearTheAtlas) {
    const int generation = GlyphAtlas::get().generation();
    struct Case {
        const char* name;
        std::function<void(TextNode&)> change;
    };
    for (const Case& each : {
             Case{"fading", [](TextNode& node) { node.setOpacity(200); }},
             Case{"turned", [](TextNode& node) { node.setRotation(30); }},
             Case{"scaled between pixels with an outline",
                  [](TextNode& node) {
                      TextFormat outlined = node.format();
                      outlined.style = FontStyle::Outline;
                      node.setFormat(outlined);
                      node.setScale(1.3f);
                  }},
             Case{"too large", [](TextNode& node) { node.setFontSize(80); }},
         }) {
        SCOPED_TRACE(each.name);
        TextNode* node = addText("Fall back", {});
        each.change(*node);
        const Frames frames = glyphsThenSettled();
        // The text has eight letters besides the space, each a quad of two triangles: 16 at least,
        // and more with an outline.
        EXPECT_GE(frames.glyphTriangles, 16);
        EXPECT_EQ(frames.settledTriangles, frames.glyphTriangles);
        // Not even room is set aside for such a text. The count covers the whole atlas, so these
        // cases have to come before the texts below that do take room.
        EXPECT_EQ(GlyphAtlas::get().pictureRoomTaken(), 0);
        node->removeFromParent();
    }

    // A text that outgrows its picture's room takes another twice, and then stays glyphs until the atlas is cleared.
    TextNode* growing = addText("1", {});
    std::vector<int> rooms;
    std::vector<int> drawn;
    // Each round measures the text set by the round before: 1, 6, 9, 12 and 15 digits. The 18 set
    // last are not drawn.
    for (int digits = 2; digits < 7; ++digits) {
        drawn.push_back(glyphsThenSettled().settledTriangles);
        rooms.push_back(GlyphAtlas::get().pictureRoomTaken());
        growing->setText(std::string(digits * 3, '8'));
    }
    // The first two lengths settle as pictures of one quad; after that each digit costs two
    // triangles, so 9, 12 and 15 digits give 18, 24 and 30.
    EXPECT_THAT(drawn, ElementsAre(2, 2, 18, 24, 30));
    EXPECT_GT(rooms[0], 0);
    EXPECT_GT(rooms[1], rooms[0]);
    // Once the text stays glyphs it takes no more room, so the total stands still from the second
    // length on.
    EXPECT_THAT(rooms, ElementsAre(rooms[0], rooms[1], rooms[1], rooms[1], rooms[1]));
    growing->removeFromParent();

    // Rows beyond the pictures' room stay glyphs, and look the same.
    for (int row = 0; row < 40; ++row) {
        // Two columns of twenty rows, 64 apart: row % 2 picks the column, and the integer division
        // gives both texts of a pair the same height.
        addText(fmt::format("Row {}", row), {.fontSize = 60}, {180.f + row % 2 * 360, 32.f + row / 2 * 64});
    }
    const Frames frames = glyphsThenSettled();
    EXPECT_LE(GlyphAtlas::get().pictureRoomTaken(), GlyphAtlas::get().pictureRoom());
    // The pictures have to use most of their room before texts fall back to glyphs.
    EXPECT_GT(GlyphAtlas::get().pictureRoomTaken(), GlyphAtlas::get().pictureRoom() * 3 / 4);
    // With every row a picture there would be exactly 80 triangles, and with none as many as at
    // first; a count in between shows that there are both.
    EXPECT_GT(frames.settledTriangles, 2 * 40);
    EXPECT_LT(frames.settledTriangles, frames.glyphTriangles);
    EXPECT_EQ(pixelsApart(frames.glyphs, frames.settled, 1), 0);
    EXPECT_EQ(GlyphAtlas::get().generation(), generation);
}

TEST_F(TextPictureTest, ACountOrAClockIsOnePictureWheneverItHoldsStillAndKeepsToTheRoomItTook) {
    director.setFrameSize({360, 640});
    constexpr Color3 kGround(70, 60, 30);
    add<ColorLayer>(kGround);
    capture();
    const int ground = triangles();
    const int generation = GlyphAtlas::get().generation();

    // A count that falls with every blow, each value drawn over the last one's picture, with none of its pixels left.
    TextNode* count = addText("1000", {.fontSize = 15, .style = FontStyle::Outline}, {120.4f, 300.7f});
    glyphsThenSettled();
    const int room = GlyphAtlas::get().pictureRoomTaken();
    EXPECT_GT(room, 0);
    for (const char* value : {"999", "998", "941", "917", "880", "111", "87", "1"}) {
        SCOPED_TRACE(value);
        count->setText(value);
        const Frames frames = glyphsThenSettled();
        // A new value must be drawn as glyphs at once, not as the old picture; with its outline
        // even the lone 1 takes more than one quad.
        EXPECT_GT(frames.glyphTriangles, ground + 2);
        EXPECT_EQ(frames.settledTriangles, ground + 2);
        EXPECT_LE(pixelsApart(frames.glyphs, frames.settled, 1), 3);
        // Shorter values follow longer ones, so a digit left over from the last picture would show
        // up here.
        EXPECT_EQ(pixelsApart(frames.glyphs, frames.settled, 2), 0);
        EXPECT_EQ(GlyphAtlas::get().pictureRoomTaken(), room);
    }
    // Changing at every frame, it stays glyphs; held still again, it is one picture again.
    for (int blow = 0; blow < 30; ++blow) {
        // Each value from 900 down to 871 gets a single frame, too few to become a picture.
        count->setText(std::to_string(900 - blow));
        capture();
        EXPECT_GT(triangles(), ground + 2);
    }
    EXPECT_EQ(glyphsThenSettled().settledTriangles, ground + 2);
    count->removeFromParent();

    // A clock through two minutes settles into a picture every second and never takes more room than two.
    TextNode* clock = addText("09:58", {.fontSize = 20});
    glyphsThenSettled();
    int taken = GlyphAtlas::get().pictureRoomTaken();
    int roomsAgain = 0;
    // From 09:30 to 11:29, so the clock passes from 09:59 to 10:00, and the width changes with the
    // digits.
    for (int second = 570; second < 690; ++second) {
        clock->setText(fmt::format("{:02}:{:02}", second / 60, second % 60));
        // Only the counters are wanted here, so the frames are drawn without capturing them.
        for (int frame = 0; frame < kSteady; ++frame) draw();
        ASSERT_EQ(triangles(), ground + 2) << clock->text();
        // Counts the times the total changes, not by how much; with the room taken at the start,
        // one change makes two rooms.
        roomsAgain += GlyphAtlas::get().pictureRoomTaken() != taken;
        taken = GlyphAtlas::get().pictureRoomTaken();
    }
    EXPECT_LE(roomsAgain, 1);
    EXPECT_EQ(GlyphAtlas::get().generation(), generation);
}

class BitmapTextTest : public EngineTest {
protected:
    /// Two cells of 10 by 20: red, then green.
    BitmapTextTest() {
        // The whole picture is red at first, then its right half is painted green.
        addPicture("font/digits.png", 20, 20, kRed)->update(10, 0, Image(10, 20, kGreen));
        clearMissingThings();
    }
};

TEST_F(BitmapTextTest, ACharacterSheetShowsItsCellsAndSkipsOtherCharacters) {
    // Cells are counted from the character 0, so 0 is the red cell and 1 the green one. Both x and
    // 2 lie beyond the two cells and take no room: what is left is 10, two cells wide.
    auto* node = add<AtlasTextNode>("1x02", "font/digits.png", Size(10, 20), '0');
    node->setAnchorPoint({0, 0});
    EXPECT_EQ(node->contentSize(), Size(20, 20));
    draw();
    EXPECT_THAT(pixel({5, 10}), IsColor(kGreen));
    EXPECT_THAT(pixel({15, 10}), IsColor(kRed));
}

TEST_F(BitmapTextTest, AFontPlacesGlyphsByOffsetAdvanceAndScale) {
    // The scale of 0.5 means the picture holds half size, so everything is doubled: the line is 40
    // high, the first glyph advances 30, and the comma, with no advance given, takes its width of
    // 10 as 20, which makes 50. The comma's offset of 15 puts it 30 below the top, filling the
    // lowest 10.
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
    // The glyph's rectangle is 99 wide in a picture of 20, which is enough to refuse the whole
    // font.
    writeFile("font/a.fnt", R"({"image": "digits.png", "lineHeight": 9, "glyphs": {"0": {"rect": [0, 0, 99, 9]}}})");
    EXPECT_EQ(create<BitmapTextNode>("0", "font/a.fnt")->contentSize(), Size());
    EXPECT_EQ(create<AtlasTextNode>("0", "font/digits.png", Size(), '0')->contentSize(), Size());
    // The list does not follow the order of creation: the sheet was made second and comes first.
    EXPECT_THAT(missingThings(), ElementsAre("character sheet font/digits.png", "font font/a.fnt"));
}

}  // namespace
