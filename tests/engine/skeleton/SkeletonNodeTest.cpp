/*
 * Plays skeletons from small JSON and atlas files and checks their poses, drawn pixels and
 * reports. The fixture writes one skeleton whose single hand, red or green, sits on an arm
 * attached to a body, so a pixel's place shows the pose and its colour the attachment. Skeletons
 * read from the same files are shared while a node holds them, so a test that rewrites a file must
 * first let go of the nodes using it.
 */
#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The arm sits 50 to the right of the body. The skin spring shows the green region, 30 higher,
// wherever red is asked for. The clip turn rotates the body by 90 degrees in 1 s; reach lasts 2 s,
// moves the arm from 0 to 100 between 0.5 and 1.5 s with an easing, and switches the hand to green
// at 1 s.
constexpr std::string_view kSkeleton = R"({"size": [90, 60],
  "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "x": 50}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "red"}],
  "skins": {"spring": {"red": {"region": "green", "y": 30}}},
  "clips": {"turn": {"bones": {"body": {"rotation": [[0, 0], [1, 90]]}}},
            "reach": {"duration": 2, "bones": {"arm": {"x": [[0.5, 0, "in"], [1.5, 100]]}},
                      "slots": {"hand": {"attachment": [[0, "red"], [1, "green"]]}}}}})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // One picture, red on its left half and green on its right, matching the two regions of
        // the atlas.
        addPicture("anim/a.png", 20, 10, kRed)->update(10, 0, Image(10, 10, kGreen));
        writeFile("anim/a.atlas",
                  R"({"image": "a.png", "regions": {"red": [0, 0, 10, 10], "green": [10, 0, 10, 10]}})");
        writeFile("anim/a.json", kSkeleton);
        clearMissingThings();
    }

    SkeletonNode* addSkeleton(float scale = 1) {
        auto* node = add<SkeletonNode>("anim/a.json", "anim/a.atlas", scale);
        node->setPosition({300, 300});
        return node;
    }
};

TEST_F(SkeletonTest, DrawsAttachmentsOnTheirBonesFromItsPosition) {
    auto* node = addSkeleton(2);
    EXPECT_EQ(node->contentSize(), Size(180, 120));
    node->setAnimation(0, "turn", false);
    // The clip is over after 1 s. The arm, at 50 * 2 = 100 from the body, has turned from the
    // right to straight below it.
    advance(2);
    draw();
    EXPECT_THAT(pixel({300, 200}), IsColor(kRed)) << "holds the last pose, turned clockwise";

    node->setToSetupPose();
    node->setSkin("spring");
    draw();
    // The scale applies to the skin's shift as well: 300 + 30 * 2 = 360.
    EXPECT_THAT(pixel({400, 360}), IsColor(kGreen));

    // The skin has no entry named green, so the plain region is drawn, without the shift.
    node->setAttachment("hand", "green");
    draw();
    EXPECT_THAT(pixel({400, 300}), IsColor(kGreen));
}

TEST_F(SkeletonTest, APictureInASheetDrawsAsItsOwnFileAndInOneCallWithTheSheetsFrames) {
    // The skeleton's picture at (4, 2) of a sheet, beside a blue frame.
    Texture* sheet = addPicture("Images/misc.png", 32, 16, kBlue);
    sheet->update(4, 2, Image(10, 10, kRed));
    // Regions count from the picture's own corner, so green at 10 lies at 4 + 10 = 14 in the
    // sheet.
    sheet->update(14, 2, Image(10, 10, kGreen));
    writeFile("Images/misc.plist",
              "<plist><dict><key>texture</key><string>misc.png</string><key>frames</key><dict>"
              "<key>anim/b.png</key><dict><key>rect</key><string>4 2 20 10</string></dict>"
              "<key>dot</key><dict><key>rect</key><string>26 0 4 4</string></dict></dict></dict></plist>");
    // Tells which sheet holds the picture, as there is no file anim/b.png to load.
    writeFile("atlas/index.json", R"({"anim/b.png": "Images/misc.plist"})");
    writeFile("anim/b.atlas", R"({"image": "b.png", "regions": {"red": [0, 0, 10, 10], "green": [10, 0, 10, 10]}})");
    writeFile("anim/b.json", kSkeleton);

    ASSERT_TRUE(director.spriteFrames().loadSheet("Images/misc.plist"));
    // A frame of the sheet beneath the hand and one above it: were the picture apart, that would be three calls.
    add<Sprite>(director.spriteFrames().frame("dot"))->setPosition({352, 300});
    auto* node = add<SkeletonNode>("anim/b.json", "anim/b.atlas", 1.f);
    node->setPosition({300, 300});
    add<Sprite>(director.spriteFrames().frame("dot"))->setPosition({352, 300});
    EXPECT_EQ(draw(), 1);
    // The hand covers 345 to 355 across, and the dot above it only 350 to 354, so this pixel near
    // the hand's corner shows the hand.
    EXPECT_THAT(pixel({346, 296}), IsColor(kRed));
    EXPECT_THAT(pixel({352, 300}), IsColor(kBlue));
    node->setAttachment("hand", "green");
    draw();
    EXPECT_THAT(pixel({346, 296}), IsColor(kGreen));
    EXPECT_TRUE(missingThings().empty());
}

