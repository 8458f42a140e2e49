/*
 * Draws small scenes of 100 by 100 pictures on an isometry node and checks them by the number of
 * draws that draw() returns and by the colours and pixel counts left behind. The fixture registers
 * the pictures and makes the node, put() adds sprites to it, and the tests move, nest or alter
 * those sprites and draw again. Pixel counts come from the renderer's stats, so a test has to draw
 * before it reads them.
 */
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "features/city/ground/IsometryNode.h"
#include "features/city/ground/IsometrySprite.h"
#include "features/city/life/CitySky.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class IsometryNodeTest : public EngineTest {
protected:
    IsometryNodeTest() {
        addPicture("red", 100, 100, kRed);
        addPicture("blue", 100, 100, kBlue);
    }

    // The anchor at the corner makes x the left edge, so a picture put at 200 covers 200 to 300
    // and overlaps can be read off the numbers.
    IsometrySprite* put(std::string_view picture, float x, Node* parent = nullptr, int z = 0) {
        auto* sprite = create<IsometrySprite>(picture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPositionX(x);
        (parent ? parent : ground)->addChild(sprite, z);
        return sprite;
    }

    Node* ground = add<IsometryNode>();
};

// At 250 the last red covers the right half of the blue and has to come after it. The first red
// touches no blue and can wait for the last one, so the count stays at two.
TEST_F(IsometryNodeTest, ASpriteJoinsAnEarlierBatchUnlessItCoversOneThatWaits) {
    EXPECT_EQ(draw(), 0);
    put("red", 0);
    put("blue", 200);
    Node* last = put("red", 400);
    EXPECT_EQ(draw(), 2);
    last->setPositionX(300);
    EXPECT_EQ(draw(), 2) << "sharing an edge, the two cover no pixel in common";
    last->setPositionX(250);
    EXPECT_EQ(draw(), 2) << "the first red, which the blue does not touch, is drawn after it with the last";
    EXPECT_THAT(pixel({270, 50}), IsColor(kRed));
}

// The parent spans 100 to 200 and the child 150 to 250, so 170 lies in both; blue there shows that
// z -1 does not put a child behind its parent.
TEST_F(IsometryNodeTest, ChildrenFollowTheirParentWhateverTheirZ) {
    Node* building = put("red", 100);
    put("blue", 50, building, -1);
    draw();
    EXPECT_THAT(pixel({170, 50}), IsColor(kBlue));
    building->setVisible(false);
    EXPECT_EQ(draw(), 0);
}

// The plain sprite is centred on 170 and spans 120 to 220. So 70 lies in both greys and shows the
// brighter, 130 lies under the plain sprite, and 210 is covered again by the last grey.
TEST_F(IsometryNodeTest, HighlightsAndOtherNodesKeepTheirPlace) {
    addPicture("grey", 100, 100, Color3(100, 100, 100));
    put("grey", 0);
    put("grey", 50)->setBrightness(2);
    auto* other = create<Sprite>("blue");
    other->setPosition({170, 50});
    ground->addChild(other);
    put("grey", 200);
    draw();
    EXPECT_THAT(pixel({70, 50}), IsColor({200, 200, 200}));
    EXPECT_THAT(pixel({130, 50}), IsColor(kBlue));
    EXPECT_THAT(pixel({210, 50}), IsColor({100, 100, 100}));
}

TEST_F(IsometryNodeTest, ASolidDiamondIsWrittenWithoutBlendingAndTheRestOfThePictureBlendedOnce) {
    addPicture("glass", 100, 100, {255, 0, 0, 128});
    auto* back = create<Sprite>("blue");
    back->setAnchorPoint({0, 0});
    scene->addChild(back, -1);
    IsometrySprite* sprite = put("glass", 0);
    // A centre and half extents: the diamond has an area of 2 * 40 * 20 = 1600, which leaves 8400
    // of the 10000 pixels to blend.
    sprite->setSolidDiamond(SolidDiamond{{50, 50}, {40, 20}});
    EXPECT_EQ(draw(), 3) << "the backdrop, the diamond and the rest";
    const RenderStats& stats = director.renderer().stats();
    EXPECT_NEAR(stats.blendedPixels, 100 * 100 - 2 * 40 * 20, 40);
    // Written as it stands inside, blended over the backdrop outside, and nowhere twice.
    EXPECT_THAT(pixel({50, 50}), IsColor({128, 0, 0}));
    EXPECT_THAT(pixel({50, 66}), IsColor({128, 0, 0}));
    for (const Vec2 outside : {Vec2{5, 50}, Vec2{95, 50}, Vec2{50, 5}, Vec2{50, 95}, Vec2{5, 5}, Vec2{80, 80}})
        EXPECT_THAT(pixel(outside), IsColor({128, 0, 127})) << outside.x << ", " << outside.y;
    // A sprite that is not wholly opaque in colour is drawn whole.
    sprite->setOpacity(200);
    draw();
    EXPECT_NEAR(stats.blendedPixels, 100 * 100, 40);
}

