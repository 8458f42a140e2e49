#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "ui/ground/PanZoomGestures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A ground on the stage whose gestures stop it at x = 0 and zoom it between 0.5 and 2, springing back from above 1.5.
class PanZoomGesturesTest : public EngineTest {
protected:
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
                                           if (scale <= 1.5f) return std::nullopt;
                                           return std::max(1.5f, scale - 0.25f);
                                       },
                                       .restrain = [](Vec2 proposed, Vec2, float) -> Vec2 {
                                           return {std::max(proposed.x, 0.f), proposed.y};
                                       },
                                       .throwVelocity =
                                           [](const std::deque<float>& xs, const std::deque<float>&) {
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
        std::vector<const Touch*> touches;
        for (const Touch& finger : fingers) touches.push_back(&finger);
        gestures->touchesBegan(touches);
        for (int i = 1; i <= frames; ++i) {
            for (std::size_t f = 0; f < fingers.size(); ++f) {
                fingers[f].location =
                    ways[f].first + (ways[f].second - ways[f].first) * (static_cast<float>(i) / frames);
            }
            frames_.push_back(gestures->step());
        }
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
    EXPECT_EQ(ground->position(), (Vec2{140, 110}));
    EXPECT_THAT(frames_, testing::Each(PanZoomGestures::Frame::Moving));
    EXPECT_TRUE(taps.empty());
    advance(0.6f);
    // The last step was 10 points: the throw goes on 100 more.
    EXPECT_NEAR(ground->position().x, 240, 0.01);
    EXPECT_EQ(heard.back(), "glided");
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Resting);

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
    gesture({{{200, 500}, {150, 500}}, {{300, 500}, {350, 500}}}, 4);
    EXPECT_FLOAT_EQ(ground->scale(), 2);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Settling);
    EXPECT_FLOAT_EQ(ground->scale(), 1.75f);
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Settling);
    EXPECT_EQ(gestures->step(), PanZoomGestures::Frame::Resting);
    EXPECT_FLOAT_EQ(ground->scale(), 1.5f);
    EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre("returned", "returned"));
}

}  // namespace
