/*
 * Inserts, updates and removes queue records by the key field of their table, and answers a few
 * questions about them. The refresh methods share one helper, which looks the key up and either
 * changes the stored record in place or, if asked, adds the new one. Removing wounded or escaped
 * soldiers goes through a second helper that also lowers a total in the city store, so those two
 * methods change state outside this one.
 */
#include "data/stores/QueueStore.h"

#include <algorithm>

#include "data/VipUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

namespace {

template <class Record, auto kKey, class Update>
bool updateOrAdd(RecordTable<Record, kKey>& queues, const Record& queue, bool add, Update update) {
    // With `add` false an unknown record is dropped, and the result is false just as after an
    // update, so a caller can't tell the two apart.
    Record* stored = queues.find(queue.*kKey);
    if (stored) update(*stored);
    return !stored && add && queues.add(queue);
}

template <class Record, auto kKey>
bool replaceOrAdd(RecordTable<Record, kKey>& queues, const Record& queue, bool add) {
    return updateOrAdd(queues, queue, add, [&](Record& stored) { stored = queue; });
}

/// Takes the soldiers of the queue off `total`, which stays at 0 or above, and forgets the queue.
template <class Table>
bool removeWithSoldiers(Table& queues, int qid, int& total) {
    const auto* queue = queues.find(qid);
    if (!queue) return false;
    // A total of 100 with counts of 30 and 20 becomes 50; a total of 40 would come to -10 and is
    // stored as 0. The sum runs in a double, so that large counts don't overflow an int on the
    // way.
    double left = total;
    for (const auto& [sid, count] : StringUtil::splitStringToHashmap(queue->soldiers)) left -= count;
    total = std::max(saturatedInt(left), 0);
    // Comes last, because the loop above still reads the soldiers out of the stored record.
    return queues.remove(qid);
}

}  // namespace

// Empties the tables only; the values in `BuildingQueueStatus` stay as they are.
void QueueStore::clearQueues() {
    buildingQueues.clear();
    defenceQueues.clear();
    barrackQueues.clear();
    escapeQueues.clear();
    woundedQueues.clear();
    technicQueues.clear();
    troopQueues.clear();
}

int QueueStore::getTechQueueIdByTid(int tid) const {
    const MemTechnicQueue* queue = getTechnicQueueByTid(tid);
    return queue ? queue->id : 0;
}

int QueueStore::getTroopQueueCountByState(TroopState state) const {
    return static_cast<int>(std::count_if(troopQueues.begin(), troopQueues.end(),
                                          [state](const MemTroop& troop) { return troop.state == state; }));
}

int QueueStore::getTotalBuildingQueue() const {
    // The rented queue still counts in the second in which it ends: with an end of 1000 it counts
    // at 1000 and no longer at 1001.
    const int rented = buildingQueueEndtime >= serverSeconds() ? 1 : 0;
    return saturatedSum(saturatedSum(defaultBuildingQueue, rented),
                        playerStore().getVipValueByType(VipPrivilege::BuildingQueues));
}

bool QueueStore::refreshBuildingQueue(const MemBuilding& building, bool add) {
    return updateOrAdd(buildingQueues, building, add, [&](MemBuilding& stored) {
        // The whole record is overwritten next, so the help id has to be saved first. A newly
        // added building keeps the help id it came with.
        const int helpId = stored.helpId;
        stored = building;
        stored.helpId = helpId;
    });
}

bool QueueStore::refreshDefenceQueue(const MemDefenceQueue& queue, bool add) {
    return replaceOrAdd(defenceQueues, queue, add);
}

bool QueueStore::refreshBarrackQueue(const MemBarrackQueue& queue, bool add) {
    return replaceOrAdd(barrackQueues, queue, add);
}

bool QueueStore::refreshEscapeQueue(const MemEscapeQueue& queue, bool add) {
    return replaceOrAdd(escapeQueues, queue, add);
}

bool QueueStore::refreshWoundedQueue(const MemWoundedQueue& queue, bool add) {
    return replaceOrAdd(woundedQueues, queue, add);
}

bool QueueStore::refreshTechnicQueue(const MemTechnicQueue& queue, bool add) {
    return replaceOrAdd(technicQueues, queue, add);
}

bool QueueStore::refreshTroopQueue(const MemReportTroop& troop, bool add) {
    return updateOrAdd(troopQueues, troop, add, [&](MemReportTroop& stored) { stored.refreshBackQueue(troop); });
}

bool QueueStore::removeWoundedQueue(int qid) {
    return removeWithSoldiers(woundedQueues, qid, writableCity().buildingStateInfo.woundedNum);
}

bool QueueStore::removeEscapeQueue(int qid) {
    return removeWithSoldiers(escapeQueues, qid, writableCity().buildingStateInfo.escapedNum);
}
