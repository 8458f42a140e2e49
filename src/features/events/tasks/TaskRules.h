#pragma once

#include <string>
#include <vector>

#include "data/records/Task.h"

/// The rules of the task list that need no screen.
namespace tasks {

/// The group of reached tasks that the list puts first.
inline constexpr int kCompleteGroupId = 100;

struct DealtTasks {
    /// The completed group first when it holds anything, then the others; none is empty.
    std::vector<MemTaskGroupInfo> groups;
    /// The best task of each group but the hand-in one, best first.
    std::vector<MemTaskItemInfo> candidates;
};

/// Regroups the player's tasks: reached ones (but the hand-in group's) move to a completed group named
/// `completeName`, and groups left empty go.
DealtTasks dealTaskInfos(std::vector<MemTaskGroupInfo> groups, const std::string& completeName);

/// Moves the first task of the highest score to the front; the others keep their order.
void bringBestToFront(std::vector<MemTaskItemInfo>& tasks);

enum class RewardPreview { None, Box, Gold, Goods };
/// The badge that hints at a task's best reward. `groupKind` is the kind of the group that shows it.
RewardPreview rewardPreviewOf(const MemTaskItemInfo& task, int groupKind);

/// The toast of collected rewards: two a line, after `heading`.
std::string rewardToastText(const std::string& heading, const std::vector<MemTaskDetailRewardInfo>& rewards);

/// Whether collecting takes goods or resources away.
bool handsSomethingIn(const MemTaskDetail& detail);
/// The reward can be collected once every goal is reached; a task without goals has nothing to collect.
bool allGoalsReached(const MemTaskDetail& detail);

}  // namespace tasks
