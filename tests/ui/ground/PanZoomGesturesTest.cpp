/*
 * Feeds hand-made touches to PanZoomGestures and checks how the ground moves and zooms and what
 * the listener hears. The first fixture steps the gestures itself and reads the Frame that comes
 * back, with simple limits written as lambdas. The second uses the following mode, where moves are
 * reported through touchesMoved, taps are told late and a wall clock runs along with the frames.
 * In both, a gesture goes from touchesBegan through its steps to touchesEnded, while the Touch
 * objects stay in place.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "support/EngineTest.h"
#include "ui/ground/PanZoomGestures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A ground on the stage whose gestures stop it at x = 0 and zoom it between 0.5 and 2, springing back from above 1.5.
class PanZoomGesturesTest : public EngineTest {
protected:
    // The gestures take the ground by reference, so the node has to exist first; that is why they
    // are an optional filled in here. The listener's lambdas write into the fixture's own vectors.
    PanZoomGesturesTest() {
        ground = add<Node>();
        ground->setPosition({100, 100});
        gestures.emplace(*ground,
                         PanZoomLimits{.viewCentre = {360, 640},
                                       .viewSize = {720, 800},
                                       .maximumScale = 1.5f,
                                       .throwSeconds = 0.5f,
                                       .pinchScale = [](float wanted) { return std::clamp(wanted, 0.5f, 2.f); },
                                       .relaxStep = [](float scale) -> std::optional<float> {
                                           // No value means that the zoom is at rest. Otherwise
                                           // the answer is the next scale: 2 gives 1.75, then 1.5,
                                           // then nothing.
                                           if (scale <= 1.5f) return std::nullopt;
                                           return std::max(1.5f, scale - 0.25f);
                                       },
                                       .restrain = [](Vec2 proposed, Vec2, float) -> Vec2 {
                                           // Just x is held back; y passes through unchanged.
                                           return {std::max(proposed.x, 0.f), proposed.y};
                                       },
                                       .throwVelocity =
                                           [](const std::deque<float>& xs, const std::deque<float>&) {
                                               // The newest sample comes first. A drag to the right
                                               // by 10 points a step gives (10) * 10 = 100, and one
                                               // sample alone gives no throw.
                                               return xs.size() < 2 ? Vec2{} : Vec2{(xs[0] - xs[1]) * 10, 0};
                                           }},
                         PanZoomListener{.moved = [this] { heard.push_back("moved"); },
                                         .glideEnded = [this] { heard.push_back("glided"); },
                                         .zoomReturned = [this] { heard.push_back("returned"); },
                                         .tapped = [this](Vec2 point) { taps.push_back(point); }});
    }

    /// Each finger goes along its own way over `frames` frames, stepping the gestures as the map does.
    void gesture(std::vector<std::pair<Vec2, Vec2>> ways, int frames) {
        std::vector<Touch> fingers;
        for (const auto& [from, to] : ways) fingers.push_back({.location = from, .startLocation = from});
        // The pointers are taken after the vector is complete, since a later push_back could move
        // the touches and leave the pointers dangling.
        std::vector<const Touch*> touches;
        for (const Touch& finger : fingers) touches.push_back(&finger);
        gestures->touchesBegan(touches);
        for (int i = 1; i <= frames; ++i) {
            for (std::size_t f = 0; f < fingers.size(); ++f) {
                fingers[f].location =
                    ways[f].first + (ways[f].second - ways[f].first) * (static_cast<float>(i) / frames);
            }
            // No move is announced here: the step reads the new location through the pointers
            // handed over in touchesBegan. The result is kept so a test can check the whole drag.
            frames_.push_back(gestures->step());
        }
        // Has to come before the fingers go out of scope, as the gestures have been reading them
        // until now.
        gestures->touchesEnded(touches);
    }

    Node* ground = nullptr;
    std::optional<PanZoomGestures> gestures;
    std::vector<std::string> heard;
    std::vector<Vec2> taps;
    std::vector<PanZoomGestures::Frame> frames_;
};

TEST_F(PanZoomGesturesTest, ADragMovesTheGroundWithinItsLimitsAndAThrowGlidesOn) {
    gesture({{{300, 500}, {340, 510}}}, 4);
    // The finger went 40 right and 10 up, and the ground goes the same way from (100, 100).
    EXPECT_EQ(ground->position(), (Vec2{140, 110}));
    EXPECT_THAT(frames_, testing::Each(PanZoomGestures::Frame::Moving));
    EXPECT_TRUE(taps.empty());
    // Longer than the throw's 0.5 s, so the glide has ended.
    advance(0.6f);
    // The last step was 10 points: the throw goes on 100 more.
    EXPECT_NEAR(ground->position().x, 240, 0.01);
    EXPECT_EQ(heard.back(), "glided");
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Resting);

    // From x = 240 a drag of 300 to the left would lead to -60; the restraint holds the ground at
    // 0.
    gesture({{{300, 500}, {0, 500}}}, 3);
    EXPECT_GE(ground->position().x, 0);
}

TEST_F(PanZoomGesturesTest, AFingerThatStaysIsATapAndOneThatWandersOrFallsOutsideIsNot) {
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 to;
        bool tap;
    };
    // A move of (3, 2), about 3.6 points, still taps and one of 6 does not. The view reaches from
    // y = 240 to 1040, 400 points either side of 640, so 1100 lies outside.
    for (const Case& test :
         {Case{"still", {300, 500}, {300, 500}, true}, Case{"within its reach", {300, 500}, {303, 502}, true},
          Case{"beyond its reach", {300, 500}, {306, 500}, false},
          Case{"outside the view", {300, 1100}, {300, 1100}, false}}) {
        SCOPED_TRACE(test.what);
        taps.clear();
        gesture({{test.from, test.to}}, 2);
        EXPECT_EQ(taps.size(), test.tap ? 1u : 0u);
    }
}

TEST_F(PanZoomGesturesTest, TwoFingersPinchWithinTheLimitsAndTheZoomReturnsOnceTheyLift) {
    // The fingers go from 100 points apart to 200, which doubles the scale of 1 and just reaches
    // the pinch limit of 2.
    gesture({{{200, 500}, {150, 500}}, {{300, 500}, {350, 500}}}, 4);
    EXPECT_FLOAT_EQ(ground->scale(), 2);
    EXPECT_TRUE(taps.empty());
    // With the fingers up, each step takes 0.25 off: 1.75, then 1.5. The third step finds nothing
    // left to do and rests.
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Settling);
    EXPECT_FLOAT_EQ(ground->scale(), 1.75f);
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Settling);
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Resting);
    EXPECT_FLOAT_EQ(ground->scale(), 1.5f);
    EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre("returned", "returned"));
}

/// A ground that follows each move, as the city does: its map of 1300 points a side covers the view between y = 215
/// and 1075 at every scale from 0.8 to 2, and a wall clock moves with the frames.
class FollowingGesturesTest : public EngineTest {
protected:
    // The view's centre and size, then the map's size and anchor. 645 plus and minus 430 gives the
    // 215 and 1075 that expectCoversTheView checks.
    static constexpr PanZoomFrame kFrame{{360, 645}, {720, 860}, {1300, 1300}, {0.5f, 0.5f}};

    FollowingGesturesTest() {
        // The clock is shared by the whole program and this function captures the fixture, so the
        // destructor must take it out again.
        setWallClock([this] { return nowMillis; });
        timer = add<Node>();
        ground = add<Node>();
        ground->setPosition({360, 645});
        ground->setScale(1.13f);
    }
    ~FollowingGesturesTest() override { setWallClock(nullptr); }

    // Replaces any earlier gestures, so that a test can start afresh without a half-finished tap.
    // The held flag is read through a lambda, which lets a test change it afterwards.
    void makeGestures(bool doubleTapZooms = true) {
        gestures.emplace(*ground,
                         PanZoomLimits{.viewCentre = kFrame.viewCentre,
                                       .viewSize = kFrame.viewSize,
                                       .maximumScale = 2,
                                       .restrain = [](Vec2 proposed, Vec2,
                                                      float scale) { return clampToView(proposed, scale, kFrame); },
                                       .following = PanZoomFollowing{.range = {0.8f, 2},
                                                                     .doubleTapZooms = doubleTapZooms,
                                                                     .held = [this] { return held; },
                                                                     .timer = timer}},
                         PanZoomListener{.glideEnded = [this] { heard.push_back("glided"); },
                                         .tapped =
                                             [this](Vec2 point) {
                                                 heard.push_back("tap");
                                                 taps.push_back(point);
                                             },
                                         .firstDown = [this](const Touch&) { heard.push_back("down"); },
                                         .lastUp = [this](const Touch&) { heard.push_back("up"); },
                                         .pressed = [this](Vec2) { heard.push_back("press"); },
                                         .released = [this] { heard.push_back("release"); },
                                         .twoFingerTapped = [this] { heard.push_back("two-finger tap"); }});
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Whole-number division gives 16 ms a frame, so 60 frames move the wall clock by 960
            // ms. The clock goes first, so that the gestures see the new time in their step.
            nowMillis += 1000 / 60;
            gestures->step();
            step();
        }
    }
    // Adding a half rounds to the nearest frame; otherwise a product such as 20.9999 would be cut
    // to 20 frames.
    void wait(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

    /// Fingers that come down together, move in `moves` even steps of a frame each, and lift together.
    void gesture(std::vector<std::pair<Vec2, Vec2>> ways, int moves = 0, int framesDown = 3) {
        std::vector<Touch> fingers;
        for (const auto& [from, to] : ways) fingers.push_back({.location = from, .startLocation = from});
        std::vector<const Touch*> touches;
        for (const Touch& finger : fingers) touches.push_back(&finger);
        gestures->touchesBegan(touches);
        for (int i = 1; i <= moves; ++i) {
            frames(1);
            for (std::size_t f = 0; f < fingers.size(); ++f) {
                fingers[f].location =
                    ways[f].first + (ways[f].second - ways[f].first) * (static_cast<float>(i) / moves);
                const Touch* moved = &fingers[f];
                // Fingers are reported one at a time, so in a pinch the first one's move is
                // handled while the second is still at its old place. No frame follows the last
                // move before the lift.
                gestures->touchesMoved({&moved, 1});
            }
        }
        // Fingers that stay are held down for framesDown frames, 48 ms by default; for moving ones
        // the moves have already passed the time.
        frames(moves == 0 ? framesDown : 0);
        gestures->touchesEnded(touches);
    }
    void tapAt(Vec2 point) { gesture({{point, point}}); }

    /// The map's edges on the screen cover the view's, within a hair.
    void expectCoversTheView() const {
        // Half of the map's 1300 points. At scale 1.13 this is 734.5, so around x = 360 the map
        // reaches from -374.5 to 1094.5.
        const float half = 650 * ground->scale();
        const Vec2 at = ground->position();
        EXPECT_LE(at.x - half, 0.01f);
        EXPECT_GE(at.x + half, 719.99f);
        EXPECT_LE(at.y - half, 215.01f);
        EXPECT_GE(at.y + half, 1074.99f);
    }

    std::int64_t nowMillis = 1'000'000;
    bool held = false;
    Node* timer = nullptr;
    Node* ground = nullptr;
    std::optional<PanZoomGestures> gestures;
    std::vector<std::string> heard;
    std::vector<Vec2> taps;
};

TEST_F(FollowingGesturesTest, TapsComeLateAndASecondTapSoonAndNearZoomsInstead) {
    struct Case {
        const char* what;
        float scale;
        bool zooms;
        float secondAfter;  // seconds from the first tap's lift to the second's touch-down; none when negative
        Vec2 second;
        std::vector<Vec2> taps;
        float scaleAfter;
    };
    const Vec2 first{300, 500};
    // The halves in the names are those of the zoom range from 0.8 to 2, not of the screen: both
    // double taps use the same points, and 1.13 zooms in to 2 while 1.5 zooms out to 1. (330, 480)
    // is about 36 points from the first tap and counts as near, (400, 500) is 100 away and does
    // not. A pause of 0.2 s still makes a double tap; one of 0.3 s no longer does.
    for (const Case& test : {
             Case{"one tap", 1.13f, true, -1, {}, {first}, 1.13f},
             Case{"a double tap from the lower half zooms in", 1.13f, true, 0.2f, {330, 480}, {}, 2},
             Case{"a double tap from the upper half zooms out", 1.5f, true, 0.2f, {330, 480}, {}, 1},
             Case{"a second tap later is a tap of its own", 1.13f, true, 0.3f, {310, 500}, {first, {310, 500}}, 1.13f},
             Case{"a second tap far off, before the first came, takes its place",
                  1.13f,
                  true,
                  0.15f,
                  {400, 500},
                  {{400, 500}},
                  1.13f},
             Case{"without the zoom, a double tap taps nothing", 1.13f, false, 0.2f, {330, 480}, {}, 1.13f},
         }) {
        SCOPED_TRACE(test.what);
        // A zoom left over from the case before would otherwise go on changing the scale set here.
        ground->stopAllActions();
        ground->setScale(test.scale);
        ground->setPosition({360, 645});
        heard.clear();
        taps.clear();
        makeGestures(test.zooms);
        frames(1);
        tapAt(first);
        // Nothing but the fingers themselves is told at once.
        EXPECT_THAT(heard, ElementsAre("down", "up"));
        if (test.secondAfter >= 0) {
            wait(test.secondAfter);
            tapAt(test.second);
        }
        // Leaves time for a delayed tap to be told and for a zoom to finish.
        wait(1);
        // Pointwise also compares the lengths, so a tap too many fails as well.
        EXPECT_THAT(taps, testing::Pointwise(testing::Eq(), test.taps));
        EXPECT_FLOAT_EQ(ground->scale(), test.scaleAfter);
        expectCoversTheView();
    }
}

TEST_F(FollowingGesturesTest, AQuickTapIsPressedReleasedAndTappedInThatOrder) {
    makeGestures();
    tapAt({300, 500});
    wait(0.35f);
    // The finger is up again before the press is told, so press and release both come after "up".
    EXPECT_THAT(heard, ElementsAre("down", "up", "press", "release", "tap"));

    // While the guide holds the screen a double tap does not zoom, and a drag does not move the ground.
    held = true;
    heard.clear();
    const Vec2 before = ground->position();
    gesture({{{300, 500}, {400, 500}}}, 5);
    wait(0.5f);
    tapAt({300, 500});
    // Shorter than the 0.2 s that makes a double tap in the test above, so it is the hold that
    // prevents the zoom.
    wait(0.1f);
    tapAt({300, 500});
    wait(0.5f);
    EXPECT_EQ(ground->position(), before);
    EXPECT_FLOAT_EQ(ground->scale(), 1.13f);
}

TEST_F(FollowingGesturesTest, TheGroundKeepsToItsBoundsThroughDragsGlidesAndPinches) {
    makeGestures();
    // A drag goes with the finger at once, and a finger that strays 16 points no longer taps.
    gesture({{{300, 500}, {400, 500}}}, 5);
    // Five moves of 20 points take the ground from 360 to 460.
    EXPECT_NEAR(ground->position().x, 460, 0.01);
    // The release comes here without a press before it, so a listener must not count on the two
    // coming in pairs.
    EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 2), ElementsAre("down", "release"));
    // It glides on fifteen times the last step, into the edge, and stays there.
    wait(2);
    EXPECT_EQ(heard.back(), "glided");
    // The last step was 20 points, so the glide would go 300 further, to 760. It stops at 734.5,
    // where the map's left edge meets x = 0.
    EXPECT_NEAR(ground->position().x, 650 * 1.13f, 0.01);
    expectCoversTheView();
    EXPECT_TRUE(taps.empty());

    // Dragged far past each edge, it stops on the edge.
    for (const Vec2 way : {Vec2{600, 0}, Vec2{-600, 0}, Vec2{0, 500}, Vec2{0, -500}}) {
        SCOPED_TRACE(testing::Message() << way.x << ", " << way.y);
        // The way is centred on the view's middle, so the finger starts and ends inside the view:
        // 600 across runs from x = 60 to 660.
        gesture({{Vec2{360, 645} - way / 2, Vec2{360, 645} + way / 2}}, 6);
        expectCoversTheView();
        wait(2);
        expectCoversTheView();
    }

    // A pinch may overshoot the maximum, springs back to it once the fingers lift, and goes no lower than the minimum.
    wait(0.5f);
    ground->setScale(1.6f);
    // The fingers spread from 200 points to 320, which asks for 1.6 * 1.6 = 2.56, above the
    // maximum of 2.
    gesture({{{260, 600}, {200, 600}}, {{460, 600}, {520, 600}}}, 1);
    wait(0.1f);
    EXPECT_GT(ground->scale(), 2);
    wait(1);
    EXPECT_FLOAT_EQ(ground->scale(), 2);
    expectCoversTheView();
    wait(0.5f);
    ground->setScale(0.85f);
    // The fingers close from 320 points to 220, which asks for about 0.58. The scale stays at 0.85
    // and is not brought down to the minimum of 0.8.
    gesture({{{200, 600}, {300, 600}}, {{520, 600}, {520, 600}}}, 1);
    EXPECT_FLOAT_EQ(ground->scale(), 0.85f);

    // Two fingers that come down and lift at once are a two-finger tap, which taps nothing.
    wait(0.5f);
    heard.clear();
    // With no moves, both fingers stay down for the default three frames.
    gesture({{{260, 600}, {260, 600}}, {{460, 600}, {460, 600}}});
    wait(0.5f);
    EXPECT_THAT(heard, testing::Contains("two-finger tap"));
    EXPECT_TRUE(taps.empty());
}

}  // namespace
