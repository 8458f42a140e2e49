#pragma once

#include <string>
#include <vector>

#include "data/records/Task.h"

/// The "sort" of a task's reward or goal.
namespace TaskRewardKind {
enum { Resource = 1, Goods = 2, Soldiers = 3, Defences = 4, Thing = 5, Building = 6, Technology = 7, Upgrade = 10 };
}  // namespace TaskRewardKind

/// The player's tasks: their pictures, how far they are, and which to offer next.
class TaskUtil {
public:
    // Empty for an unknown type or kind.
    static std::string getTaskSmallIconResource(int type);
    static std::string getTaskSmallIcon(int kind, int id);

    // Both stop at the group that is kept apart.
    static int getTaskCompleteCount();
    /// 0 when no reward waits.
    static int getFirstTaskCompleteTid();

    /// Whether the task's job is running in a queue.
    static bool isTaskProcessing(const MemTaskItemInfo& task);
    // Whether there is room for one more job.
    static bool isExtraStudyingQueue();
    static bool isExtraBuildingQueue();

    /// The first other open task that is not being built or researched already, or null.
    static const MemTaskItemInfo* getNext(const std::vector<MemTaskItemInfo>& tasks, const MemTaskItemInfo& current);
    /// The task to offer on the main screen; its `tid` is 0 when there is none. The battle's task also brings the
    /// battle's tutorial, once.
    static MemTaskItemInfo getRecommendTaskItem();
};
