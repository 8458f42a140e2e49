/*
 * Checks how a ground is panned and zoomed, first as plain calculations and then through a node
 * that turns touches into movement of its parent. The calculations take a position, a scale and a
 * frame or range and return new values, so they are tested without a scene. The node tests feed
 * touches and frames to a MoveScaleNode placed under a ground, then read the ground's position and
 * scale and the calls that a recorder has collected. Order and time matter there: a tap is
 * reported after a delay, and the wall clock advances together with the frames.
 */
#include <fmt/format.h>

#include "app/Subscriber.h"
#include "app/events/City.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "features/city/ground/CityGround.h"
#include "features/city/ground/GroundTable.h"
#include "support/EngineTest.h"
#include "ui/ground/MoveScaleNode.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A frame whose ground is anchored off its centre.
constexpr PanZoomFrame kOffCentre{{360, 645}, {720, 860}, {1300, 1144}, {0.5f, 0.57255244f}};
// The middle of this range is 1.4. The double-tap tests start on both sides of it, at 1.13 and at
// 1.5 or 2, because the starting scale decides between zooming in and out.
constexpr ScaleRange kRange{0.8f, 2};

TEST(PanZoomMathsTest, TheGroundAlwaysCoversTheView) {
    struct Case {
        Vec2 position;
        float scale;
        Vec2 expected;
    };
    const float top = 645 + 430 - (1 - 0.57255244f) * 1144;  // at scale 1, the top edge on the view's top
    // The view is 720 wide and the ground 1300, anchored midway across, so at scale 1 x may run
    // from 720 - 650 = 70 to 650. Above its anchor the ground reaches 0.42744756 × 1144 = 489, and
    // the view's top is at 645 + 430 = 1075, which makes 586 the least y.
    for (const Case& c : {
             Case{{360, 645}, 1, {360, 645}},     // inside: unchanged
             Case{{-400, 645}, 1, {70, 645}},     // the right edge may not come in
             Case{{900, 645}, 1, {650, 645}},     // nor the left
             Case{{360, 0}, 1, {360, top}},       // nor the top
             Case{{360, 645}, 0.5f, {325, 645}},  // narrower than the view: the left edge holds
         }) {
        const Vec2 clamped = clampToView(c.position, c.scale, kOffCentre);
        EXPECT_NEAR(clamped.x, c.expected.x, 0.01) << c.position.x << " at " << c.scale;
        // At 0.5 the ground is also lower than the view, 572 against 860, and the test leaves y
        // open for that case.
        if (c.scale == 1) EXPECT_NEAR(clamped.y, c.expected.y, 0.01) << c.position.y;
    }
}

TEST(PanZoomMathsTest, ACityGroundStopsAtTheEdgeOfItsMapAtEveryScaleThatThePinchAllows) {
    // Pushed as far as it goes each way, the map still covers the screen between the bars, and its edge is on the
    // edge of that area: no band of the black behind it shows, and no strip of the map is out of reach.
    const Rect shown = CityGround::kShownArea;
    const PanZoomFrame frame = frameShowing(shown, ground_table::kMapSide);
    // The last scale lies past the maximum, where a pinch may hold the ground for a while: the
    // edges must hold there too.
    for (const float scale : {kRange.minimum, 1.f, 1.13f, kRange.maximum, kRange.maximum * ScaleRange::kOvershoot}) {
        const float half = ground_table::kMapSide * scale / 2;
        for (const Vec2 push :
             {Vec2{0, 0}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 1}, Vec2{-1, -1}}) {
            const Vec2 at = clampToView(shown.center() + push * 5000, scale, frame);
            // The clamped position is the middle of the map, so half a scaled side each way gives
            // the rectangle that it covers.
            const Rect map{at.x - half, at.y - half, 2 * half, 2 * half};
            const std::string where = fmt::format("pushed ({}, {}) at {}", push.x, push.y, scale);
            EXPECT_LE(map.x, shown.x + 0.01f) << where;
            EXPECT_GE(map.maxX(), shown.maxX() - 0.01f) << where;
            EXPECT_LE(map.y, shown.y + 0.01f) << where;
            EXPECT_GE(map.maxY(), shown.maxY() - 0.01f) << where;
            // The sign of the push tells which edge must meet the area. A map pushed right stops
            // when its left edge reaches the area's left edge, and one pushed left stops at the
            // right edge. An axis that is not pushed has to cover the area and no more is asked of
            // it.
            if (push.x > 0) EXPECT_NEAR(map.x, shown.x, 0.01f) << where;
            if (push.x < 0) EXPECT_NEAR(map.maxX(), shown.maxX(), 0.01f) << where;
            if (push.y > 0) EXPECT_NEAR(map.y, shown.y, 0.01f) << where;
            if (push.y < 0) EXPECT_NEAR(map.maxY(), shown.maxY(), 0.01f) << where;
        }
    }
}