TEST_F(SkeletonTest, AShadedRegionPaintsItsColoursInThePicturesStead) {
    // A blue picture, which the shade hides: the lower left half of the region in red, drawn half opaque and magnified
    // four times about its centre.
    addPicture("anim/glow.png", 40, 20, kBlue);
    writeFile("anim/glow.json", R"({"bones": [{"name": "glow", "scaleX": 4, "scaleY": 4}],
                                    "slots": [{"name": "glow", "bone": "glow", "attachment": "glow", "opacity": 0.5}]})");
    // Writes an atlas with the given shade and shows the skeleton anew. The old node has to go
    // first, since files in use are not read again, and the reports are cleared before the new
    // node can add its own.
    const auto atlas = [&](std::string_view shade) {
        writeFile(
            "anim/glow.atlas",
            fmt::format(R"({{"image": "glow.png", "regions": {{"glow": [0, 0, 40, 20]}}, "shades": {{"glow": {}}}}})",
                        shade));
        scene->removeAllChildren();
        step();  // lets the last skeleton go, so that the files are read again
        clearMissingThings();
        add<SkeletonNode>("anim/glow.json", "anim/glow.atlas")->setPosition({300, 300});
    };
    atlas(R"({"corners": [0, 0, 0, 20, 40, 20], "colours": [1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1],
              "triangles": [0, 1, 2]})");
    EXPECT_EQ(draw(), 1);
    const Vec2 scale = director.renderer().pixelsPerPoint();
    // The region covers 160 x 80 points once magnified, and the triangle half of that. The
    // unpainted half must not be blended at all.
    EXPECT_NEAR(director.renderer().stats().blendedPixels, 160.0 * 80 / 2 * scale.x * scale.y, 2);
    EXPECT_THAT(pixel({230, 270}), IsColor(Color3(128, 0, 0))) << "lower left, half opaque";
    EXPECT_THAT(pixel({370, 330}), IsColor(kBlack)) << "upper right, unpainted";
    EXPECT_TRUE(missingThings().empty());

    // Colours that blend from corner to corner: opaque red at the left, clear at the right.
    atlas(R"({"corners": [0, 0, 0, 20, 40, 20, 40, 0], "colours": [1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0],
              "triangles": [0, 1, 2, 0, 2, 3]})");
    draw();
    // In the middle the colour is half clear and the slot halves it again: 255 * 0.5 * 0.5 is
    // about 64.
    EXPECT_NEAR(pixel({300, 300}).r, 64, 2);

    // In turn: one colour for three corners, a triangle naming a fourth corner, a corner beyond
    // the picture's width of 40, and a colour value above 1.
    for (
        const std::string_view damaged :
        {R"({"corners": [0, 0, 0, 20, 40, 20], "colours": [1, 0, 0, 1], "triangles": [0, 1, 2]})",
         R"({"corners": [0, 0, 0, 20, 40, 20], "colours": [1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1], "triangles": [0, 1, 3]})",
         R"({"corners": [0, 0, 0, 20, 41, 20], "colours": [1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1], "triangles": [0, 1, 2]})",
         R"({"corners": [0, 0, 0, 20, 40, 20], "colours": [1, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1], "triangles": [0, 1, 2]})"}) {
        atlas(damaged);
        EXPECT_THAT(missingThings(), ElementsAre(testing::EndsWith("anim/glow.atlas"))) << damaged;
    }
}

