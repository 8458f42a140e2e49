/*
 * Keeps the task list and the number of completed tasks current and pays out premium gold. A list
 * arrives in a reply of its own or inside a reward reply, and both go through takeTaskList, which
 * leaves the stored tasks alone if the list cannot be read. Either way recommendTaskDirty is
 * raised afterwards, even if no usable list came.
 */
#include "app/events/Events.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Task.h"
#include "ui/guide/GuideManager.h"
#include "util/Saturate.h"
#include "util/json/TryRead.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Task;

namespace {

bool isPremiumGold(const MemTaskDetailRewardInfo& reward) {
    constexpr int kResourceSort = 1;
    constexpr int kPremiumGoldType = 19;
    return reward.sort == kResourceSort && reward.type == kPremiumGoldType;
}

void takeTaskList(const Json::Value& list) {
    auto tasks = json::tryRead<MemTaskInfos>(list, "the task list");
    if (!tasks) return;
    // The count has to be taken from the tasks here, since they are moved into the store just
    // below.
    if (changeTo(writablePlayer().taskCompleteCount, tasks->getTaskCompleteCount())) trigger<TaskCountsChanged>();
    writablePlayer().taskInfos = std::move(tasks);
    trigger<TaskListChanged>();
}

void onReward(const GetRewardRespons& reply) {
    for (const MemTaskDetailRewardInfo& reward : reply.rewardList) {
        // Each round reads the balance afresh, so several gold rewards add up: 100 with rewards of
        // 20 and 30 becomes 120, then 150. Other kinds of reward are not added here.
        if (isPremiumGold(reward)) setMoney(saturatedSum(playerStore().user.money, reward.count));
    }
    syncResource();
    guideSignal("get_reward");
    if (const Json::Value* list = json::find(reply.data, "taskInfos")) takeTaskList(*list);
    writablePlayer().recommendTaskDirty = true;
}

void onCompleteCount(const GetTaskCompleteCountResponse& reply) {
    if (changeTo(writablePlayer().taskCompleteCount, reply.taskComplete)) trigger<TaskCountsChanged>();
}

void onTaskList(const GetTaskInfoListRespons& reply) {
    takeTaskList(reply.data);
    writablePlayer().recommendTaskDirty = true;
}

}  // namespace

TaskHandler::TaskHandler() : BaseNetHandler("Task", {onReward, onCompleteCount, onTaskList}) {}
