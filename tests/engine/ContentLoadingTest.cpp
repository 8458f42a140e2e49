/*
 * Checks how content gets from files to sprites: plist parsing, search paths, picture decoding,
 * sprite sheets with their frames, and the caches that hold them. The fixture writes small
 * pictures and sheets to files, and the tests load them through the director's caches or by making
 * sprites. What is absent or damaged must come out empty or be refused, and be reported once.
 * Other tests follow how long textures and decoded pictures are kept.
 */
#include <vector>

#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/base/Plist.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct ContentLoadingTest : EngineTest {
    // Creates the file empty first, because writeFile returns the path that savePng needs. The
    // bytes are returned so that a test can write a damaged copy.
    std::string writePng(std::string_view path, const Image& image) {
        const std::string file = writeFile(path, "");
        image.savePng(file);
        return *readFile(file);
    }

    /// A sheet whose one frame is red, 8 by 4, and lies 2 from the left and 10 from the top of a picture of 20 by 20.
    void writeSheet(std::string_view path, std::string_view frame, std::string_view rect = "8 4 8 4",
                    std::string_view more = "") {
        // Blue surrounds the red frame, so a rectangle read at the wrong place shows up as a wrong
        // colour.
        Image image(16, 8, kBlue);
        for (int y = 4; y < 8; ++y) std::fill_n(&image.row(y)[8], 8, kRed);
        writePng(siblingPath(path, "sheet.png"), image);
        // The texture is named relative to the plist, so sheets written to one folder share one
        // sheet.png. What `more` holds lands inside the frame's own dict.
        writeFile(path, fmt::format("<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>"
                                    "<key>{}</key><dict><key>rect</key><string>{}</string>"
                                    "<key>trim</key><string>2 10</string><key>size</key><string>20 20</string>{}"
                                    "</dict></dict></dict></plist>",
                                    frame, rect, more));
    }
};

TEST(PlistTest, ReadsEveryTypeAndRefusesDamage) {
    const auto list = parsePlist("<plist><array><integer>-3</integer><real>0.5</real><true/><string/></array></plist>");
    ASSERT_TRUE(list);
    EXPECT_THAT(std::vector<Json::Value>(list->begin(), list->end()), ElementsAre(-3, 0.5, true, ""));

    // In turn: no text, no value, unclosed tags, a key without a value, a value where a key
    // belongs, and a real that is no number.
    for (const char* damaged : {"", "<plist/>", "<plist><dict>", "<plist><dict><key>a</key></dict></plist>",
                                "<plist><dict><true/><true/></dict></plist>", "<plist><real>x</real></plist>"}) {
        EXPECT_FALSE(parsePlist(damaged)) << damaged;
    }
}

TEST_F(ContentLoadingTest, TheFirstSearchPathWins) {
    Files& files = director.files();
    writeFile("a.txt", "shipped");
    const std::string patch = siblingPath(writeFile("patch/a.txt", "patched"), "");
    // Added at the back, the patch folder loses to the folder already searched; added again in
    // front, it wins.
    files.addSearchPath(patch);
    EXPECT_EQ(files.read("a.txt"), "shipped");
    files.addSearchPathInFront(patch);
    EXPECT_EQ(files.read("a.txt"), "patched");
    // A folder does not count as a file that exists.
    EXPECT_FALSE(files.exists("patch"));
}

TEST_F(ContentLoadingTest, PicturesLoadPremultiplied) {
    // Images hold colours already multiplied by their alpha: 128, 64, 0 at alpha 128 is about 255,
    // 128, 0 at half opacity. Multiplying on load without dividing on save would give 64, 32, 0
    // here.
    writePng("glass.png", Image(2, 2, {128, 64, 0, 128}));
    const Color4 loaded = director.textures().load("glass.png")->image().pixel(1, 1);
    EXPECT_THAT(loaded.rgb(), IsColor({128, 64, 0}));
    EXPECT_EQ(loaded.a, 128);
}