TEST(PanZoomMathsTest, ADoubleTapZoomsAboutTheTappedPoint) {
    const Vec2 position{100, 200};
    const Vec2 tapped{40, -30};  // in the ground's space
    const Vec2 onScreen = position + tapped * 1.13f;

    // The tapped point is on the screen at (145.2, 166.1). At scale 2 it lies (80, -60) from the
    // ground's position, so the position has to become (65.2, 226.1) for the point to stay where
    // it is.
    const Zoom in = doubleTapZoom(position, 1.13f, tapped, kRange);
    EXPECT_FLOAT_EQ(in.scale, 2);
    EXPECT_THAT(in.position + tapped * in.scale, IsNear(onScreen));

    // Zooming out ends at 1, not at the range's minimum of 0.8. The tapped point stays at (160,
    // 155), which puts the ground at (120, 185).
    const Zoom out = doubleTapZoom(position, 1.5f, tapped, kRange);
    EXPECT_FLOAT_EQ(out.scale, 1);
    EXPECT_TRUE(doubleTapZoomsOut(1.5f, kRange));
    EXPECT_THAT(out.position + tapped * out.scale, IsNear(position + tapped * 1.5f));

    EXPECT_FLOAT_EQ(doubleTapZoom(position, 1, tapped, {0.8f, 1.5f}).scale, 1.5f);  // no further than the maximum
}

TEST(PanZoomMathsTest, AGlideFollowsTheLastStepOfTheFinger) {
    struct Case {
        Vec2 step;
        Vec2 travel;
        float seconds;
    };
    // The travel is 15 times the last step, so 50 becomes 750. The step (4, -4) is about 5.7 long
    // and still goes nowhere, while (5, 0) travels: the length of the step alone does not decide.
    // The time grows with the travel but does not fall below 0.9 in these cases.
    for (const Case& c : {Case{{3, 0}, {0, 0}, 0.9f},  // a finger at rest stays, but still glides out
                          Case{{4, -4}, {0, 0}, 0.9f}, Case{{5, 0}, {75, 0}, 0.9f}, Case{{50, 0}, {750, 0}, 1.5f},
                          Case{{0, 200}, {0, 3000}, 3}}) {
        const Glide glide = glideAfterDrag({10, 20}, c.step);
        EXPECT_THAT(glide.target - Vec2(10, 20), IsNear(c.travel)) << c.step.x << "," << c.step.y;
        EXPECT_NEAR(glide.seconds, c.seconds, 1e-5) << c.step.x << "," << c.step.y;
    }
}

TEST(PanZoomMathsTest, APinchOvershootsAndSpringsBack) {
    // Beyond the maximum of 2 there is room up to 2.8, but below the minimum of 0.8 there is none.
    EXPECT_TRUE(kRange.allowsPinchTo(2.6f));
    EXPECT_TRUE(kRange.allowsPinchTo(2.8f));
    EXPECT_FALSE(kRange.allowsPinchTo(2.81f));
    EXPECT_FALSE(kRange.allowsPinchTo(0.7f));

    float scale = 2.6f;
    int frames = 0;
    while (scale > 2 && frames < 100) scale = springBack(scale, 2), ++frames;
    // The spring has to land on the limit exactly, not just come near it, or a loop that waits for
    // the end would go on. The cap of 100 frames ends the loop here if it does not.
    EXPECT_EQ(scale, 2);
    EXPECT_GE(frames, 35);
    EXPECT_LE(frames, 45);
}

