// The ways into the queues' bar and their speeding up.

#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "features/hud/queues/MainProgressPanel.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "routes/Hud.h"
#include "ui/OnStage.h"
#include "ui/ViewController.h"

// The check for the category already shown matters because buttonClickSwitchTo() would fold an
// open building list. When the list is folded or on another category, the call unfolds it on
// buildings. Without a panel on stage nothing happens.
void routes::openBuildingQueues() {
    MainProgressPanel* shown = OnStage<MainProgressPanel>::get();
    if (!shown) return;
    if (shown->isShown() && shown->currentCategory() == ProgressCatType::Building) return;
    shown->buttonClickSwitchTo(ProgressCatType::Building);
}

void routes::showMoreBuildingQueue() {
    openDialog<MoreBuildingQueueDialog>();
}

// The building's place is split into digits: an xy of 123 becomes inner 1, x 2, y 3. The dialog
// later compares this place with changed buildings to find its own queue.
void routes::showBuildingSpeedUp(const MemBuilding& building) {
    if (auto* dialog = openDialog<ProgressBoostDialog>()) {
        const QueueTimes times = timesOf(building);
        dialog->prepareShowBuilding(times.start, times.end, times.plannedEnd, BoostPlace::fromXy(building.xy()));
    }
}

void routes::showResearchSpeedUp(const MemTechnicQueue& queue) {
    // The use request for research needs the college's place, so without a college no dialog is
    // opened.
    const MemBuilding* college = cityStore().getFirstBuildingInCity(BuildingKind::College);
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

// The wall flag decides which store queueId is looked up in. Queue and building are both checked
// before the dialog is opened, so an id with no queue leaves nothing on screen.
void routes::showDraftSpeedUp(int queueId, bool wall) {
    if (wall) {
        const MemDefenceQueue* queue = queueStore().getDefenceQueue(queueId);
        if (!queue || !cityStore().getFirstBuildingInCity(BuildingKind::Wall)) return;
        if (auto* dialog = openDialog<ProgressBoostDialog>())
            dialog->prepareShowDefence(queue->stateStartTime, queue->stateEndTime, queue->originalEndtime, queueId);
        // Returning here keeps a defence id from being looked up among the barrack queues as well.
        return;
    }
    const MemBarrackQueue* queue = queueStore().getBarrackQueue(queueId);
    if (!queue || !cityStore().getFirstBuildingInCity(BuildingKind::Barrack)) return;
    if (auto* dialog = openDialog<ProgressBoostDialog>())
        dialog->prepareShowBarrack(queue->stateStartTime, queue->stateEndTime, queue->originalEndtime, queueId);
}
