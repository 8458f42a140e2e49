#pragma once

#include <cstdint>
#include <vector>

#include "data/Kinds.h"
#include "data/RecordTable.h"
#include "data/records/Building.h"
#include "data/records/Queue.h"
#include "data/records/Technic.h"
#include "data/records/Troop.h"

/// How many buildings the player may work on at once, as the server told.
struct BuildingQueueStatus {
    /// Every login sets it back.
    int maxBuildingQueue = 1;
    int defaultBuildingQueue = 1;
    /// The end of the rented building queue.
    std::int64_t buildingQueueEndtime = 0;
};

/// The running queues of the current city: buildings, defences, soldiers, the escaped and wounded, research, and the
/// player's marches, and how many buildings may be worked on. Look-ups give null for an unknown id.
struct QueueStore : BuildingQueueStatus {
    RecordTable<MemBuilding, &MemBuilding::id> buildingQueues;
    RecordTable<MemDefenceQueue, &MemDefenceQueue::qid> defenceQueues;
    RecordTable<MemBarrackQueue, &MemBarrackQueue::qid> barrackQueues;
    RecordTable<MemEscapeQueue, &MemEscapeQueue::qid> escapeQueues;
    RecordTable<MemWoundedQueue, &MemWoundedQueue::qid> woundedQueues;
    RecordTable<MemTechnicQueue, &MemTechnicQueue::id> technicQueues;
    RecordTable<MemReportTroop, &MemReportTroop::id> troopQueues;

    void clearQueues();

    MemBuilding* getBuildingQueue(int id) { return buildingQueues.find(id); }
    const MemBuilding* getBuildingQueue(int id) const { return buildingQueues.find(id); }
    MemDefenceQueue* getDefenceQueue(int qid) { return defenceQueues.find(qid); }
    const MemDefenceQueue* getDefenceQueue(int qid) const { return defenceQueues.find(qid); }
    MemBarrackQueue* getBarrackQueue(int qid) { return barrackQueues.find(qid); }
    const MemBarrackQueue* getBarrackQueue(int qid) const { return barrackQueues.find(qid); }
    MemEscapeQueue* getEscapeQueue(int qid) { return escapeQueues.find(qid); }
    const MemEscapeQueue* getEscapeQueue(int qid) const { return escapeQueues.find(qid); }
    MemWoundedQueue* getWoundedQueue(int qid) { return woundedQueues.find(qid); }
    const MemWoundedQueue* getWoundedQueue(int qid) const { return woundedQueues.find(qid); }
    MemTechnicQueue* getTechnicQueue(int id) { return technicQueues.find(id); }
    const MemTechnicQueue* getTechnicQueue(int id) const { return technicQueues.find(id); }
    MemReportTroop* getTroopQueue(int id) { return troopQueues.find(id); }
    const MemReportTroop* getTroopQueue(int id) const { return troopQueues.find(id); }
    MemTechnicQueue* getTechnicQueueByTid(int tid) { return technicQueues.findBy(&MemTechnicQueue::tid, tid); }
    const MemTechnicQueue* getTechnicQueueByTid(int tid) const {
        return technicQueues.findBy(&MemTechnicQueue::tid, tid);
    }
    /// 0 when that technology is not being researched.
    int getTechQueueIdByTid(int tid) const;
    int getTroopQueueCountByState(TroopState state) const;
    /// How many buildings the player can work on at once.
    int getTotalBuildingQueue() const;

    // Each updates a known queue or, with `add`, stores an unknown one. True only when it was added.
    /// A known queue keeps its help id.
    bool refreshBuildingQueue(const MemBuilding& building, bool add);
    bool refreshDefenceQueue(const MemDefenceQueue& queue, bool add);
    bool refreshBarrackQueue(const MemBarrackQueue& queue, bool add);
    bool refreshEscapeQueue(const MemEscapeQueue& queue, bool add);
    bool refreshWoundedQueue(const MemWoundedQueue& queue, bool add);
    bool refreshTechnicQueue(const MemTechnicQueue& queue, bool add);
    /// A known march keeps its names and its hero's details.
    bool refreshTroopQueue(const MemReportTroop& troop, bool add);
    void refreshTroopQueues(const std::vector<MemReportTroop>& troops) { troopQueues.assign(troops); }

    // Each is false for an unknown queue.
    bool removeBuildingQueue(int id) { return buildingQueues.remove(id); }
    bool removeDefenceQueue(int qid) { return defenceQueues.remove(qid); }
    bool removeBarrackQueue(int qid) { return barrackQueues.remove(qid); }
    bool removeTechnicQueue(int id) { return technicQueues.remove(id); }
    bool removeTroopQueue(int id) { return troopQueues.remove(id); }
    // These two also take the queue's soldiers off the city's total in `CityStore::buildingStateInfo`.
    bool removeWoundedQueue(int qid);
    bool removeEscapeQueue(int qid);
};

/// The running queues, for reading. Handlers change them through `data/stores/Writable.h`.
const QueueStore& queueStore();