TEST(PanZoomMathsTest, APinchKeepsTheGroundUnderTheFingers) {
    const Vec2 position{100, 100};
    const Pinch pinch{{{200, 300}, {400, 300}}, {{150, 320}, {450, 320}}};
    // The fingers go from 200 to 300 apart, which gives 1.5, and their midpoint rises by 20. The
    // held point is (200, 200) from the ground's position, so the new position is (300, 320) -
    // (300, 300) = (0, 20).
    const auto zoom = pinchStep(position, 1, pinch);
    ASSERT_TRUE(zoom);
    EXPECT_FLOAT_EQ(zoom->scale, 1.5f);
    // The ground point under the old midpoint is under the new one.
    const Vec2 held = Vec2{300, 300} - position;
    EXPECT_THAT(zoom->position + held * zoom->scale, IsNear({300, 320}));
    // Two fingers that start on the same point have no distance to divide by, so there is no zoom
    // to return.
    EXPECT_FALSE(pinchStep(position, 1, {{{5, 5}, {5, 5}}, {{0, 0}, {9, 9}}}));
}

/// Writes down what the node tells its ground.
struct Recorder : MoveScaleNodeProtocol {
    std::vector<std::string> calls;
    std::vector<Vec2> taps;

    // The down and up calls come at once with the fingers, while press, release and tap wait until
    // the touch is known to be a tap. A drag gives a release without a press.
    void handleTouchBegin(Vec2) override { calls.push_back("press"); }
    void handleTouch(Vec2 point) override {
        calls.push_back("tap");
        taps.push_back(point);
    }
    void handleTouchEnd() override { calls.push_back("release"); }
    void handleFirstTouchBegan(const Touch&) override { calls.push_back("down"); }
    void handleLastTouchEnd(const Touch&) override { calls.push_back("up"); }
    void handleAutoMoveScaleEnded() override { calls.push_back("glided"); }
};

/// A ground on the scene with its node, and a wall clock that moves with the frames.
class MoveScaleNodeTest : public EngineTest {
protected:
    MoveScaleNodeTest() {
        // The lambda reads the member at each call, so raising nowMillis is enough to move the
        // clock. With the real time, the double-tap tests would depend on how fast the machine
        // runs.
        setWallClock([this] { return nowMillis; });
        ground = add<Node>();
        ground->setPosition({207.8f, 637.6f});
        ground->setScale(1.13f);
        node = create<MoveScaleNode>();
        node->setDelegate(&recorder);
        node->setScaleRect(kRange.minimum, kRange.maximum);
        // The ground's size is passed before the view's, the reverse of their order in the
        // initialiser of kOffCentre.
        node->setPositionRect(kOffCentre.viewCentre, kOffCentre.groundSize, kOffCentre.viewSize,
                              kOffCentre.groundAnchor);
        ground->addChild(node);
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Whole-number division makes this 16 ms a frame, so 60 frames move the clock by 960
            // ms. The clock moves before the step, so the frame already sees the new time.
            nowMillis += 1000 / 60;
            step();
        }
    }
    // Adding a half rounds to the nearest frame: 0.35 s gives 21 frames, or 336 ms on the clock.
    void wait(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
    void quickTap(Vec2 point, int finger = 0) {
        touchDown(point, finger);
        frames(3);
        touchUp(point, finger);
    }

    std::int64_t nowMillis = 1'000'000;
    Recorder recorder;
    Node* ground = nullptr;
    MoveScaleNode* node = nullptr;
};

TEST_F(MoveScaleNodeTest, ATapComesLateSoThatItCanStillBecomeADoubleTap) {
    touchDown({300, 500});
    EXPECT_THAT(recorder.calls, ElementsAre("down"));
    frames(3);
    touchUp({305, 502});
    EXPECT_THAT(recorder.calls, ElementsAre("down", "up"));
    wait(0.35f);
    EXPECT_THAT(recorder.calls, ElementsAre("down", "up", "press", "release", "tap"));
    // The tap is reported where the finger went down, not at (305, 502) where it was lifted.
    EXPECT_THAT(recorder.taps, ElementsAre(IsNear({300, 500})));
}

TEST_F(MoveScaleNodeTest, ASecondTapSoonAndNearZoomsInsteadOfTapping) {
    quickTap({300, 500});
    wait(0.2f);
    // The second finger comes down 12 frames after the first is lifted and about 36 away, which
    // still counts as the same place.
    quickTap({330, 480});
    wait(0.5f);
    EXPECT_TRUE(recorder.taps.empty());
    EXPECT_FLOAT_EQ(ground->scale(), 2);

    // And again from the upper half of the range, out.
    wait(1);
    quickTap({330, 480});
    wait(0.2f);
    quickTap({330, 480});
    wait(0.5f);
    EXPECT_FLOAT_EQ(ground->scale(), 1);
    EXPECT_TRUE(recorder.taps.empty());
}

