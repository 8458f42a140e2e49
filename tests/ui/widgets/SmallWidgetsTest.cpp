/*
 * Tests tweens, labels, a countdown, the placing of nodes, pop-ups, the title bar, and the reader
 * that turns JSON layouts into widgets. The fixture names are aliases that choose how much of the
 * game stands behind a test. Animations are judged at chosen moments: a test advances to a point
 * within or past the running time and looks there. The layout tests write their JSON with
 * gameNode() and gameLayout() and hand it to the reader as text.
 */
#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/base/Missing.h"
#include "engine/sound/Mixer.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "features/world/MultipleSingleCharSprite.h"
#include "support/CapturedLog.h"
#include "support/game/HandlerTest.h"
#include "ui/layout/MyGUIReader.h"
#include "ui/layout/ScrollViewSider.h"
#include "ui/layout/UISoundButton.h"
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
    // Held by a Ref because reverse() is asked of it after its run on the node has ended.
    const Ref<ChangeBrightnessAction> flash = create<ChangeBrightnessAction>(0.15f, 1.f, 1.3f);
    node->runAction(flash);
    advance(0.2f);
    // 0.2 s is past the 0.15 s of the flash. The brightness shader stays on while the node is
    // brighter than plain, and the way back to 1 restores the plain one.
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
    // 9.5 percent is shown as 9, since the fraction is cut off. The second run starts from the 10
    // reached, so 0.95 of the way to 11 still reads 10.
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
    // The x has no cell on the sheet and makes no child, but it keeps its place: the 5 stands 20
    // to the right of the middle, as the third of three. Its cell starts at 5 * 20 = 100.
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
    // A whole pixel does change the line, which shows that the row read crosses the text and that
    // the match above does not compare blanks.
    EXPECT_NE(lineAt(11), lineAt(10));
}

TEST_F(LabelsTest, AStrokeSurroundsTheText) {
    auto* text = create<TextNode>("I", TextFormat{.fontName = {}, .fontSize = 100, .area = {}});
    const Vec2 centre = add<StrokeLabel>(text, kRed, kBlue, 8.f)->contentSize().center();
    draw();
    EXPECT_THAT(pixel(centre), IsColor(kBlue));
    // Nine from the middle is past the side of the thin letter and still within the stroke of 8
    // around it.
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
    // Just the clock moves past the end, so the bar must take its time from there and not add up
    // frames. Three steps give the listener the chance to be called a second time, which must not
    // happen.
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
    // A Widget is anchored at its middle, so the parent's box runs from (-100, -50) to (100, 50).
    // Its right top corner, less 5 and less the child's 20 by 10, puts the child's box at (75,
    // 35).
    LayoutUtil::layoutInParent(*centred, LayoutUtil::kRightTop, {-5, -5});
    EXPECT_EQ(centred->boundingBox(), Rect(75, 35, 20, 10));
    // Left of the sibling with the tops level: 75 - 20 = 55. A Layout is anchored at its corner,
    // so the position compared is that corner.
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
    // onClose() begins the shrinking: the pop-up is still there to take the first tap and is gone
    // 0.6 s later, before the second.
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
    // The bar is already open when the push changes the gems, and has to follow by itself; step()
    // gives it a frame for that.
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
    // 712 by 98 allows 8 across and 6 down for the edges, which are blended. The stats count
    // pixels, so areas in points are multiplied by the pixels in a square point.
    EXPECT_GE(stats.writtenPixels, 712 * 98 * pixelsPerPoint);
    // The back button, the title and the band's thin edges.
    EXPECT_LT(stats.blendedPixels, 40'000 * pixelsPerPoint);
    EXPECT_NE(pixel({360, 650}), Color3{});
}

}  // namespace

