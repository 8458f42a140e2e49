// The ways into the queues' bar and their speeding up.

#include "data/DataManager.h"
#include "features/hud/queues/MainProgressPanel.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "routes/Hud.h"
#include "ui/OnStage.h"
#include "ui/ViewController.h"

void routes::openBuildingQueues() {
    MainProgressPanel* shown = OnStage<MainProgressPanel>::get();
    if (!shown) return;
    if (shown->isShown() && shown->currentCategory() == ProgressCatType::Building) return;
    shown->buttonClickSwitchTo(ProgressCatType::Building);
}

void routes::showMoreBuildingQueue() {
    openDialog<MoreBuildingQueueDialog>();
}

void routes::showBuildingSpeedUp(const MemBuilding& building) {
    if (auto* dialog = openDialog<ProgressBoostDialog>()) {
        const QueueTimes times = timesOf(building);
        dialog->prepareShowBuilding(times.start, times.end, times.plannedEnd, BoostPlace::fromXy(building.xy()));
    }
}

void routes::showResearchSpeedUp(const MemTechnicQueue& queue) {
    const MemBuilding* college = DataManager::getInstance().getFirstBuildingInCity(BuildingKind::College);
    if (!college) return;
    if (auto* dialog = openDialog<ProgressBoostDialog>()) {
        const QueueTimes times = timesOf(queue);
        dialog->prepareShowTechnology(times.start, times.end, times.plannedEnd, BoostPlace::fromXy(college->xy()),
                                      queue.tid);
    }
}

void routes::showMarchSpeedUp(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int troopId) {
    if (auto* dialog = openDialog<ProgressBoostDialog>()) dialog->prepareShowTroop(start, end, plannedEnd, troopId);
}

void routes::showDraftSpeedUp(int queueId, bool wall) {
    DataManager& data = DataManager::getInstance();
    if (wall) {
        const MemDefenceQueue* queue = data.getDefenceQueue(queueId);
        if (!queue || !data.getFirstBuildingInCity(BuildingKind::Wall)) return;
        if (auto* dialog = openDialog<ProgressBoostDialog>())
            dialog->prepareShowDefence(queue->stateStartTime, queue->stateEndTime, queue->originalEndtime, queueId);
        return;
    }
    const MemBarrackQueue* queue = data.getBarrackQueue(queueId);
    if (!queue || !data.getFirstBuildingInCity(BuildingKind::Barrack)) return;
    if (auto* dialog = openDialog<ProgressBoostDialog>())
        dialog->prepareShowBarrack(queue->stateStartTime, queue->stateEndTime, queue->originalEndtime, queueId);
}