TEST_F(ContentLoadingTest, AbsentAndDamagedThingsAreEmptyAndReportedOnce) {
    // Fifty bytes take in the PNG signature and header, 33 bytes together, but not all of the
    // data, so the damage shows only in decoding.
    writeFile("cut.png", writePng("whole.png", Image(32, 32, kRed)).substr(0, 50));
    writeFile("cut.plist", "<plist><dict>");
    // The rectangle runs from 8 to 88 across a picture 16 wide, which refuses the whole sheet;
    // frame "a" is therefore missing below.
    writeSheet("outside.plist", "a", "8 4 80 4");
    // The second round asks for the same things again, yet the list at the end names each once.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(add<Sprite>("absent.png")->contentSize(), Size());
        EXPECT_EQ(add<Sprite>("cut.png")->texture(), nullptr);
        EXPECT_FALSE(director.spriteFrames().loadSheet("cut.plist"));
        EXPECT_FALSE(director.spriteFrames().loadSheet("outside.plist"));
        EXPECT_EQ(Sprite::withFrameName("a"), nullptr);
    }
    EXPECT_EQ(draw(), 0);
    EXPECT_THAT(missingThings(), ElementsAre("file cut.plist", "frame a", "picture absent.png", "picture cut.png",
                                             "sheet outside.plist"));
}

TEST_F(ContentLoadingTest, AsyncLoadsAlwaysCallBackWhileTheirOwnerLives) {
    writePng("a.png", Image(3, 3));
    addPicture("cached.png", 5, 5);
    Lifetime owner;
    std::vector<int> widths;
    const auto note = [&](Texture* texture) { widths.push_back(texture ? texture->width() : 0); };
    for (const char* path : {"a.png", "absent.png", "cached.png"}) director.textures().loadAsync(path, owner, note);
    // This temporary owner is gone by the end of the statement, so its callback must not run.
    director.textures().loadAsync("a.png", Lifetime(), note);
    director.textures().waitForLoads();
    // Waiting finishes the loads but calls nobody back; that happens in the next step, in the
    // order of the requests, even for the picture that was cached from the start. A failed load
    // passes null, noted as 0.
    EXPECT_TRUE(widths.empty());
    step();
    EXPECT_THAT(widths, ElementsAre(3, 0, 5));
}

TEST_F(ContentLoadingTest, UseCountsTellWhatCanBeDropped) {
    writeSheet("fx/sheet.plist", "spark");
    ASSERT_TRUE(director.spriteFrames().loadSheet("fx/sheet.plist"));
    scene->addChild(Sprite::withFrameName("spark"));
    // Unloading drops the frame's name, but the sprite still uses the texture, so removeUnused
    // must keep its 16 * 8 * 4 = 512 bytes.
    director.spriteFrames().unloadSheet("fx/sheet.plist");
    EXPECT_FALSE(director.spriteFrames().hasFrame("spark"));
    director.textures().removeUnused();
    EXPECT_EQ(director.textures().byteSize(), 16u * 8 * 4);

    scene->removeAllChildren();
    // A removed node lives to the end of the frame, so the texture is still in use until this
    // step.
    step();
    director.textures().removeUnused();
    EXPECT_EQ(director.textures().find("fx/sheet.png"), nullptr);
}

TEST_F(ContentLoadingTest, KeptPicturesFollowTheirFilesBytes) {
    constexpr std::size_t kBudget = 1 << 20;
    keepDecodedPictures(kBudget);
    // Removing the texture first makes the load go back to the kept pictures or the file instead
    // of the texture cache.
    const auto loadAgain = [&](const char* path) {
        director.textures().remove(path);
        return director.textures().load(path)->image().pixel(0, 0).rgb();
    };
    writePng("flag.png", Image(4, 4, kRed));
    EXPECT_THAT(loadAgain("flag.png"), IsColor(kRed));
    EXPECT_THAT(loadAgain("flag.png"), IsColor(kRed));
    // The same name with new bytes must not bring back the red picture kept before.
    writePng("flag.png", Image(4, 4, kBlue));
    EXPECT_THAT(loadAgain("flag.png"), IsColor(kBlue));
    writePng("other.png", Image(4, 4, kRed));
    EXPECT_THAT(loadAgain("other.png"), IsColor(kRed)) << "the same pixels under another name";
    // With no room to keep anything, loading must still work from the file.
    keepDecodedPictures(0);
    EXPECT_THAT(loadAgain("flag.png"), IsColor(kBlue));
}

