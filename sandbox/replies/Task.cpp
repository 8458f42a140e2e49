// The task lists and their rewards.

#include "sandbox/game/Tasks.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

// Looks among the open tasks alone, so a tid outside that list finds nothing. The task is returned
// by value: getReward goes on reading it after it has changed the player's rewarded tasks.
TaskKind requestedTask(Call& call) {
    return getBy(openTasks(call.player()), &TaskKind::tid, call.number("tid"), "task");
}

Json::Value getTaskInfoList(Call& call) {
    return object(
        {{"taskInfos", describeTaskGroups(call.player())}, {"taskComplete", finishedTaskCount(call.player())}});
}

Json::Value getTaskCompleteCount(Call& call) {
    return object({{"taskComplete", finishedTaskCount(call.player())}});
}

Json::Value getTaskDetail(Call& call) {
    const TaskKind task = requestedTask(call);
    // For the goal, "count" carries the level that the building must reach. Its "content" is the
    // task's own summary, while the "content" of cfgTask below is the summary of the building
    // kind.
    const Json::Value goal = with(describeGoal(task), {{"id", task.tid},
                                                       {"tid", task.tid},
                                                       {"content", task.summary},
                                                       {"count", task.goal.level},
                                                       {"state", isFinished(call.player(), task) ? 1 : 0}});
    const Json::Value detail = object({{"cfgTask", object({{"id", task.tid},
                                                           {"group", task.group},
                                                           {"name", task.name},
                                                           {"content", kindOf(task.goal.bid).summary},
                                                           {"todo", task.summary}})},
                                       {"goalList", array({goal})},
                                       {"rewardList", describeRewards(task)}});
    return object({{"taskDetail", detail}});
}

Json::Value getRecommendTask(Call& call) {
    const Player& player = call.player();
    const auto entry = [&](const TaskKind& task) {
        return object({{"tid", task.tid},
                       {"summary", task.summary},
                       {"score", scoreOf(player, task)},
                       {"isFinish", isFinished(player, task) ? 1 : 0}});
    };
    return object({{"taskList", arrayOf(openTasks(player), entry)}});
}

// Pays a finished task. The checks come before the first change, so a refused request pays nothing
// and leaves the task as it was.
Json::Value getReward(Call& call) {
    Player& player = call.player();
    const TaskKind task = requestedTask(call);
    require(isFinished(player, task), Code::ConditionsNotMet, "That task is not finished yet.");
    // Noted before the reply is built, because getTaskInfoList below has to describe the groups
    // and the count as they stand after the reward.
    player.rewardedTasks.push_back(task.tid);
    player.city.stock += task.resources;
    player.user.money += task.money;
    // A gid of 0 means that the task gives no goods; otherwise it gives one piece.
    if (task.gid != 0) ++player.goods[task.gid];
    return with(getTaskInfoList(call), {{"rewardList", describeRewards(task)}});
}

// The list is empty for every player, as nothing of the call is read.
Json::Value getGoogleAchievement(Call&) {
    return object({{"finishTaskList", array()}});
}

}  // namespace

Replies repliesOfTask() {
    return {
        {"getTaskInfoList", getTaskInfoList},
        {"getTaskCompleteCount", getTaskCompleteCount},
        {"getTaskDetail", getTaskDetail},
        {"getRecommendTask", getRecommendTask},
        {"getReward", getReward},
        {"getGoogleAchievement", getGoogleAchievement},
    };
}

}  // namespace sandbox
