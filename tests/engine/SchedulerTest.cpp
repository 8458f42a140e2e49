/*
 * These tests pin down the timing contract of engine timers, node timers and calls posted to the
 * director. Callbacks mostly bump a shared counter, and each test moves the clock by hand with
 * step or advance, then checks how often they ran. Only the pause test runs real frames, so it
 * asks for graphics first.
 */
#include <thread>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct SchedulerTest : EngineTest {
    int calls = 0;
    TimerCallback count = [this] { ++calls; };
    Timers timers;
};

TEST_F(SchedulerTest, APeriodDoesNotDriftAndReportsAllTheTime) {
    double reported = 0;
    timers.schedule("tick", 1, [&](float elapsed) {
        ++calls;
        reported += elapsed;
    });
    // A timer that restarted from zero on firing would need four 0.3 s frames per call and reach
    // only 25.
    for (int i = 0; i < 100; ++i) director.step(0.3f);
    EXPECT_EQ(calls, 30);

    // One long frame yields a single call whose elapsed value covers the whole gap, not 100
    // catch-up calls.
    director.step(100);
    EXPECT_EQ(calls, 31);
    EXPECT_NEAR(reported, 130, 1e-3);
    EXPECT_NEAR(director.time(), 130, 1e-3);
}

TEST_F(SchedulerTest, SchedulingAgainChangesTheIntervalAndAOneShotLeavesThePeriod) {
    timers.schedule("tick", 0.1f, count);
    timers.schedule("tick", 1, count);
    timers.scheduleOnce("tick", 0.5f, count);
    advance(2);
    // Two periodic calls at 1 s and 2 s, plus the one-shot at 0.5 s.
    EXPECT_EQ(calls, 3);
    timers.unschedule("tick");
    advance(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, CallbacksMayRescheduleAnything) {
    timers.schedule("first", 0, [&] {
        timers.unscheduleAll();
        timers.scheduleOnce("next", 0, count);
    });
    timers.schedule("second", 0, count);
    step();
    // The first callback cancels the second before its turn, and its zero-delay one-shot waits for
    // the next step.
    EXPECT_EQ(calls, 0);
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timers.isScheduled("next"));
}

TEST_F(SchedulerTest, NodeTimersWaitForTheStageRunHiddenAndEndOnRemoval) {
    const Ref<Node> node = create<Node>();
    node->setVisible(false);
    node->schedule("tick", 0, count);
    step();
    EXPECT_EQ(calls, 0);
    scene->addChild(node);
    step();
    EXPECT_EQ(calls, 1);

    // Passing false keeps the node's timers across the move; the default argument below ends them.
    node->removeFromParent(false);
    scene->addChild(node);
    step();
    EXPECT_EQ(calls, 2);

    node->removeFromParent();
    scene->addChild(node);
    step();
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, TheFirstFrameAfterAPauseTakesNoTime) {
    needGraphics();
    director.runFrame();
    director.pause();
    EXPECT_FALSE(director.runFrame());
    director.resume();
    EXPECT_TRUE(director.runFrame());
    EXPECT_EQ(director.time(), 0);
}

TEST_F(SchedulerTest, PostedCallsRunInOrderOnALaterFrame) {
    std::vector<int> order;
    std::thread([&] {
        director.post([&] {
            order.push_back(1);
            director.post([&] { order.push_back(3); });
        });
        // Joining before the step guarantees both calls are queued.
        director.post([&] { order.push_back(2); });
    }).join();
    step();
    EXPECT_THAT(order, ElementsAre(1, 2));
    step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

}  // namespace
