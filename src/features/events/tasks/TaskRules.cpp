/*
 * Turns the player's task groups into what the list shows, working on plain records. dealTaskInfos
 * splits reached tasks from open ones and picks each group's candidate, and bringBestToFront
 * reorders by score. The other functions each answer one question about a task or its rewards. No
 * state is kept between calls.
 */
#include "features/events/tasks/TaskRules.h"

#include <algorithm>

#include "app/TaskUtil.h"
#include "util/StringUtil.h"

namespace tasks {
namespace {

constexpr int kGoldType = 19;
constexpr int kBoxRanges[][2] = {{16, 21}, {41, 43}};

// Both ends of a range count: 16 and 21 are boxes, 22 is not. The gold type 19 also falls inside
// the first range, so callers must check the reward's sort before asking.
bool isBox(int type) {
    return std::ranges::any_of(kBoxRanges, [type](const int* range) { return type >= range[0] && type <= range[1]; });
}

}  // namespace

DealtTasks dealTaskInfos(std::vector<MemTaskGroupInfo> groups, const std::string& completeName) {
    DealtTasks dealt;
    MemTaskGroupInfo complete;
    complete.id = kCompleteGroupId;
    complete.name = complete.description = completeName;
    for (MemTaskGroupInfo& group : groups) {
        if (group.id == MemTaskGroupInfo::kApartId) continue;
        // The candidate is copied from the front after sorting but before reached tasks leave, so
        // a reached task can be one.
        MemTaskGroupInfo::sortMemTaskInfoItemList(group.taskDetailList);
        // A group may come without tasks: it offers no candidate.
        if (!group.taskDetailList.empty()) dealt.candidates.push_back(group.taskDetailList.front());
        auto& tasks = group.taskDetailList;
        // The stable partition keeps the sorted order in both halves. With A = [reached, open] and
        // B = [reached], the completed group gets both reached tasks, A keeps one and B is
        // dropped.
        const auto reached = std::stable_partition(tasks.begin(), tasks.end(), [](const MemTaskItemInfo& task) {
            return task.state != MemTaskItemInfo::kStateFinished;
        });
        complete.taskDetailList.insert(complete.taskDetailList.end(), reached, tasks.end());
        tasks.erase(reached, tasks.end());
    }
    MemTaskGroupInfo::sortMemTaskInfoItemList(dealt.candidates);
    if (!complete.taskDetailList.empty()) dealt.groups.push_back(std::move(complete));
    for (MemTaskGroupInfo& group : groups) {
        if (!group.taskDetailList.empty()) dealt.groups.push_back(std::move(group));
    }
    return dealt;
}

void bringBestToFront(std::vector<MemTaskItemInfo>& tasks) {
    // The first of equal highest scores.
    const auto best = std::ranges::max_element(tasks, {}, &MemTaskItemInfo::score);
    // Scores 3, 9, 5 become 9, 3, 5. An empty list has no best, and best + 1 would pass its end.
    if (best != tasks.end()) std::rotate(tasks.begin(), best, best + 1);
}

RewardPreview rewardPreviewOf(const MemTaskItemInfo& task, int groupKind) {
    if (task.state == MemTaskItemInfo::kStateFinished && groupKind != MemTaskGroupInfo::kApartId) {
        return RewardPreview::None;
    }
    bool gold = false;
    bool box = false;
    bool goods = false;
    for (const MemTaskDetailRewardInfo& reward : task.rewardList) {
        if (reward.sort == TaskRewardKind::Resource && reward.type == kGoldType) gold = true;
        if (reward.sort == TaskRewardKind::Goods) (isBox(reward.type) ? box : goods) = true;
    }
    // The whole list is read first, because a box outranks gold wherever it stands.
    if (box) return RewardPreview::Box;
    if (gold) return RewardPreview::Gold;
    return goods ? RewardPreview::Goods : RewardPreview::None;
}

std::string rewardToastText(const std::string& heading, const std::vector<MemTaskDetailRewardInfo>& rewards) {
    std::string text = heading + "\n";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        text += rewards[i].name + " x " + StringUtil::formatIntWithComma(rewards[i].count);
        text += i % 2 == 1 ? "\n" : "    ";
    }
    return text;
}

bool handsSomethingIn(const MemTaskDetail& detail) {
    return std::ranges::any_of(detail.goalList, [](const MemTaskDetailGoalInfo& goal) { return goal.reduce == 1; });
}

bool allGoalsReached(const MemTaskDetail& detail) {
    // all_of is true for an empty list, hence the separate check.
    return !detail.goalList.empty() &&
           std::ranges::all_of(detail.goalList, [](const MemTaskDetailGoalInfo& goal) { return goal.state != 0; });
}

}  // namespace tasks
