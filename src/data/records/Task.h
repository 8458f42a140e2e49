#pragma once

/// Tasks and growth targets.

#include <string>
#include <vector>

#include "util/json/Fields.h"

/// The values of a task's `sort` whose job runs in a queue.
namespace TaskKind {
enum { TrainSoldiers = 3, BuildDefences = 4, Construct = 6, Research = 7, Upgrade = 10 };
}  // namespace TaskKind

/// One reward of a task.
struct MemTaskDetailRewardInfo {
    int count = 0;
    std::string name;
    int sort = 0;
    int tid = 0;
    int type = 0;
    VT_FIELDS(count, name, sort, tid, type);
};

/// One task of a group.
struct MemTaskItemInfo {
    static constexpr int kStateOpen = 0;
    static constexpr int kStateFinished = 1;

    std::string name;
    int recommendTid = 0;
    int score = 0;
    int sepcailParam = 0;
    int sort = 0;
    int state = 0;
    std::string summary;
    int tid = 0;
    std::vector<MemTaskDetailRewardInfo> rewardList;
    VT_FIELDS(name, recommendTid, score, sepcailParam, sort, state, summary, tid, rewardList);

    /// Set by the group.
    std::string groupName;
};

/// A group of the task list.
struct MemTaskGroupInfo {
    /// The group that is kept apart: it counts for no badge and offers no recommendation.
    static constexpr int kApartId = 4;

    std::string description;
    int id = 0;
    std::string name;
    std::vector<MemTaskItemInfo> taskDetailList;
    VT_FIELDS(json::key("taskGroup/description", description), json::key("taskGroup/id", id),
              json::key("taskGroup/name", name), taskDetailList);

    void onDecode(const Json::Value& object);
    /// Highest score first.
    static void sortMemTaskInfoItemList(std::vector<MemTaskItemInfo>& tasks);
};

/// All task groups of the player.
struct MemTaskInfos {
    std::vector<MemTaskGroupInfo> taskInfos;

    /// Takes the array of groups, or an object that holds it.
    void onDecode(const Json::Value& value);
    /// Finished tasks whose reward waits, in the groups before the one that is kept apart.
    int getTaskCompleteCount() const;
    /// Null when no group holds it.
    const MemTaskItemInfo* findTask(int tid) const;
};

/// The configuration of a task.
struct MemTaskDetailCfgTask {
    std::string content;
    int default1 = 0;
    int group = 0;
    int id = 0;
    std::string name;
    int pretid = 0;
    std::string todo;
    VT_FIELDS(content, default1, group, id, name, pretid, todo);
};

/// One goal of a task.
struct MemTaskDetailGoalInfo {
    std::string content;
    int count = 0;
    int id = 0;
    int reduce = 0;
    int sort = 0;
    int state = 0;
    int tid = 0;
    int type = 0;
    VT_FIELDS(content, count, id, reduce, sort, state, tid, type);
};

/// A task's detail.
struct MemTaskDetail {
    MemTaskDetailCfgTask cfgTask;
    std::vector<MemTaskDetailGoalInfo> goalList;
    std::vector<MemTaskDetailRewardInfo> rewardList;
    VT_FIELDS(cfgTask, goalList, rewardList);
};

/// A recommended task.
struct MemRecommendTask {
    std::string summary;
    int isFinish = 0;
    int tid = 0;
    int score = 0;
    VT_FIELDS(summary, isFinish, tid, score);

    /// Best first.
    static bool sort(const MemRecommendTask& a, const MemRecommendTask& b) {
        return a.score != b.score ? a.score > b.score : a.tid > b.tid;
    }
};

/// A growth target.
struct MemTargetGoal {
    int targetType = 0;
    int targetId = 0;
    int targetLevel = 0;
    int targetCount = 0;
    int currentValue = 0;
    int thisLevel = 0;
    int useWhichData = 0;
    std::string description;
    VT_FIELDS(targetType, targetId, targetLevel, targetCount, currentValue, thisLevel, useWhichData, description);
};
