#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/world/MultipleSingleCharSprite.h"
#include "support/game/HandlerTest.h"
#include "ui/widgets/CountdownBar.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/KTDialog.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/Tweens.h"
#include "ui/widgets/labels/SharpLabelTTF.h"
#include "ui/widgets/labels/StrokeLabel.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

using TweensTest = EngineTest;
using LabelsTest = EngineTest;
using SmallWidgetsTest = UiTest;
using TitleBarTest = HandlerTest;

TEST_F(TweensTest, AFlashAndItsReverseLeaveThePlainLook) {
    auto* node = add<Sprite>();
    const Ref<ChangeBrightnessAction> flash = create<ChangeBrightnessAction>(0.15f, 1.f, 1.3f);
    node->runAction(flash);
    advance(0.2f);
    EXPECT_EQ(node->shader(), Shader::Brightness);
    EXPECT_EQ(node->brightness(), 1.3f);
    node->runAction(flash->reverse());
    advance(0.2f);
    EXPECT_EQ(node->shader(), Shader::Plain);
    EXPECT_EQ(node->brightness(), 1);
}

TEST_F(TweensTest, BarsFillInWholePercentagesAndAFullOneStartsAgain) {
    auto* bar = add<LoadingBar>();
    bar->runAction(create<BarProgressTo>(1.f, 10.f));
    advance(0.95f);
    EXPECT_EQ(bar->percent(), 9);
    advance(0.1f);
    bar->runAction(create<BarProgressTo>(1.f, 11.f));
    advance(0.95f);
    EXPECT_EQ(bar->percent(), 10);
}

TEST_F(LabelsTest, SheetCharactersAreCutAndCentred) {
    EXPECT_EQ(create<MultipleSingleCharSprite>(nullptr, Size(20, 30), '0'), nullptr);
    auto* number = add<MultipleSingleCharSprite>(create<SpriteFrame>(addPicture("digits", 200, 30)), Size(20, 30), '0');
    number->setText("1234");
    number->setText("3x5");
    ASSERT_EQ(number->children().size(), 2u);
    const auto& five = static_cast<const Sprite&>(*number->children()[1]);
    EXPECT_EQ(five.textureRect(), Rect(100, 0, 20, 30));
    EXPECT_EQ(five.position(), Vec2(20, 0));
}

TEST_F(LabelsTest, ASharpLabelLooksTheSameAFractionOfAPixelAway) {
    auto* label = add<SharpLabelTTF>("Hill");
    label->setAnchorPoint({0, 0});
    const auto lineAt = [&](float x) {
        label->setPosition({x, 0});
        draw();
        std::vector<Color3> line;
        for (int column = 0; column < 60; ++column) line.push_back(pixel({column, 10}));
        return line;
    };
    EXPECT_EQ(lineAt(10.3f), lineAt(10));
    EXPECT_NE(lineAt(11), lineAt(10));
}

TEST_F(LabelsTest, AStrokeSurroundsTheText) {
    auto* text = create<TextNode>("I", TextFormat{.fontName = {}, .fontSize = 100, .area = {}});
    const Vec2 centre = add<StrokeLabel>(text, kRed, kBlue, 8.f)->contentSize().center();
    draw();
    EXPECT_THAT(pixel(centre), IsColor(kBlue));
    EXPECT_THAT(pixel(centre + Vec2(9, 0)), IsColor(kRed));
}

TEST_F(SmallWidgetsTest, ACountdownFollowsTheServersClockAndEndsOnce) {
    ServerClock::getInstance().calibrateTimeOffset(1000, 1000);
    auto* bar = addWidget<CountdownBar>();
    int ends = 0;
    bar->setEndListener([&] { ++ends; });
    bar->start(serverSeconds() + 75, 100);
    EXPECT_NEAR(bar->percent(), 25, 1);
    EXPECT_EQ(bar->label()->text(), "00:01:15");
    ServerClock::getInstance().advance(80'000);
    step(3);
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_EQ(ends, 1);
}

TEST_F(SmallWidgetsTest, NodesArePlacedWhateverTheirAnchors) {
    auto* parent = addWidget<Widget>();
    parent->setSize({200, 100});
    auto *centred = create<Widget>(), *cornered = static_cast<Widget*>(create<Layout>());
    for (Widget* child : {centred, cornered}) {
        child->setSize({20, 10});
        parent->addChild(child);
    }
    LayoutUtil::layoutInParent(*centred, LayoutUtil::kRightTop, {-5, -5});
    EXPECT_EQ(centred->boundingBox(), Rect(75, 35, 20, 10));
    LayoutUtil::layoutBeside(*cornered, *centred, LayoutUtil::kLeftTop);
    EXPECT_EQ(cornered->position(), Vec2(55, 35));
    LayoutUtil::layoutBeside(*cornered, *centred, LayoutUtil::kBottom);
    EXPECT_EQ(cornered->position(), Vec2(75, 25));
}

TEST_F(SmallWidgetsTest, ABarePopUpSwallowsTouchesUntilItHasClosed) {
    auto* button = addWidget<Layout>();
    button->setSize({100, 100});
    int taps = 0;
    button->setTapListener([&] { ++taps; });
    add<KTDialog>()->onClose();
    tapOn(button);
    advance(0.6f);
    tapOn(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(TitleBarTest, TheGemCounterIsAPlainIntegerThatFollowsThePlayersGems) {
    writablePlayer().user.money = 12'345;
    auto* bar = addWidget<GeneralTitleBar>();
    bar->toggleInAppPurchaseBtn(true);
    EXPECT_EQ(text(bar, "btn_inapp_purchase/text_money_count"), "12345");
    receivePush(2051, R"({"money": 9876543})");
    step();
    EXPECT_EQ(text(bar, "btn_inapp_purchase/text_money_count"), "9876543");
}

TEST_F(TitleBarTest, TheBandOfTheBarIsWrittenAndOnlyItsEdgesAndShadowAreBlended) {
    // 720 by 104 points of band, and a shadow of 12 below it that lets what lies beneath show through.
    auto* bar = addWidget<GeneralTitleBar>();
    bar->setPosition({0, 600});
    draw();
    const RenderStats& stats = director.renderer().stats();
    const Vec2 scale = director.renderer().pixelsPerPoint();
    const double pixelsPerPoint = scale.x * scale.y;
    EXPECT_GE(stats.writtenPixels, 712 * 98 * pixelsPerPoint);
    // The back button, the title and the band's thin edges.
    EXPECT_LT(stats.blendedPixels, 40'000 * pixelsPerPoint);
    EXPECT_NE(pixel({360, 650}), Color3{});
}

}  // namespace
