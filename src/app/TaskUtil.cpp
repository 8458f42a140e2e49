/*
 * Answers questions about the player's tasks from the player and queue stores, and picks their
 * pictures. Nothing is cached here, so each answer holds only for the stores as they are at the
 * call. A task's `sort` decides which queue its job is looked for in, and `getNext` builds on that
 * to pass over work already under way.
 */
#include "app/TaskUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "routes/Screen.h"
#include "util/LookUp.h"
#include "util/PicturePath.h"

namespace {

constexpr const char* kGold = "KarthaneUI/common_ui/common_resource_gold.png";
constexpr const char* kFood = "KarthaneUI/common_ui/common_resource_food.png";
constexpr const char* kWood = "KarthaneUI/common_ui/common_resource_wood.png";
constexpr const char* kRock = "KarthaneUI/common_ui/common_resource_rock.png";
constexpr const char* kIron = "KarthaneUI/common_ui/common_resource_iron.png";
constexpr const char* kPeople = "KarthaneUI/common_ui/common_resource_people.png";
constexpr const char* kUnknownReward = "KarthaneUI/goods_ui/goods_ui_promote_icon.png";
/// The task that leads the player into a first battle, which a tutorial explains.
constexpr int kBattleTask = 89;

// Types 10 to 18 have rows of their own but share the pictures of the basic resources: 12 and 2
// both show food.
constexpr std::pair<int, const char*> kResourceIcons[] = {
    {1, kGold},
    {2, kFood},
    {3, kWood},
    {4, kRock},
    {5, kIron},
    {6, kPeople},
    {7, "KarthaneUI/resource_ui/resource_ui_icon_happiness.png"},
    {8, "KarthaneUI/resource_ui/resource_ui_icon_complaint.png"},
    {9, "KarthaneUI/common_ui/common_resource_prestige.png"},
    {10, kPeople},
    {11, kPeople},
    {12, kFood},
    {13, kWood},
    {14, kRock},
    {15, kIron},
    {16, kGold},
    {17, kPeople},
    {18, kPeople},
    {19, "KarthaneUI/common_ui/common_icon_buy_now.png"},
};

// Kind 3 with id 5 and "png" asks for task_reward_icon_3_5.png; the extension must fit the kind,
// as the caller's switch has it.
std::string rewardIcon(int kind, int id, std::string_view extension) {
    return pictureOr(fmt::format("Images/Icons/taskicon/task_reward_icon_{}_{}.{}", kind, id, extension),
                     kUnknownReward);
}

}  // namespace

std::string TaskUtil::getTaskSmallIconResource(int type) {
    return lookUp(kResourceIcons, type, "");
}

std::string TaskUtil::getTaskSmallIcon(int kind, int id) {
    switch (kind) {
        case TaskRewardKind::Resource: return getTaskSmallIconResource(id);
        case TaskRewardKind::Goods:
            return pictureOr(fmt::format("KarthaneUI/goods_ui/goodicon/good_icon_{}.jpg", id), kUnknownReward);
        case TaskRewardKind::Soldiers: return rewardIcon(kind, id, "png");
        case TaskRewardKind::Defences:
        case TaskRewardKind::Thing: return rewardIcon(kind, id, "jpg");
        case TaskRewardKind::Building:
        case TaskRewardKind::Upgrade: return "KarthaneUI/common_ui/common_resource_need_building.png";
        case TaskRewardKind::Technology: return "KarthaneUI/common_ui/common_resource_need_tech.png";
        default: return {};
    }
}

int TaskUtil::getTaskCompleteCount() {
    const auto& tasks = playerStore().taskInfos;
    return tasks ? tasks->getTaskCompleteCount() : 0;
}

int TaskUtil::getFirstTaskCompleteTid() {
    const auto& tasks = playerStore().taskInfos;
    if (!tasks) return 0;
    for (const MemTaskGroupInfo& group : tasks->taskInfos) {
        // Ends the whole search, so groups listed after the one kept apart are not looked at
        // either.
        if (group.id == MemTaskGroupInfo::kApartId) break;
        const auto finished =
            std::ranges::find(group.taskDetailList, MemTaskItemInfo::kStateFinished, &MemTaskItemInfo::state);
        if (finished != group.taskDetailList.end()) return finished->tid;
    }
    return 0;
}

bool TaskUtil::isTaskProcessing(const MemTaskItemInfo& task) {
    const QueueStore& data = queueStore();
    // One number with several meanings: the sort below tells whether it is a soldier, defence,
    // building or technology id.
    const int subject = task.sepcailParam;
    switch (task.sort) {
        case TaskKind::TrainSoldiers: return data.barrackQueues.findBy(&MemBarrackQueue::sid, subject);
        case TaskKind::BuildDefences: return data.defenceQueues.findBy(&MemDefenceQueue::did, subject);
        case TaskKind::Construct:
        case TaskKind::Upgrade: return data.buildingQueues.findBy(&MemBuilding::bid, BuildingKind{subject});
        case TaskKind::Research: return data.getTechnicQueueByTid(subject);
        default: return false;
    }
}

bool TaskUtil::isExtraStudyingQueue() {
    // Research runs one job at a time, so there is room only while nothing is queued.
    return queueStore().technicQueues.empty();
}

bool TaskUtil::isExtraBuildingQueue() {
    // More can be running than are allowed, after a rented queue has run out.
    const QueueStore& data = queueStore();
    // With 3 running and 2 allowed this is 3 < 2, no room; a test for inequality would wrongly
    // find some.
    return data.buildingQueues.size() < data.getTotalBuildingQueue();
}

// The result points into `tasks`, so it is good only until that vector changes or goes. List order
// decides between several candidates.
const MemTaskItemInfo* TaskUtil::getNext(const std::vector<MemTaskItemInfo>& tasks, const MemTaskItemInfo& current) {
    for (const MemTaskItemInfo& task : tasks) {
        if (task.tid == current.tid || task.state != MemTaskItemInfo::kStateOpen) continue;
        // Soldiers and defences can be ordered again while a batch is running, so such a task is
        // offered even then. A construction, upgrade or research already in its queue is passed
        // over.
        const bool canQueueMore = task.sort == TaskKind::TrainSoldiers || task.sort == TaskKind::BuildDefences;
        if (canQueueMore || !isTaskProcessing(task)) return &task;
    }
    return nullptr;
}

MemTaskItemInfo TaskUtil::getRecommendTaskItem() {
    MemTaskItemInfo task = playerStore().getRecommendTaskItem();
    // The tutorial is shown as a side effect of asking, so call this only where a screen may open.
    if (task.tid == kBattleTask) routes::showBattleTutorial();
    return task;
}