TEST_F(ContentLoadingTest, APackedTrimmedPictureActsLikeItsOwnFile) {
    writeSheet("atlas/ui.plist", "ui/flag.png");
    // The index tells which sheet holds the picture, so the sprite can ask for it by its own file
    // name.
    writeFile("atlas/index.json", R"({"ui/flag.png": "atlas/ui.plist"})");
    auto* flag = add<Sprite>("ui/flag.png");
    flag->setAnchorPoint({0, 0});
    EXPECT_EQ(flag->contentSize(), Size(20, 20));
    draw();
    // Points count upwards: the kept part, 4 high and 10 from the top of 20, spans 6 to 10 in y
    // and 2 to 10 in x.
    EXPECT_EQ(pixel({2, 6}), kRed);
    EXPECT_EQ(pixel({9, 9}), kRed);
    EXPECT_EQ(pixel({9, 10}), kBlack);
    EXPECT_EQ(flag->alphaAt({2.5f, 6.5f}), 255);
    EXPECT_EQ(flag->alphaAt({1.5f, 6.5f}), 0);

    // The rectangle is in the untrimmed picture, counted from the top. Of the red part it takes 6
    // to 10 across, which is 0 to 4 within its width of 14, and the flip moves that to 10 to 14.
    flag->setTextureRect({6, 12, 14, 8});
    flag->setFlipX(true);
    draw();
    EXPECT_EQ(pixel({10, 6}), kRed);
    EXPECT_EQ(pixel({9, 6}), kBlack);
    EXPECT_EQ(flag->alphaAt({10.5f, 6.5f}), 255);
    EXPECT_EQ(flag->alphaAt({9.5f, 6.5f}), 0);
}

TEST_F(ContentLoadingTest, AFramesOutlineIsReadOnlyWhereItIsWholeAndWithinThePartKept) {
    struct Case {
        std::string_view outline;
        std::vector<Vec2> read;
    };
    // The part kept runs from 2 to 10 across and from 10 to 14 down.
    const std::vector<Vec2> triangle{{2, 10}, {10, 10.5f}, {6.25f, 14}};
    // Only the first outline is read. The others have two points, an odd count of numbers, a point
    // right of the part, a point above it, a word that is no number, and thirteen points that all
    // lie within the part.
    for (const auto& [outline, read] :
         {Case{"2 10 10 10.5 6.25 14", triangle}, Case{"2 10 10 10.5", {}}, Case{"2 10 10 10.5 6.25", {}},
          Case{"2 10 10.5 10.5 6.25 14", {}}, Case{"2 9 10 10.5 6.25 14", {}}, Case{"2 10 10 10.5 6.25 x", {}},
          Case{"2 10 3 10 4 10 5 10 6 10 7 10 8 10 9 10 10 10 10 11 10 12 9 14 3 14", {}}}) {
        SCOPED_TRACE(outline);
        // A sheet still loaded would not be read again, and the case would see the previous
        // outline.
        director.spriteFrames().unloadSheet("a.plist");
        writeSheet("a.plist", "a", "8 4 8 4", fmt::format("<key>outline</key><string>{}</string>", outline));
        ASSERT_TRUE(director.spriteFrames().loadSheet("a.plist")) << "a damaged outline leaves the frame whole";
        const SpriteFrame* frame = director.spriteFrames().frame("a");
        ASSERT_TRUE(frame);
        EXPECT_EQ(std::vector(frame->outline().begin(), frame->outline().end()), read);
    }
}

