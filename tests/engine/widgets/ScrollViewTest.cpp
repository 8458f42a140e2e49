/*
 * Drives a scroll view with simulated touches and clock time, then reads back its inner offset and
 * the events it reported. The y axis points up, so 2,000 points of content in a 400 point view
 * show their top at 400 - 2000 = -1600 and their bottom at 0. Later tests add buttons, a nested
 * scroll view, a list and a page view, placed either inside the fixture's view or above it on the
 * stage.
 */
#include "WidgetFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"

using namespace engine;

namespace {

/// A view of 400 by 400 at (100, 100) on 2,000 points of content, showing the top.
class ScrollViewTest : public WidgetFixture {
protected:
    ScrollViewTest() {
        view->setInnerSize({0, 2000});
        view->setScrollListener([this](ScrollEvent event) { ++heard[event]; });
    }

    /// A drag that comes to rest before the finger lifts.
    void pull(Vec2 from, Vec2 to) {
        touchDown(from);
        touchMove(to);
        advance(0.3f);
        touchUp(to);
    }

    float y() const { return view->innerOffset().y; }

    ScrollView* view = put<ScrollView>({100, 100, 400, 400});
    std::map<ScrollEvent, int> heard;
};

// The gap between the content's top and the view's top is what stays fixed. At -1500 the top edge
// lies at 500, which is 100 above the view; 3,000 points of content then give 500 - 3000 = -2500,
// and a 300 point view needs the edge at 400, hence -2600.
TEST_F(ScrollViewTest, ResizingKeepsTheTopStillAndTheContentNoSmallerThanTheView) {
    EXPECT_EQ(y(), -1600);
    view->setInnerOffset({0, -1500});
    view->setInnerSize({0, 3000});
    EXPECT_EQ(y(), -2500);
    view->setSize({400, 300});
    EXPECT_EQ(y(), -2600);
    view->setInnerSize({10, 10});
    EXPECT_EQ(view->innerSize(), Size(400, 300));
    EXPECT_EQ(y(), 0);
    EXPECT_TRUE(heard.empty());
}

// Five points still count as a tap and leave the offset alone; six drop the tap and scroll by the
// full six.
TEST_F(ScrollViewTest, FivePointsOfDragCancelTheRowsTap) {
    noting('r', put<Button>({0, 1600, 400, 400}, view));
    pull({300, 300}, {300, 305});
    EXPECT_EQ(taps, "r");
    EXPECT_EQ(y(), -1600);
    pull({300, 300}, {300, 306});
    EXPECT_EQ(taps, "r");
    EXPECT_EQ(y(), -1594);
}

TEST_F(ScrollViewTest, AFlingGoesOnAndAFingerCatchesIt) {
    drag({300, 200}, {300, 400});
    advance(0.2f);
    EXPECT_GT(y(), -1300);
    touchDown({300, 300});
    const float caught = y();
    advance(0.5f);
    touchUp({300, 300});
    advance(0.5f);
    EXPECT_EQ(y(), caught);
}

TEST_F(ScrollViewTest, BouncesBackFromADragOrAFlingPastTheEdge) {
    pull({300, 480}, {300, 110});
    // The finger travels 370 points, but the content stops a third of the view's height past its
    // edge.
    EXPECT_FLOAT_EQ(y(), -1600 - 400.f / 3);
    advance(1);
    EXPECT_EQ(y(), -1600);
    EXPECT_EQ(heard[ScrollEvent::BounceTop], 1);

    view->setInnerOffset({0, -500});
    drag({300, 110}, {300, 480}, 5);
    advance(1);
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(heard[ScrollEvent::ScrollToBottom], 1);
    EXPECT_EQ(heard[ScrollEvent::BounceBottom], 1);
    EXPECT_FALSE(view->isAutoScrolling());

    view->setBounceEnabled(false);
    pull({300, 110}, {300, 480});
    EXPECT_EQ(y(), 0);
}

// The target is half of the 1,600 point range, -800. Half the time covers three quarters of the
// way, to -1000, so the motion slows towards its end. Shifting the content by -100 halfway shifts
// the target as well, to -900.
TEST_F(ScrollViewTest, ATimedScrollEndsOnTargetAndFollowsShiftedContent) {
    view->scrollToPercentVertical(50, 1);
    advance(0.5f);
    EXPECT_NEAR(y(), -1000, 0.1f);
    view->setInnerOffset({0, y() - 100});
    advance(0.6f);
    EXPECT_FLOAT_EQ(y(), -900);
}

// A move of 50 points is too short and one of 51 is enough, while 100 across with 50 up is too
// slanted to count.
TEST_F(ScrollViewTest, ReportsSidewaysSwipes) {
    pull({300, 300}, {350, 300});
    pull({300, 300}, {400, 350});
    EXPECT_EQ(heard[ScrollEvent::SwipeRight], 0);
    pull({300, 300}, {351, 320});
    pull({300, 300}, {200, 300});
    EXPECT_EQ(heard[ScrollEvent::SwipeRight], 1);
    EXPECT_EQ(heard[ScrollEvent::SwipeLeft], 1);
}

TEST_F(ScrollViewTest, DragsAndClipsUnderASidewaysParent) {
    group->setPosition({720, 0});
    group->setRotation(-90);
    view->innerContainer()->setBackgroundColor(kRed);
    pull({500, 300}, {400, 300});
    EXPECT_EQ(y(), -1500);
    draw();
    // The turned group maps a local y to the stage's x as 720 - y, so the view's lower edge at 100
    // is x = 620. Content reaches beyond it, and the clip keeps x = 625 black.
    EXPECT_THAT(pixel({615, 300}), IsColor(kRed));
    EXPECT_THAT(pixel({625, 300}), IsColor(kBlack));
}

// The larger part of the movement picks the view, and the smaller part is dropped: the 10 points
// up in the first pull do not reach the outer view.
TEST_F(ScrollViewTest, NestedViewsEachTakeTheirOwnDirection) {
    auto* strip = put<ScrollView>({0, 1600, 400, 400}, view);
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setInnerSize({1000, 0});
    pull({300, 300}, {260, 310});
    pull({300, 300}, {290, 340});
    EXPECT_EQ(strip->innerOffset(), Vec2(-40, 0));
    EXPECT_EQ(y(), -1560);
}

TEST_F(ScrollViewTest, ADragOutlivesTheRowThatItBeganOn) {
    noting('r', put<Button>({0, 1600, 400, 400}, view));
    touchDown({300, 200});
    view->removeAllChildren();
    advance(0.3f);
    touchMove({300, 300});
    touchUp({300, 300});
    EXPECT_EQ(y(), -1500);
    EXPECT_FALSE(view->isPressed());
    EXPECT_EQ(taps, "");
}

TEST_F(ScrollViewTest, AListStacksItsItemsAndFollowsTheirSizes) {
    auto* list = put<ListView>({0, 600, 200, 100});
    list->setItemsMargin(10);
    list->setItemModel(put({0, 0, 200, 50}));
    Widget* first = list->pushBackDefaultItem();
    Widget* last = list->pushBackDefaultItem();
    Widget* middle = put<Button>({0, 0, 100, 40});
    list->insertItem(middle, 1);
    EXPECT_THAT(list->items(), testing::ElementsAre(first, middle, last));
    // Counted from the bottom, the last item takes 50 points and the margin 10, so the middle one
    // starts at 60. The whole is 50 + 10 + 40 + 10 + 50 = 160.
    EXPECT_EQ(middle->boundingBox(), Rect(0, 60, 100, 40));
    EXPECT_EQ(list->innerSize().height, 160);

    last->setHeight(100);
    middle->removeFromParent();
    draw();
    EXPECT_EQ(first->position(), Vec2(0, 110));
    EXPECT_EQ(list->innerOffset().y, -60);
}

TEST_F(ScrollViewTest, APageViewComesToRestOnAPage) {
    auto* pages = put<PageView>({0, 600, 400, 200});
    for (int i = 0; i < 3; ++i) pages->addPage(create<Layout>());
    std::vector<int> turns;
    pages->setTurnListener([&](int page) { turns.push_back(page); });
    // A slow pull of 100 points falls back to the page it left, and one of 250, over half the 400
    // point width, turns it. The quick drags need just 70, and the second finds no page after the
    // last, so it reports no turn.
    pull({350, 700}, {250, 700});
    advance(1);
    pull({350, 700}, {100, 700});
    advance(1);
    for (int i = 0; i < 2; ++i, advance(1)) drag({350, 700}, {280, 700}, 4);
    EXPECT_THAT(turns, testing::ElementsAre(1, 2));
    EXPECT_EQ(pages->innerOffset().x, -800);
}

}  // namespace
