/*
 * Drives the task guide with one recommended task at a time and records which arrows it asks its
 * three targets to show or hide. The fixture registers recorders as top bar, bottom bar and
 * ground; a test then replaces the player's tasks, lets time pass and reads the recorded list. A
 * last test measures the movement of the arrow picture itself.
 */
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "support/game/UiTest.h"
#include "ui/guide/TaskGuideManager.h"

using namespace testing;

namespace {

/// Writes down what it was asked to point at: the task of each arrow shown, 0 for each arrow hidden.
struct Target : TaskGuideTargetDelegate {
    void showArrow(const MemTaskGuideConfig& config) override {
        shown.push_back(config.relatedTid);
        // Keeps the latest slot alone, while `shown` keeps the whole history.
        slot = config.moveGroundInfo.yx;
    }
    void hideArrow() override { shown.push_back(0); }

    std::vector<int> shown;
    // Stays -1 until an arrow has been shown.
    int slot = -1;
    // Handed to the manager beside the target. As the last member it is destroyed first, while the
    // recorded list still exists.
    engine::Lifetime lifetime;
};

class TaskGuideTest : public UiTest {
protected:
    TaskGuideTest() {
        guide().init();
        guide().refresh();
        guide().setTopBar(topBar, topBar.lifetime);
        guide().setBtmBar(bottomBar, bottomBar.lifetime);
        guide().setGround(ground, ground.lifetime);
    }

    static TaskGuideManager& guide() { return TaskGuideManager::getInstance(); }
    // Replaces the whole task list, so a second call with the same `tid` changes the task's state
    // and does not add another task.
    static void recommend(int tid, int state) {
        MemTaskInfos tasks;
        tasks.taskInfos.push_back({.id = 1, .taskDetailList = {{.score = 10, .state = state, .tid = tid}}});
        writablePlayer().taskInfos = tasks;
    }

    Target topBar;
    Target bottomBar;
    Target ground;
};

TEST_F(TaskGuideTest, ATaskOfTheFileIsPointedOutWithTheFirstFreeSlotForItsBuilding) {
    // The first inner candidate is taken.
    writableCity().addBuilding({.bid = BuildingKind::House, .id = 3, .inner = 1, .x = 0, .y = 1});
    recommend(399, MemTaskItemInfo::kStateOpen);
    advance(0.5f);
    EXPECT_THAT(topBar.shown, Contains(399));
    // The house at x 0, y 1 takes the first candidate, so the next one, 11, is offered.
    EXPECT_EQ(topBar.slot, 11);
    EXPECT_TRUE(guide().needHandleTouchSummary(399));

    // Done: the top bar points at the reward, once.
    topBar.shown.clear();
    recommend(399, MemTaskItemInfo::kStateFinished);
    advance(1);
    // A full second passes, yet there is one entry: the arrow is not shown anew while it stands.
    EXPECT_THAT(topBar.shown, ElementsAre(399));
    guide().onTouchTaskButton();
    EXPECT_THAT(topBar.shown, ElementsAre(399, 0));
}

TEST_F(TaskGuideTest, ATaskThatTheFileDoesNotKnowIsLeftAlone) {
    recommend(9999, MemTaskItemInfo::kStateOpen);
    advance(0.5f);
    // Hiding may still have recorded zeros, so the list need not be empty.
    EXPECT_THAT(topBar.shown, Not(Contains(9999)));
    EXPECT_FALSE(guide().needHandleTouchSummary(9999));
}

TEST_F(TaskGuideTest, AnArrowBouncesTwentyPointsTheWayItPointsAndBackEachHalfSecond) {
    // The offset after half a second: 0 moves along y, 90 along x, and the other two the opposite
    // ways.
    const struct {
        float rotation;
        engine::Vec2 out;
    } cases[] = {{0, {0, 20}}, {90, {20, 0}}, {180, {0, -20}}, {270, {-20, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        engine::Node* arrow = createGuideArrow(c.rotation);
        arrow->setPosition({300, 300});
        scene->addChild(arrow);
        const engine::Node& picture = *arrow->children().front();
        // Taken before any time passes. Later places are compared with it, so the arrow's own
        // position at 300, 300 cancels out.
        const engine::Vec2 rest = picture.convertToWorldSpace({});
        const auto where = [&] { return picture.convertToWorldSpace({}) - rest; };
        advance(0.5f);
        EXPECT_THAT(where(), IsNear(c.out));
        advance(0.5f);
        EXPECT_THAT(where(), IsNear({}));
        arrow->removeFromParent();
    }
}

}  // namespace
