/*
 * Updates marches when gathering starts or ends by changing a copy of the stored march and handing
 * it to the queue controller. The store's own records are not written here.
 */
#include "app/TroopUtil.h"

#include <vector>

#include "app/GameController.h"
#include "app/ProgressQueueController.h"
#include "data/TilePosition.h"
#include "data/records/World.h"
#include "data/stores/QueueStore.h"
#include "util/Saturate.h"

void TroopUtil::refreshTroopQueueWithGatherInfo(const MemGatherInfo& info) {
    const MemReportTroop* stored = queueStore().getTroopQueue(info.troopid);
    // The march may not be in the store, and then there is nothing to update.
    if (!stored) return;
    MemReportTroop troop = *stored;
    troop.isGather = true;
    troop.gatherStartTime = saturatedInt(info.starttime);
    GameController::getInstance().queues().refreshTroopQueue(troop, false);
}

void TroopUtil::endTroopGather(int gridId) {
    // Copied first, since those who hear of a change may remove queues.
    std::vector<MemReportTroop> gatherers;
    for (const MemReportTroop& troop : queueStore().troopQueues) {
        // Marches are matched by the field they head for, so several can match, or none.
        if (TilePosition::fromTileId(troop.targetcid).gridId() == gridId) gatherers.push_back(troop);
    }
    for (MemReportTroop& troop : gatherers) {
        troop.isGather = false;
        troop.starttime = 0;
        GameController::getInstance().queues().refreshTroopQueue(troop, false);
    }
}