TEST_F(IsometryNodeTest, APictureWithAnOutlineLeavesItsClearCornersOutAndShowsTheSame) {
    // A red triangle, the upper left half of 100 by 100, and an outline of five corners a little outside it.
    Image half(100, 100, Color4{0, 0, 0, 0});
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (x + y + 1 <= 100) half.row(y)[x] = Color4(200, 0, 0, 255);
        }
    }
    auto frame = makeRef<SpriteFrame>(director.textures().add("half", std::move(half)));
    // The slanted side runs along x + y = 102.2, just clear of the red, which ends at 100. It cuts
    // off a corner with two sides of 97.8, about 4782 of the 10000 pixels.
    const std::vector<Vec2> outline{{0, 0}, {100, 0}, {100, 2.2f}, {2.2f, 100}, {0, 100}};
    auto* back = create<Sprite>("blue");
    back->setAnchorPoint({0, 0});
    back->setScale(3);
    scene->addChild(back, -1);

    struct Case {
        const char* name;
        float scale;
        bool flipped;
        std::optional<SolidDiamond> solid;
        bool cloud = false;
    };
    for (const Case& shown : {Case{"as it is", 1, false, {}}, Case{"larger and flipped", 1.37f, true, {}},
                              Case{"with a solid diamond", 1, false, SolidDiamond{{30, 70}, {20, 20}}},
                              Case{"smaller, with a solid diamond", 0.81f, false, SolidDiamond{{30, 70}, {20, 20}}},
                              Case{"a cloud's shadow", 1.37f, false, {}, true}}) {
        SCOPED_TRACE(shown.name);
        ground->removeAllChildren();
        Sprite* sprite = nullptr;
        if (shown.cloud) {
            sprite = create<SkyWindShadow>();
            sprite->setFrame(frame.get());
        } else {
            auto* isometric = create<IsometrySprite>(frame.get());
            isometric->setSolidDiamond(shown.solid);
            sprite = isometric;
        }
        sprite->setAnchorPoint({0, 0});
        // Off the pixel grid, yet not half way between pixels, where the next test finds the
        // outline set aside.
        sprite->setPosition({20.3f, 10.6f});
        sprite->setScale(shown.scale);
        sprite->setFlipX(shown.flipped);
        ground->addChild(sprite);
        const auto picture = [this] {
            draw();
            std::vector<Color3> pixels;
            for (float y = 0; y < 160; ++y) {
                for (float x = 0; x < 180; ++x) pixels.push_back(pixel({x, y}));
            }
            return std::pair(pixels, director.renderer().stats().blendedPixels);
        };
        // The sprite on the ground uses this frame, so changing the frame's outline is enough to
        // draw the same sprite first whole and then cut.
        frame->setOutline({});
        const auto [whole, blendedWhole] = picture();
        frame->setOutline(outline);
        const auto [outlined, blendedOutlined] = picture();
        // The same pixels, but for a level of rounding where the triangles meet otherwise.
        const auto apart = [](Color3 one, Color3 other) {
            return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > 1;
        };
        int differ = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) differ += apart(whole[i], outlined[i]) ? 1 : 0;
        EXPECT_EQ(differ, 0);
        // The clear lower right half, but for a strip along the edge, is left out.
        const double square = 100 * 100 * shown.scale * shown.scale;
        const double solid = shown.solid ? 2 * 20 * 20 * shown.scale * shown.scale : 0;
        // At scale 0.81 with the diamond, the square is 6561, the diamond 525 and the cut corner
        // 0.478 of the square: about 6036 pixels are blended whole and 2898 with the outline.
        EXPECT_NEAR(blendedWhole, square - solid, 0.02 * square);
        EXPECT_NEAR(blendedOutlined, square * (1 - 97.8 * 97.8 / 2e4) - solid, 0.02 * square);
    }
}

// The outline is a diamond of half the picture, so 5000 pixels mean that it was followed and 10000
// that it was not. Written and blended pixels are added up because just the area matters here.
TEST_F(IsometryNodeTest, AnOutlineIsLeftAsideWhereOnlyPartOfThePictureShowsOrItsSidesMeetThePixelsHalfWay) {
    auto frame = makeRef<SpriteFrame>(addPicture("solid", 100, 100, kRed));
    frame->setOutline({{50, 0}, {100, 50}, {50, 100}, {0, 50}});
    auto* sprite = create<IsometrySprite>(frame.get());
    sprite->setAnchorPoint({0, 0});
    ground->addChild(sprite);
    draw();
    EXPECT_NEAR(director.renderer().stats().writtenPixels + director.renderer().stats().blendedPixels, 5000, 100);
    sprite->setPositionY(0.5f);
    draw();
    EXPECT_NEAR(director.renderer().stats().writtenPixels + director.renderer().stats().blendedPixels, 10000, 100)
        << "half way between pixels, a picture is drawn whole, to sample the texels it always did";
    sprite->setPositionY(0);
    // The sprite is back on whole pixels, so the part alone sets the outline aside: 60 * 100 =
    // 6000 pixels, with red at (2, 2), outside the diamond.
    sprite->setTextureRect({0, 0, 60, 100});
    draw();
    EXPECT_THAT(pixel({2, 2}), IsColor(kRed)) << "a part of the picture is drawn whole";
    EXPECT_NEAR(director.renderer().stats().writtenPixels + director.renderer().stats().blendedPixels, 6000, 100);
}

}  // namespace
