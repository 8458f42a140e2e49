/*
 * Works out answers from the player's stored data: which enemy marches raise an alert, what a VIP
 * privilege is worth now, and which task to recommend. A refresh has to store the thresholds
 * before keepAlertingTroops filters the marches by them. The recommendation also reads the running
 * queues, so it can change while the tasks stay the same.
 */
#include "data/stores/PlayerStore.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/stores/QueueStore.h"
#include "util/ServerClock.h"

namespace {

template <class Table, class Member>
bool beginsWith(const Table& queues, Member member, int id) {
    // The emptiness test must come first, as there is no first element to read otherwise. The cast
    // lets enum members such as `bid` be compared with the task's number.
    return !queues.empty() && static_cast<int>(*queues.begin().*member) == id;
}

/// Whether the task's work is the first in its running queue.
bool isFirstInItsQueue(const MemTaskItemInfo& task) {
    const QueueStore& queues = queueStore();
    switch (task.sort) {
        case TaskKind::TrainSoldiers: return beginsWith(queues.barrackQueues, &MemBarrackQueue::sid, task.sepcailParam);
        case TaskKind::BuildDefences: return beginsWith(queues.defenceQueues, &MemDefenceQueue::did, task.sepcailParam);
        case TaskKind::Construct: return beginsWith(queues.buildingQueues, &MemBuilding::bid, task.sepcailParam);
        case TaskKind::Research: return beginsWith(queues.technicQueues, &MemTechnicQueue::tid, task.sepcailParam);
        default: return false;
    }
}

}  // namespace

int PlayerStore::alertThreshold(StartTroopOrder task) const {
    // Every march has at least 0 soldiers, so other tasks raise an alert whatever their size.
    constexpr int kAlwaysAlert = 0;
    switch (task) {
        case StartTroopOrder::Scout: return patrolAlertThreshold;
        case StartTroopOrder::Plunder: return plunderAlertThreshold;
        case StartTroopOrder::Occupy: return invadeAlertThreshold;
        default: return kAlwaysAlert;
    }
}

bool PlayerStore::raisesAlert(const MemTroopSimpleInfo& troop) const {
    // The threshold itself counts: at 500, a march of 500 alerts and one of 499 does not.
    return troop.soldierCount >= alertThreshold(troop.task);
}

void PlayerStore::keepAlertingTroops() {
    std::erase_if(attackTroopList, [this](const MemTroopSimpleInfo& troop) { return !raisesAlert(troop); });
    std::stable_sort(attackTroopList.begin(), attackTroopList.end(), comp);
}

int PlayerStore::getVipValueByType(int type) const {
    // VIP still counts in the very second it ends.
    return vipEndTime < serverSeconds() ? 0 : ConfigManager::getInstance().getVipValue(type, vipLevel);
}

MemTaskItemInfo PlayerStore::getRecommendTaskItem() const {
    if (!taskInfos) return {};
    const MemTaskItemInfo* best = nullptr;
    for (const MemTaskGroupInfo& group : taskInfos->taskInfos) {
        if (group.id == MemTaskGroupInfo::kApartId || group.taskDetailList.empty()) continue;
        // Only the first task of each group competes, and on equal scores the earlier group wins.
        if (!best || group.taskDetailList.front().score > best->score) best = &group.taskDetailList.front();
    }
    if (!best) return {};
    // When the best task is already being worked on, its follow-up is offered instead, or the task
    // itself if the follow-up is not in the list.
    const bool followsOn = best->recommendTid > 0 && isFirstInItsQueue(*best);
    const MemTaskItemInfo* next = followsOn ? taskInfos->findTask(best->recommendTid) : nullptr;
    return next ? *next : *best;
}

void PlayerStore::dealTranslateUrl() {
    // The last slash goes to the path: "host/a/b" gives "host/a" and "/b". Without a slash both
    // parts keep their former values.
    const auto slash = translatorUrl.rfind('/');
    if (slash == std::string::npos) return;
    translateTargetUrl = translatorUrl.substr(0, slash);
    translateRequestPath = translatorUrl.substr(slash);
}