TEST_F(ContentLoadingTest, AFrameKnowsItsDensityAndItsOtherDrawingsAndADamagedOneSpoilsItsSheet) {
    // At 2 texels to a point, the picture of 20 by 20 is 10 points square, and its part kept starts at (1, 5).
    const std::string drawing =
        "<dict><key>rect</key><string>0 0 8 4</string><key>trim</key><string>1 5</string>"
        "<key>size</key><string>10 10</string><key>offset</key><string>{}</string>{}</dict>";
    // `more` goes inside the drawing's own dict, which lets the last damaged case below nest
    // drawings within a drawing.
    const auto drawings = [&](std::string_view offset, std::string_view more = "") {
        return "<key>drawings</key><array>" + fmt::format(fmt::runtime(drawing), offset, more) + "</array>";
    };
    writeSheet("dense.plist", "a", "8 4 8 4", "<key>density</key><string>2</string>" + drawings("0.5 -0.5"));
    SpriteFrameCache& frames = director.spriteFrames();
    ASSERT_TRUE(frames.loadSheet("dense.plist"));
    const SpriteFrame* frame = frames.frame("a");
    ASSERT_TRUE(frame);
    // Rect, trim and size are given in texels and divided by the density of 2: 20 becomes 10, the
    // trim of 2, 10 becomes 1, 5, and the kept 8 by 4 becomes 4 by 2.
    EXPECT_EQ(frame->size(), Size(10, 10));
    EXPECT_EQ(frame->trim(), Vec2(1, 5));
    EXPECT_EQ(frame->keptSize(), Size(4, 2));
    EXPECT_EQ(frame->drawingFor(2).first, frame);
    EXPECT_EQ(frame->drawingFor(0).first, frame);
    // At 1.1 pixels to a point the drawing of density 1 is chosen, along with the offset written
    // for it.
    const auto [other, offset] = frame->drawingFor(1.1f);
    ASSERT_NE(other, frame);
    EXPECT_EQ(other->density(), 1);
    EXPECT_EQ(other->rect(), Rect(0, 0, 8, 4));
    EXPECT_EQ(offset, Vec2(0.5f, -0.5f));

    // Unlike a damaged outline, each of these refuses the whole sheet; the last is a drawing with
    // drawings of its own, even though that list is empty.
    for (const std::string& damaged :
         {std::string("<key>density</key><string>0</string>"), std::string("<key>density</key><string>x</string>"),
          std::string("<key>drawings</key><string>1</string>"), drawings("1"),
          drawings("0 0", "<key>drawings</key><array/>")}) {
        SCOPED_TRACE(damaged);
        writeSheet("damaged.plist", "a", "8 4 8 4", damaged);
        EXPECT_FALSE(frames.loadSheet("damaged.plist"));
    }
}

TEST_F(ContentLoadingTest, ASheetReachedFromAnotherFolderIsLoadedOnce) {
    writeSheet("Images/flags.plist", "flag.png");
    SpriteFrameCache& frames = director.spriteFrames();
    ASSERT_TRUE(frames.loadSheet("Images/flags.plist"));
    const Texture* first = frames.frame("flag.png")->texture();
    // As a layout names it.
    const std::string fromLayout = siblingPath("KarthaneUI/panel.json", "../Images/flags.plist");
    // The ".." must be resolved before the lookup, or the same sheet would go by two names and its
    // texture would take 1,024 bytes instead of 512.
    EXPECT_EQ(fromLayout, "Images/flags.plist");
    ASSERT_TRUE(frames.loadSheet(fromLayout));
    EXPECT_EQ(frames.frame("flag.png")->texture(), first);
    EXPECT_EQ(director.textures().byteSize(), 16u * 8 * 4);
}

}  // namespace