namespace {

using GameLayoutTest = UiTest;

// Writes one node of a layout as JSON. The options are the inside of an object without its braces,
// and the children are finished nodes joined by commas, so calls can be nested.
std::string gameNode(std::string_view className, std::string_view options, std::string_view children = {}) {
    return fmt::format(R"({{"classname": "{}", "options": {{{}}}, "children": [{}]}})", className, options, children);
}

// The version argument is raw JSON with its trailing comma, set before the tree, so a test can
// leave it empty or add further settings such as a design size.
Widget* gameLayout(std::string_view children, std::string_view version = R"("version": "1.2.0.0", )") {
    const std::string json = fmt::format(R"({{{}"widgetTree": {}}})", version, gameNode("Panel", "", children));
    return MyGUIReader::getInstance().parse(json, "KarthaneUI/test.json");
}

TEST_F(GameLayoutTest, TextsBetweenBracesAreLookedUpAndOthersShownAsTheyStand) {
    const std::pair<const char*, const char*> cases[] = {
        {"{goods_btn_use}", "Use"},
        {"{goods_btn_useX", "Use"},  // the closing brace is taken on trust
        {"{}", "{}"},
        {"{x", "{x"},
        {"Use", "Use"},
        {"", ""},
    };
    // A text that opens with a brace loses its first and last character to give the key, so the X
    // is dropped like a closing brace. Where nothing is left between them, as in {x, the text
    // stands as written.
    for (const auto& [written, shownText] : cases) {
        SCOPED_TRACE(written);
        Widget* root =
            gameLayout(gameNode("Label", fmt::format(R"("name": "l", "text": "{}")", written)) + "," +
                       gameNode("Button", fmt::format(R"("name": "b", "text": "{}", "w": 200, "h": 60)", written)) +
                       "," + gameNode("TextField", fmt::format(R"("name": "f", "text": "{}")", written)));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(text(*root, "l"), shownText);
        EXPECT_EQ(text(*root, "b"), shownText);
        EXPECT_EQ(root->find<TextField>("f")->text(), shownText);
    }
}

TEST_F(GameLayoutTest, ChildrenAreFoundByPathsOfNames) {
    Widget* root = gameLayout(gameNode("Panel", R"("name": "img_back")", gameNode("Button", R"("name": "btn_close")")));
    ASSERT_NE(root, nullptr);
    Widget* close = root->childByName("img_back")->childByName("btn_close");
    const std::pair<const char*, Widget*> cases[] = {
        {"", root},
        {"img_back/btn_close", close},
        {"img_back//btn_close", close},
        {"/img_back/btn_close/", close},
        {" img_back / btn_close ", close},
        {"img_back/btn_missing", nullptr},
        {"btn_close", nullptr},
        {"/", nullptr},
        {" / ", nullptr},
    };
    // A path goes down one level for each name, passing over empty steps and the spaces around a
    // name. The empty path is the widget itself, slashes without a name find nothing, and
    // btn_close alone fails because it is a grandchild.
    for (const auto& [path, found] : cases) EXPECT_EQ(root->childByPath(path), found) << '"' << path << '"';
}

TEST_F(GameLayoutTest, AFileWithoutAVersionBuildsNothing) {
    EXPECT_EQ(gameLayout(gameNode("Label", R"("name": "l", "text": "a")"), ""), nullptr);
    takeMissing();
}

TEST_F(GameLayoutTest, AMissingFileIsToldOfAndLeavesTheWidgetEmpty) {
    const CapturedLog log;
    EXPECT_EQ(MyGUIReader::getInstance().read("KarthaneUI/no_such_dlg.json"), nullptr);
    auto* panel = create<Layout>();
    EXPECT_FALSE(MyGUIReader::getInstance().readInto(*panel, "KarthaneUI/no_such_dlg.json"));
    EXPECT_TRUE(panel->widgetChildren().empty());
    EXPECT_NE(log.text().find("read json fileKarthaneUI/no_such_dlg.json error!"), std::string::npos) << log.text();
    takeMissing();
}

TEST_F(GameLayoutTest, ReleasingALayoutsButtonClicksOnceAndDraggingOffItIsSilent) {
    Widget* root = gameLayout(gameNode("Button", R"("name": "b", "w": 200, "h": 100, "x": 360, "y": 640)") + "," +
                              gameNode("TextButton", R"("name": "t", "w": 200, "h": 100, "x": 360, "y": 300)"));
    ASSERT_NE(root, nullptr);
    view().getCurrentSubScene()->getUILayer()->addChild(root);
    ASSERT_NE(root->find<UISoundButton>("b"), nullptr);
    EXPECT_EQ(root->find<UISoundButton>("t"), nullptr) << "a text button is the engine's";

    AudioManager& audio = AudioManager::getInstance();
    audio.init();
    engine::Mixer& mixer = engine::Mixer::get();
    int clicks = 0;
    // Tells whether the click is playing and stops it if so; otherwise the next call could answer
    // for the same click again.
    const auto clicked = [&] {
        const auto id = audio.getSoundIdByName("music/click_button.ogg");
        if (id == AudioManager::kNotPlaying) return false;
        mixer.stop(id);
        step();
        return true;
    };
    touchDown({360, 640});
    step();
    EXPECT_FALSE(clicked()) << "not on the press";
    touchUp({360, 640});
    step();
    clicks += clicked();
    EXPECT_EQ(clicks, 1);
    // The button is 100 high, so a release 360 above the press is well off it.
    drag({360, 640}, {360, 1000});
    step();
    EXPECT_FALSE(clicked()) << "a drag that ends off the button";

    auto* button = root->find<UISoundButton>("b");
    EXPECT_EQ(button->getClickSound(), "music/click_button.ogg");
    button->toggleClickSound(false);
    EXPECT_FALSE(button->isClickSoundEnabled());
    tap({360, 640});
    step();
    EXPECT_FALSE(clicked()) << "switched off";
    button->toggleClickSound(true);
    button->setClickSound("music/click_tab_second.ogg");
    tap({360, 640});
    step();
    EXPECT_NE(audio.getSoundIdByName("music/click_tab_second.ogg"), AudioManager::kNotPlaying);
}

// The offset runs from 0 at the end to -(800 - 400) at the start. The length is 400 * 400 / 800 =
// 200, and the centre goes from 100 to 300 with the offset. Pulled 40 past the end, the bar loses
// 40 and stays against that end: 160 long, centred at 80. Short content gets a still bar, ten
// shorter than the view.
TEST_F(GameLayoutTest, TheSiderMeasuresTheViewAndShrinksWhileTheContentIsPulledPastAnEnd) {
    const struct {
        const char* name;
        float view, content, offset, centre, length;
    } cases[] = {
        {"at the end", 400, 800, 0, 100, 200},
        {"half way", 400, 800, -200, 200, 200},
        {"at the start", 400, 800, -400, 300, 200},
        {"pulled past the end", 400, 800, 40, 80, 160},
        {"pulled far past the end", 400, 800, 160, 20, 40},
        {"pulled past the start", 400, 800, -440, 320, 160},
        {"short content", 400, 300, 0, 200, 390},
        {"short content pulled", 400, 300, 30, 200, 390},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScrollViewSider::Span span = ScrollViewSider::spanFor(c.view, c.content, c.offset);
        EXPECT_NEAR(span.centre, c.centre, 0.01f);
        EXPECT_NEAR(span.length, c.length, 0.01f);
    }
}

TEST_F(GameLayoutTest, ANestedListShowsItsSiderWhileItScrollsAndNotWhenItIsFirstLaidOut) {
    Widget* root = gameLayout(gameNode(
        "ScrollView", R"("name": "list", "w": 300, "h": 400, "x": 100, "y": 100, "innerW": 300, "innerH": 1200)"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->childByTag(100), nullptr) << "the root has none";
    view().getCurrentSubScene()->getUILayer()->addChild(root);
    auto* list = root->find<ScrollView>("list");
    ASSERT_NE(list, nullptr);
    auto* sider = dynamic_cast<ScrollViewSider*>(list->nodeByTag(100));
    ASSERT_NE(sider, nullptr);
    EXPECT_EQ(sider->zOrder(), 100);
    advance(0.5f);
    EXPECT_EQ(sider->opacity(), 0) << "no flash when laid out";

    list->scrollToBottom(0.4f, false);
    advance(0.2f);
    EXPECT_GT(sider->opacity(), 0);
    // A width of 6 centred 3 from the right edge lies flush with it. A third of the content is in
    // view, 400 of 1200, which makes the bar 133 long.
    EXPECT_EQ(sider->position().x, 300 - 3);
    EXPECT_EQ(sider->contentSize().width, 6);
    EXPECT_NEAR(sider->contentSize().height, 400 * 400 / 1200.f, 0.5f);
    advance(0.2f);
    EXPECT_EQ(sider->opacity(), 255);
    // The scroll of 0.4 s has just ended. Full after 0.25 s more and gone after 0.65 s, with 0.3 s
    // of fading, puts the wait before the fade between 0.25 and 0.35 s.
    advance(0.25f);
    EXPECT_EQ(sider->opacity(), 255) << "it stays a moment once the content stops";
    advance(0.4f);
    EXPECT_EQ(sider->opacity(), 0) << "then fades in 0.3 s";
}

}  // namespace

namespace {

TEST_F(LabelsTest, ASheetNumberIsCentredOnTheSheetOneCellApartAndAnEmptyTextShowsNothing) {
    auto* number = add<MultipleSingleCharSprite>(create<SpriteFrame>(addPicture("digits", 200, 30)), Size(20, 30), '0');
    number->setText("305");
    ASSERT_EQ(number->children().size(), 3u);
    const Vec2 centre = number->contentSize().center();
    // A digit's cell begins at 20 times its value: 60 for 3, 0 for 0 and 100 for 5.
    const std::pair<float, Rect> expected[] = {{-20, {60, 0, 20, 30}}, {0, {0, 0, 20, 30}}, {20, {100, 0, 20, 30}}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& digit = static_cast<const Sprite&>(*number->children()[i]);
        EXPECT_EQ(digit.position(), centre + Vec2(expected[i].first, 0)) << i;
        EXPECT_EQ(digit.textureRect(), expected[i].second) << i;
        EXPECT_EQ(digit.anchorPoint(), Vec2(0.5f, 0.5f)) << i;
    }
    number->setText("");
    EXPECT_TRUE(number->children().empty());
}

TEST_F(SmallWidgetsTest, ANodeIsPlacedByFractionsOfItsParentOrItsSibling) {
    auto* parent = addWidget<Widget>();
    parent->setSize({200, 100});
    auto* node = create<Widget>();
    node->setSize({20, 10});
    auto* sibling = create<Widget>();
    sibling->setSize({20, 10});
    parent->addChild(node);
    parent->addChild(sibling);
    sibling->setPosition({100, 50});

    // Children stand from the parent's anchor point, the middle of its box here: the box's corner is at (-100, -50).
    const Vec2 corner(-100, -50);
    using L = LayoutUtil;
    // The offset is added whichever side the spot is on: left bottom gives (10 + 5, 5 + 5), half
    // the node plus 5, and right bottom 200 - 10 + 5 = 195, which reaches past the parent's edge.
    const std::pair<Vec2, Vec2> inParent[] = {
        {L::kLeftBottom, {15, 10}}, {L::kRightBottom, {195, 10}}, {L::kLeftTop, {15, 100}},
        {L::kRightTop, {195, 100}}, {L::kCenter, {105, 55}},      {L::kBottom, {105, 10}},
        {L::kTop, {105, 100}},      {L::kLeft, {15, 55}},         {L::kRight, {195, 55}},
    };
    for (const auto& [spot, at] : inParent) {
        LayoutUtil::layoutInParent(*node, spot, {5, 5});
        EXPECT_EQ(node->position(), corner + at) << spot.x << ", " << spot.y;
    }
    // Sides and corners put the node next to its sibling, at 100 - 20 or 100 + 20; corners also
    // level an edge, which for equal heights leaves y at 50. Top and bottom move it by its height
    // of 10.
    const std::pair<Vec2, Vec2> beside[] = {
        {L::kRightBottom, {120, 50}}, {L::kLeftBottom, {80, 50}}, {L::kRightTop, {120, 50}},
        {L::kLeftTop, {80, 50}},      {L::kCenter, {100, 50}},    {L::kBottom, {100, 40}},
        {L::kTop, {100, 60}},         {L::kRight, {120, 50}},     {L::kLeft, {80, 50}},
    };
    for (const auto& [spot, at] : beside) {
        LayoutUtil::layoutBeside(*node, *sibling, spot, {1, 2});
        EXPECT_EQ(node->position(), at + Vec2(1, 2)) << spot.x << ", " << spot.y;
    }

    auto* panel = create<Layout>();
    panel->setSize({20, 10});
    parent->addChild(panel);
    LayoutUtil::layoutInParent(*panel, L::kLeftBottom, {5, 5});
    EXPECT_EQ(panel->position(), corner + Vec2(5, 5)) << "anchored at its corner";
    // The point is wanted in world space. In the panel's own, (19, 9) is inside 20 by 10 and 21 is
    // beyond the width.
    EXPECT_TRUE(LayoutUtil::isInContentSize(*panel, panel->convertToWorldSpace({19, 9})));
    EXPECT_FALSE(LayoutUtil::isInContentSize(*panel, panel->convertToWorldSpace({21, 5})));
}

}  // namespace

namespace {

TEST_F(SmallWidgetsTest, ABarePopUpGrowsPastItsSizeSettlesAndShrinksAway) {
    auto* popUp = add<KTDialog>();
    // A watch tells whether the pop-up still exists, so it can be asked after popUp itself is
    // gone.
    const Lifetime::Watch alive = popUp->stageLifetime().watch();
    popUp->setScale(0);
    popUp->onShow();
    advance(0.5f);
    // The growth overshoots to 1.1 at 0.5 s and has settled at exactly 1 by 0.56 s.
    EXPECT_NEAR(popUp->scaleX(), 1.1f, 0.01f);
    advance(0.06f);
    EXPECT_EQ(popUp->scaleX(), 1);
    popUp->onClose();
    advance(0.45f);
    EXPECT_TRUE(alive.alive());
    EXPECT_GT(popUp->scaleX(), 0);
    // At 0.55 s after onClose() the pop-up is destroyed, so popUp must not be touched from here
    // on.
    advance(0.1f);
    EXPECT_FALSE(alive.alive());
}

}  // namespace

namespace {

TEST_F(GameLayoutTest, TheVersionChoosesTheGenerationOfTheLayout) {
    const struct {
        const char* version;
        int number;
        bool newer;
    } cases[] = {
        {"1.2.0.0", 1200, true},
        {"0.2.5.0", 250, true},
        {"0.2.4.0", 240, false},
        {"1.0.0", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(MyGUIReader::getVersionInteger(c.version), c.number);
        Widget* root = gameLayout(gameNode("Button", R"("name": "b", "w": 100, "h": 60)") + "," +
                                      gameNode("ScrollView", R"("name": "s", "w": 100, "h": 100)"),
                                  fmt::format(R"("version": "{}", )", c.version));
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->find<Button>("b"), nullptr);
        EXPECT_EQ(root->find<UISoundButton>("b") != nullptr, c.newer);
        EXPECT_EQ(root->find<ScrollView>("s")->nodeByTag(100) != nullptr, c.newer) << "the scroll indicator";
    }
}

TEST_F(GameLayoutTest, ListsAndPagesAreOnlyOfTheNewerGenerationAndOtherKindsAreLeftOutWithTheirChildren) {
    const std::string children =
        gameNode("Label", R"("name": "before", "text": "a")") + "," +
        gameNode("ListView", R"("name": "list", "w": 100, "h": 100)",
                 gameNode("Label", R"("name": "item", "text": "b")")) +
        "," + gameNode("PageView", R"("name": "pages", "w": 100, "h": 100)", gameNode("Panel", R"("name": "page")")) +
        "," + gameNode("Gizmo", R"("name": "gizmo")", gameNode("Label", R"("name": "inner")")) + "," +
        gameNode("Label", R"("name": "after", "text": "c")");
    // The newer layout has four children, two labels, the list and the pages; the older has just
    // the labels. The unknown kind takes its inner label with it in both, and what is left out is
    // not recorded as missing.
    for (const bool newer : {true, false}) {
        SCOPED_TRACE(newer ? "newer" : "older");
        Widget* root = gameLayout(children, newer ? R"("version": "1.2.0.0", )" : R"("version": "0.2.4.0", )");
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->find<Label>("before"), nullptr);
        EXPECT_NE(root->find<Label>("after"), nullptr);
        auto* list = root->find<ListView>("list");
        auto* pages = root->find<PageView>("pages");
        EXPECT_EQ(list != nullptr, newer);
        EXPECT_EQ(pages != nullptr, newer);
        if (list) EXPECT_EQ(list->itemCount(), 1);
        if (pages) EXPECT_EQ(pages->itemCount(), 1);
        EXPECT_EQ(root->find<Widget>("gizmo"), nullptr);
        EXPECT_EQ(root->find<Widget>("inner"), nullptr);
        EXPECT_EQ(root->children().size(), newer ? 4u : 2u);
        EXPECT_EQ(engine::missingThings(), std::vector<std::string>{});
    }
}

TEST_F(GameLayoutTest, ABadDesignSizeIsReportedAndTheWindowsSizeTakesItsPlace) {
    const Size window = Director::get().designSize();
    // Both sides must be given and be above 0. One good side is not kept: 400 without a height
    // gives the window's width as well.
    const struct {
        const char* given;
        Size size;
    } cases[] = {
        {R"("designWidth": 400, "designHeight": 300, )", {400, 300}},
        {"", window},
        {R"("designWidth": 400, )", window},
        {R"("designWidth": 0, "designHeight": 300, )", window},
        {R"("designWidth": 400, "designHeight": -5, )", window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // A new log for each case, so that an error from an earlier one is not counted again.
        const CapturedLog log;
        Widget* root = gameLayout(gameNode("Label", R"("name": "l", "text": "a")"),
                                  fmt::format(R"("version": "1.2.0.0", {})", c.given));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->size(), c.size);
        EXPECT_EQ(log.text().find("Read design size error!") != std::string::npos, c.size != Size(400, 300))
            << log.text();
    }
}

}  // namespace