TEST_F(SkeletonTest, TracksPlayTogetherAndOnlyAClipPlayedOnceEnds) {
    auto* node = addSkeleton();
    std::vector<int> ended;
    node->setEndCallback([&](int track) { ended.push_back(track); });
    node->setAnimation(0, "turn", true);
    node->setAnimation(2, "reach", false);

    director.step(1.25f);
    // The looped clip has wrapped to 0.25 s: 90 * 0.25 = 22.5. The arm is 0.75 of the way through
    // its move, which the easing squares to 0.5625, hence 56.25.
    EXPECT_FLOAT_EQ(node->pose().bones[0].rotation, 22.5f);
    EXPECT_FLOAT_EQ(node->pose().bones[1].x, 56.25f);
    EXPECT_EQ(node->pose().slots[0].attachment, "green");
    EXPECT_THAT(ended, ElementsAre());

    // The looping clip passes its end many times here without a call, while the other reports its
    // end once and keeps its last pose.
    director.step(10);
    step();
    EXPECT_EQ(node->pose().bones[1].x, 100);
    EXPECT_THAT(ended, ElementsAre(2));
}

TEST_F(SkeletonTest, TheEndCallbackMayRemoveTheNodeAndComesForAnUnknownClipToo) {
    auto* node = addSkeleton();
    node->setEndCallback([node](int) {
        // This replaces the very function that is running, and the next line still reads its
        // capture, so the node must keep that function alive until it returns.
        node->setEndCallback({});
        node->removeFromParent();
    });
    // The callback comes even though the clip could not start, so whoever waits for the end is not
    // left waiting.
    EXPECT_FALSE(node->setAnimation(0, "dance", false));
    step(2);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_THAT(missingThings(), ElementsAre("clip dance in anim/a.json"));
}

TEST_F(SkeletonTest, ASkeletonInUseIsSharedAndReadAgainOnlyOnceNobodyHoldsIt) {
    auto* first = addSkeleton();
    // The first node still holds what was read before, so the second gets that and the damaged
    // file goes unnoticed.
    writeFile("anim/a.json", "[]");
    auto* second = addSkeleton();
    EXPECT_TRUE(second->hasAnimation("reach"));
    EXPECT_THAT(missingThings(), testing::IsEmpty());

    first->removeFromParent();
    second->removeFromParent();
    // A frame has to pass before the removed nodes let go of the shared data.
    step();
    EXPECT_FALSE(addSkeleton()->hasAnimation("reach")) << "the files are read again";
    EXPECT_THAT(missingThings(), ElementsAre(testing::EndsWith("anim/a.json")));
}

TEST_F(SkeletonTest, DamagedFilesGiveOneReportAndAnEmptyNode) {
    for (const std::string_view damaged : std::initializer_list<std::string_view>{
             kSkeleton.substr(0, 99), "[]", R"({"slots": [7]})", R"({"slots": [{"bone": "none"}]})",
             R"({"slots": [], "bones": [{"name": "a", "parent": "a"}]})",
             R"({"slots": [], "bones": [{"name": "a", "x": 1e30}]})",
             R"({"slots": [{"name": "s"}], "clips": {"c": {"slots": {"s": {"opacity": []}}}}})",
             R"({"slots": [{"name": "s"}], "clips": {"c": {"slots": {"s": {"opacity": [[1, 0], [0, 1]]}}}}})"}) {
        clearMissingThings();
        writeFile("anim/a.json", damaged);
        auto* node = addSkeleton();
        // On an empty node these calls do nothing and must not add a second report.
        node->setAnimation(0, "c", true);
        node->setSkin("default");
        step();
        // Nodes of earlier rounds are still in the scene, yet each round brings a report, so a
        // failed read is not shared as a good one is.
        EXPECT_THAT(missingThings(), ElementsAre(testing::EndsWith("anim/a.json"))) << damaged;
    }
    EXPECT_EQ(draw(), 0);
}

}  // namespace
