#include "engine/render/Renderer.h"
#include "features/city/ground/IsometryNode.h"
#include "features/city/ground/IsometrySprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class IsometryNodeTest : public EngineTest {
protected:
    IsometryNodeTest() {
        addPicture("red", 100, 100, kRed);
        addPicture("blue", 100, 100, kBlue);
    }

    IsometrySprite* put(std::string_view picture, float x, Node* parent = nullptr, int z = 0) {
        auto* sprite = create<IsometrySprite>(picture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPositionX(x);
        (parent ? parent : ground)->addChild(sprite, z);
        return sprite;
    }

    Node* ground = add<IsometryNode>();
};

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

TEST_F(IsometryNodeTest, ChildrenFollowTheirParentWhateverTheirZ) {
    Node* building = put("red", 100);
    put("blue", 50, building, -1);
    draw();
    EXPECT_THAT(pixel({170, 50}), IsColor(kBlue));
    building->setVisible(false);
    EXPECT_EQ(draw(), 0);
}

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

}  // namespace
