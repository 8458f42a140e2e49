/*
 * Opens the task list from two places, the top bar to collect a reward and the bottom bar to reach
 * a task's detail, and checks the collection in the sandbox's own record.
 */
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"

namespace {

class TaskJourneyTest : public CityJourneyTest {
protected:
    std::size_t rewarded() {
        std::size_t count = 0;
        game.sandbox().withPlayer([&](const sandbox::Player& player) { count = player.rewardedTasks.size(); });
        return count;
    }
};

TEST_F(TaskJourneyTest, AReachedTaskIsCollectedFromTheTopBarAndTheSandboxPays) {
    const std::size_t before = rewarded();
    game.tap("CityTopBar/btn_task");
    game.wait("TaskDialog/TaskGroup/btn_reward");
    game.tap("TaskDialog/TaskGroup/btn_reward");
    // Counted from the earlier number, so tasks rewarded before this one do not disturb the check.
    game.waitUntil("the reward", [&] { return rewarded() == before + 1; });
    game.back();
    game.waitGone("TaskDialog");
}

TEST_F(TaskJourneyTest, TheBottomBarOpensTheListAndARowItsDetail) {
    game.tap("MainBottomBar/btn_btm_task");
    game.wait("TaskDialog/TaskGroup/TaskItemBase");
    game.tap("TaskDialog/TaskGroup/TaskItemBase/lbl_content");
    game.wait("TaskDetailDialog/TaskNeedItem");
    EXPECT_TRUE(game.isShown("TaskDetailDialog/TaskRewardItem"));
}

}  // namespace
