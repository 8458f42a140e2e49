/*
 * Checks the rules that prepare tasks for display: dealing them into groups, picking the best one,
 * hinting at a reward, writing the reward toast and judging goals. Each test builds plain structs
 * with the small builders below, passes them to free functions and compares the result, so no
 * widget or request takes part. Task lists are compared by tid alone, in order.
 */
#include <gmock/gmock.h>

#include "features/events/tasks/TaskRules.h"

using namespace testing;
using namespace tasks;

namespace {

MemTaskItemInfo task(int tid, int score, int state = MemTaskItemInfo::kStateOpen) {
    MemTaskItemInfo item;
    item.tid = tid;
    item.score = score;
    item.state = state;
    return item;
}

MemTaskGroupInfo group(int id, std::vector<MemTaskItemInfo> tasks) {
    MemTaskGroupInfo info;
    info.id = id;
    info.name = "group " + std::to_string(id);
    info.taskDetailList = std::move(tasks);
    return info;
}

std::vector<int> tidsOf(const std::vector<MemTaskItemInfo>& tasks) {
    std::vector<int> tids;
    for (const MemTaskItemInfo& item : tasks) tids.push_back(item.tid);
    return tids;
}

constexpr int kDone = MemTaskItemInfo::kStateFinished;

}  // namespace

TEST(TaskRulesTest, ReachedTasksLeadInTheirOwnGroupAndEmptyGroupsGo) {
    // Task 2 leaves group 0 and task 4 leaves group 2 for the completed group, which takes the
    // name passed in. Task 1 keeps group 0 alive, while group 2 is left empty and goes just as
    // group 1 does: four groups in, three out.
    const DealtTasks dealt = dealTaskInfos({group(0, {task(1, 5), task(2, 9, kDone)}), group(1, {}),
                                            group(4, {task(3, 7, kDone)}), group(2, {task(4, 3, kDone)})},
                                           "Completed");
    ASSERT_EQ(dealt.groups.size(), 3u);
    EXPECT_EQ(dealt.groups[0].id, kCompleteGroupId);
    EXPECT_EQ(dealt.groups[0].name, "Completed");
    EXPECT_THAT(tidsOf(dealt.groups[0].taskDetailList), ElementsAre(2, 4));
    EXPECT_EQ(dealt.groups[1].id, 0);
    EXPECT_THAT(tidsOf(dealt.groups[1].taskDetailList), ElementsAre(1));
    // The hand-in group keeps its reached tasks and offers no candidate; an empty group offers none either.
    EXPECT_EQ(dealt.groups[2].id, MemTaskGroupInfo::kApartId);
    EXPECT_THAT(tidsOf(dealt.candidates), ElementsAre(2, 4));
}

TEST(TaskRulesTest, NothingToDealLeavesNothing) {
    const DealtTasks dealt = dealTaskInfos({group(0, {}), group(3, {})}, "Completed");
    EXPECT_THAT(dealt.groups, IsEmpty());
    EXPECT_THAT(dealt.candidates, IsEmpty());
}

TEST(TaskRulesTest, TheFirstOfTheBestScoresMovesToTheFront) {
    std::vector<MemTaskItemInfo> tasks{task(1, 5), task(2, 9), task(3, 9)};
    bringBestToFront(tasks);
    // Tasks 2 and 3 tie at 9 and the earlier one wins; task 1 still stands before task 3
    // afterwards.
    EXPECT_THAT(tidsOf(tasks), ElementsAre(2, 1, 3));
    std::vector<MemTaskItemInfo> none;
    bringBestToFront(none);
    EXPECT_THAT(none, IsEmpty());
}

TEST(TaskRulesTest, ThePreviewHintsAtTheBestReward) {
    const auto reward = [](int sort, int type) {
        return MemTaskDetailRewardInfo{.count = 1, .sort = sort, .type = type};
    };
    const MemTaskDetailRewardInfo gold = reward(1, 19), box = reward(2, 42), goods = reward(2, 50), food = reward(1, 1);
    struct Case {
        std::vector<MemTaskDetailRewardInfo> rewards;
        int state;
        int kind;
        RewardPreview preview;
    };
    // The order of the rewards does not decide: box beats gold and gold beats goods, though the
    // weaker one is listed first. A finished task gives no hint unless the kind is kApartId. Each
    // case needs at least one reward, because the failure message reads front().
    const Case cases[] = {
        {{gold, box}, 0, 0, RewardPreview::Box},     {{goods, gold}, 0, 0, RewardPreview::Gold},
        {{goods}, 0, 0, RewardPreview::Goods},       {{food}, 0, 0, RewardPreview::None},
        {{reward(2, 16)}, 0, 1, RewardPreview::Box}, {{reward(2, 22)}, 0, 1, RewardPreview::Goods},
        {{box}, kDone, 0, RewardPreview::None},      {{box}, kDone, MemTaskGroupInfo::kApartId, RewardPreview::Box},
    };
    for (const Case& c : cases) {
        MemTaskItemInfo item = task(1, 0, c.state);
        item.rewardList = c.rewards;
        EXPECT_EQ(rewardPreviewOf(item, c.kind), c.preview) << c.rewards.front().type << " " << c.state;
    }
}

TEST(TaskRulesTest, TheRewardToastPutsTwoRewardsOnALine) {
    std::vector<MemTaskDetailRewardInfo> rewards;
    for (const char* name : {"Food", "Wood", "Stone", "Iron", "Gems"})
        rewards.push_back({.count = 12'500, .name = name});
    // A line break follows every second reward and four spaces follow the others, so the fifth
    // one, Gems, leaves four spaces at the end of the text.
    EXPECT_EQ(rewardToastText("Collected", rewards),
              "Collected\nFood x 12,500    Wood x 12,500\nStone x 12,500    Iron x 12,500\nGems x 12,500    ");
}

TEST(TaskRulesTest, TheRewardWaitsForEveryGoal) {
    const auto detail = [](std::vector<int> states, int reduce = 0) {
        MemTaskDetail built;
        for (const int state : states) built.goalList.push_back({.reduce = reduce, .state = state});
        return built;
    };
    EXPECT_TRUE(allGoalsReached(detail({1, 1})));
    EXPECT_FALSE(allGoalsReached(detail({0, 1}))) << "the last goal alone does not decide";
    // No goals at all counts as not reached, so looking for an unreached goal is not enough.
    EXPECT_FALSE(allGoalsReached(detail({})));
    EXPECT_TRUE(handsSomethingIn(detail({1}, 1)));
    EXPECT_FALSE(handsSomethingIn(detail({1})));
}