TEST_F(MoveScaleNodeTest, ASecondTapLaterIsATapOfItsOwn) {
    quickTap({300, 500});
    // With 18 frames between the taps instead of 12, the pair is no longer a double tap, although
    // the points are only 10 apart.
    wait(0.3f);
    quickTap({310, 500});
    wait(0.5f);
    EXPECT_THAT(recorder.taps, ElementsAre(IsNear({300, 500}), IsNear({310, 500})));
    EXPECT_FLOAT_EQ(ground->scale(), 1.13f);
}

TEST_F(MoveScaleNodeTest, ADragPansTheGroundAndNoLongerTaps) {
    touchDown({300, 500});
    frames(1);
    touchMove({310, 500});
    touchMove({315, 500});
    EXPECT_THAT(recorder.calls, ElementsAre("down"));
    // Up to 15 from the start the touch may still be a tap. Beyond that, each move sends a
    // release, and the ground has by then followed the whole 17, with no distance lost to the
    // waiting.
    touchMove({316, 500});
    touchMove({317, 500});
    EXPECT_THAT(recorder.calls, ElementsAre("down", "release", "release"));
    EXPECT_NEAR(ground->position().x, 207.8f + 17, 0.01);
    touchUp({317, 500});
    wait(2);
    EXPECT_TRUE(recorder.taps.empty());
    // The last step is too small to travel, but the glide still runs its 0.9 s and reports its end
    // within the two seconds.
    EXPECT_EQ(recorder.calls.back(), "glided");
}

TEST_F(MoveScaleNodeTest, TouchesOutsideTheViewAreNotFingers) {
    // The view of the inner city ends at 1075, below the top bar.
    quickTap({300, 1100});
    wait(0.5f);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(MoveScaleNodeTest, APinchPastTheMaximumSpringsBack) {
    ground->setScale(1.6f);
    touchDown({260, 600}, 0);
    touchDown({460, 600}, 1);
    frames(1);
    touchMove({200, 600}, 0);
    touchMove({520, 600}, 1);  // 320 apart from 200: 1.6 × 1.6 = 2.56
    EXPECT_NEAR(ground->scale(), 2.56f, 0.01);
    touchUp({200, 600}, 0);
    touchUp({520, 600}, 1);
    wait(1);
    EXPECT_FLOAT_EQ(ground->scale(), 2);
    EXPECT_TRUE(recorder.taps.empty());
}

TEST_F(MoveScaleNodeTest, APinchBelowTheMinimumIsIgnored) {
    ground->setScale(0.85f);
    touchDown({200, 600}, 0);
    touchDown({520, 600}, 1);
    frames(1);
    // The step is refused outright and not cut to the minimum, so the scale stays at exactly 0.85.
    touchMove({300, 600}, 0);  // to 0.85 × 220 / 320, below 0.8
    EXPECT_FLOAT_EQ(ground->scale(), 0.85f);
}

TEST_F(MoveScaleNodeTest, AQuickTwoFingerTapTogglesTheLevels) {
    int toggles = 0;
    // Declared after the counter, so it is destroyed first and its listener does not outlive what
    // it captures.
    Subscriber subscriber;
    subscriber.listen<LogicTriggerEvent::GroundTapped>([&] { ++toggles; });
    touchDown({260, 600}, 0);
    touchDown({460, 600}, 1);
    frames(2);
    touchUp({260, 600}, 0);
    touchUp({460, 600}, 1);
    wait(0.5f);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(recorder.taps.empty());
}

TEST_F(MoveScaleNodeTest, ItStillTapsAfterLeavingTheStageAndComingBack) {
    // Leaving the scene gives up the parent's hold on the ground; this reference keeps it and its
    // child node alive until it is added again.
    const Ref<Node> kept = ground;
    ground->removeFromParent();
    step();
    scene->addChild(ground);
    frames(1);
    quickTap({300, 500});
    wait(0.5f);
    EXPECT_THAT(recorder.taps, ElementsAre(IsNear({300, 500})));
}

}  // namespace
