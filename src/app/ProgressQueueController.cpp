/*
 * Asks the server about queues whose end time has passed and applies its answers to the stored
 * queues and the city. In each frame `checkPerFrame` compares end times, and `askIfDue` sends a
 * request when the poller allows one. The answer enters through `handleCompleteQueue`, which
 * settles the poller's wait and runs the step for that kind of queue. The refresh and remove
 * methods write to the store first and trigger their event afterwards, so listeners find the new
 * state. Those that touch marches also mark the sorted march ends as stale.
 */
#include "app/ProgressQueueController.h"

#include <algorithm>
#include <optional>

#include "app/Subscriber.h"
#include "app/events/City.h"
#include "app/events/Queues.h"
#include "app/settings/Settings.h"
#include "data/stores/GameState.h"
#include "data/stores/Writable.h"
#include "protocol/Building.h"
#include "protocol/User.h"
#include "routes/Toast.h"
#include "util/CheckedFormat.h"
#include "util/StringUtil.h"

using namespace LogicTriggerEvent;

namespace {

constexpr int kFirstRatingLevel = 3;
constexpr int kSecondRatingLevel = 5;
// Bounds how long `watchMarches` can miss an end time that was changed in the store without
// passing through this class.
constexpr double kMarchEndsResortMillis = 1000;

/// The buildings' badges count the queues that run in them.
void reloadBuildingState() {
    sendRequest(VTProtocol::Building::GetBuildingStateRequest{.cityId = cityStore().getCurrentCityId()});
}

/// Takes its own copy, because a listener may change the stored record.
template <class Added, class Changed, class Queue>
bool announceRefresh(bool added, Queue queue) {
    added ? trigger<Added>(queue) : trigger<Changed>(queue);
    return added;
}

// Only a refresh that added nothing fetches the badge counts again. The flag is handed through so
// that callers can return it directly.
bool reloadingUnless(bool added) {
    if (!added) reloadBuildingState();
    return added;
}

// A key that was not stored fires nothing, so removing the same queue twice announces it once.
template <class Removed>
bool announceRemoval(bool removed, int key) {
    if (removed) trigger<Removed>(key);
    return removed;
}

/// Healing and recalling share the military school's one counter.
bool leavingSchoolIf(bool removed) {
    // The check against zero keeps the counter from going negative when more queues leave than it
    // had counted.
    int& running = writableCity().buildingStateInfo.woundedQueueNum;
    if (removed && running > 0) --running;
    return removed;
}

/// A copy of a table's records, to walk while the table changes.
template <class Table>
auto snapshot(const Table& table) {
    // The parentheses matter: with braces this would become a vector holding the two iterators
    // instead of the records.
    return std::vector(table.begin(), table.end());
}

}  // namespace

void toastBuildingUpgraded(const MemBuilding& building) {
    const auto* key =
        building.level == 1 ? "toast_message_building_build_success" : "toast_message_building_upgrade_success";
    showToast(ToastType::Success, trPrintf(key, StringUtil::getBuildingNameString(building.bid)));
}

// Levels are matched exactly, so a government at level 4 prompts for nothing. The first prompt
// depends on one setting, the second on two, either of which silences it.
void promptForRatingIfDue(const MemBuilding& building) {
    if (building.bid != BuildingKind::Government) return;
    if (building.level == kFirstRatingLevel && !Settings::kScoreFirstStep.get()) trigger<FirstRatingDue>();
    if (building.level == kSecondRatingLevel && !Settings::kScoreFirstStepValue.get() &&
        !Settings::kScoreSecondStep.get()) {
        trigger<SecondRatingDue>();
    }
}

// An end time equal to the clock is due: a queue ending at 100 is passed over at 99 and offered to
// the poller at 100. The end time is tested first, so the poller is handed the frame's time only
// for queues that are already due. The kind travels as its number, which ties the enum's values to
// the protocol.
void ProgressQueueController::askIfDue(QueueKind kind, int key, int64_t endTime, int64_t nowSeconds, double dtMillis) {
    if (endTime > nowSeconds || !poller_.shouldAsk(kind, key, dtMillis)) return;
    sendRequest(VTProtocol::User::CompleteQueueRequest{
        .cityId = cityStore().getCurrentCityId(), .queueId = key, .queueType = static_cast<int>(kind)});
}

// Nothing is completed here. A queue past its end stays stored and is offered to the poller again
// in each frame until an answer or another change removes it or moves its end.
void ProgressQueueController::checkPerFrame(int64_t nowSeconds, double dtMillis) {
    const auto watch = [&](QueueKind kind, int key, int64_t endTime) {
        askIfDue(kind, key, endTime, nowSeconds, dtMillis);
    };
    const QueueStore& state = queueStore();
    for (const auto& queue : state.buildingQueues) watch(QueueKind::Building, queue.id, queue.stateEndtime);
    for (const auto& queue : state.defenceQueues) watch(QueueKind::Defence, queue.qid, queue.stateEndTime);
    for (const auto& queue : state.barrackQueues) watch(QueueKind::Barracks, queue.qid, queue.stateEndTime);
    for (const auto& queue : state.escapeQueues) watch(QueueKind::Escape, queue.qid, queue.stateEndTime);
    for (const auto& queue : state.woundedQueues) watch(QueueKind::Wounded, queue.qid, queue.stateEndTime);
    for (const auto& queue : state.technicQueues) watch(QueueKind::Research, queue.id, queue.stateEndtime);
    watchMarches(nowSeconds, dtMillis);
}

/// A player may have thousands of marches out, and a walk over all of them in every frame shows.
void ProgressQueueController::watchMarches(int64_t nowSeconds, double dtMillis) {
    const auto& troops = queueStore().troopQueues;
    MarchEnds& marches = marchEnds_;
    marches.millisSinceSort += dtMillis;
    // The count reveals marches that were added or dropped elsewhere. The age covers what the
    // count cannot show, such as a new end time on a march that was already there.
    if (marches.stale || marches.marchCount != troops.size() || marches.millisSinceSort >= kMarchEndsResortMillis) {
        marches.ends.clear();
        for (const MemReportTroop& troop : troops) {
            if (troop.state != TroopState::Guard) marches.ends.push_back({troop.endtime, troop.id});
        }
        // Ends compare by `seconds` and then by `id`, in the order of the fields, so swapping the
        // fields would break the early stop below.
        std::ranges::sort(marches.ends);
        marches.marchCount = troops.size();
        marches.millisSinceSort = 0;
        marches.stale = false;
    }
    // Asked in the order of their ids, as the table holds them, and from the stored march, which is the truth.
    marches.due.clear();
    // With ends at 90, 100 and 120 and the clock at 100, the first two are taken and the walk
    // stops at the third.
    for (const auto& end : marches.ends) {
        if (end.seconds > nowSeconds) break;
        marches.due.push_back(end.id);
    }
    std::ranges::sort(marches.due);
    for (const int id : marches.due) {
        // The sorted list can lag behind the store, so the march may be gone, on guard or due
        // later by now. The lookup, the state and the stored end time are all checked again before
        // asking.
        const MemReportTroop* troop = troops.find(id);
        if (troop && troop->state != TroopState::Guard)
            askIfDue(QueueKind::Troop, id, troop->endtime, nowSeconds, dtMillis);
    }
}

void ProgressQueueController::handleCompleteQueue(QueueKind kind, int key, bool needTry, const MemReportTroop* troop,
                                                  const MemBuilding* building) {
    // Marches branch off before `needTry` is looked at, because even an answer of "not yet" can
    // bring a new state for them. For the other kinds it only makes the poller wait.
    if (kind == QueueKind::Troop) return completeMarch(key, needTry, troop);
    if (needTry) return poller_.answeredNotYet(kind, key);

    poller_.answeredDone(kind, key);
    switch (kind) {
        case QueueKind::Barracks: return completeTraining(key);
        case QueueKind::Defence: return completeDefences(key);
        case QueueKind::Building: return completeBuilding(key, building);
        case QueueKind::Research: return completeResearch(key);
        case QueueKind::Wounded:
            showToast(ToastType::Success, tr("toast_message_sure_soldier_success"));
            // The removal also lowers the school's counter, and it comes before the completed
            // event so that listeners no longer find the queue.
            removeWoundedQueue(key);
            return trigger<WoundedQueueCompleted>();
        case QueueKind::Escape:
            showToast(ToastType::Success, tr("toast_message_callback_soldier_success"));
            removeEscapeQueue(key);
            return trigger<EscapeQueueCompleted>();
        default: return;
    }
}

void ProgressQueueController::completeTraining(int key) {
    // Soldiers are credited only while the queue is still stored, so a repeated answer does not
    // add them twice. The record is read before the removal below takes it out of the table.
    if (const auto* queue = queueStore().getBarrackQueue(key)) {
        writableCity().addSoldiers(queue->sid, queue->count);
        showToast(ToastType::Success, tr("toast_message_army_training_complete", queue->sname));
    }
    removeBarrackQueue(key);
    trigger<BarrackQueueCompleted>();
}

void ProgressQueueController::completeDefences(int key) {
    // As with training, the stored queue is what guards against crediting twice, while the
    // completed event fires even for an unknown key.
    if (const auto* queue = queueStore().getDefenceQueue(key)) {
        writableCity().addDefences(queue->did, queue->count);
        showToast(ToastType::Success, tr("toast_message_defence_build_complete", queue->dname));
    }
    removeDefenceQueue(key);
    trigger<DefenceQueueCompleted>();
}

// `key` names both the queue and its building. A null `result` means that the building is gone:
// the work counts as a demolition whatever the queue's state says, and a copy at level 0 is
// announced. A demolition from level 5 to 4 comes with a result instead, so the building is stored
// at level 4 and stays. Work other than an upgrade or a demolition only loses its queue.
void ProgressQueueController::completeBuilding(int key, const MemBuilding* result) {
    const MemBuilding* queue = queueStore().getBuildingQueue(key);
    MemBuilding* stored = writableCity().getBuilding(key);
    if (queue && stored) {
        const auto operation = result ? static_cast<BuildingOperation>(queue->state) : BuildingOperation::Demolish;
        MemBuilding building = result ? *result : *stored;
        // The key wins over whatever id the result carries, so the stored record keeps its
        // identity.
        building.id = key;
        if (!result) {
            building.level = 0;
            building.state = BuildingState::Idle;
        }

        if (operation == BuildingOperation::Upgrade || operation == BuildingOperation::Demolish) {
            *stored = building;
            // Listeners may change the city, so from here on only the copy `building` is used and
            // no longer `stored` or `queue`.
            trigger<BuildingWorkFinished>(operation, building);
        }
        if (operation == BuildingOperation::Upgrade) {
            toastBuildingUpgraded(building);
            promptForRatingIfDue(building);
        }
        // Done after the event, so that listeners can still find the razed building, at level 0,
        // in the city.
        if (operation == BuildingOperation::Demolish && building.level == 0) removeRazedBuilding(building);
    }
    removeBuildingQueue(key);
}

// Taken by value, because the argument may be the stored record itself, and `id` is still needed
// after the clearing has run listeners. The queues go first and the building last.
void ProgressQueueController::removeRazedBuilding(MemBuilding building) {
    switch (building.bid) {
        case BuildingKind::Wall: clearDefenceQueues(); break;
        case BuildingKind::College: clearTechnicQueues(); break;
        // Only the queues on this building's slot go, where the other cases empty whole tables.
        case BuildingKind::Barrack: clearBarrackQueues(building.xy()); break;
        case BuildingKind::SchoolField:
            clearWoundedQueues();
            clearEscapeQueues();
            break;
        default: break;
    }
    writableCity().removeBuilding(building.id);
}

void ProgressQueueController::completeResearch(int key) {
    // Fires while the queue is still stored and before `refreshSysTech` has run, so listeners see
    // the state from before the completion. The queue is looked up only afterwards, which keeps
    // the pointer good if a listener changes the table.
    trigger<TechnicQueueCompleted>();
    if (const auto* queue = queueStore().getTechnicQueue(key)) {
        const MemTechnicInfo* technic = kindStore().getTechnicInfo(queue->tid);
        showToast(ToastType::Success, trPrintf("toast_message_technic_upgrade_success", technic ? technic->name : ""));
        writableCity().refreshSysTech(queue->cid, queue->id, queue->level, queue->tid);
    }
    removeTechnicQueue(key);
}

void ProgressQueueController::completeMarch(int key, bool needTry, const MemReportTroop* result) {
    const MemReportTroop* stored = queueStore().getTroopQueue(key);
    // A copy, because the event below must show the old state even if a listener changes or
    // removes the stored march.
    const auto before = stored ? std::optional(*stored) : std::nullopt;
    // A march that has gone on to its next state may be asked about again at once.
    const bool movedOn = !needTry || (stored && result && stored->state != result->state);
    // With `needTry` set, the poller waits if the state is unchanged or if either march is null.
    // Without it, the request counts as done whatever the states are.
    movedOn ? poller_.answeredDone(QueueKind::Troop, key) : poller_.answeredNotYet(QueueKind::Troop, key);

    // Listeners get the old and the new march side by side before the store changes. The first is
    // null for a march that was not stored, the second for one that is over.
    trigger<TroopQueueCompleted>(before ? &*before : nullptr, result);
    // Adding is allowed here, so an answer about an unknown march stores it.
    result ? refreshTroopQueue(*result, true) : removeTroopQueue(key);
}

bool ProgressQueueController::refreshBuildingQueue(const MemBuilding& building, bool add) {
    return announceRefresh<BuildingQueueAdded, BuildingQueueChanged>(
        writableQueues().refreshBuildingQueue(building, add), building);
}

bool ProgressQueueController::refreshTroopQueue(const MemReportTroop& troop, bool add) {
    marchEnds_.stale = true;
    const bool added = writableQueues().refreshTroopQueue(troop, add);
    // The event carries the march as the store now holds it, not the argument. If it was unknown
    // and `add` is false, there is no record, no event fires and the result is false.
    const MemReportTroop* stored = queueStore().getTroopQueue(troop.id);
    return stored && announceRefresh<TroopQueueAdded, TroopQueueChanged>(added, *stored);
}

bool ProgressQueueController::refreshBarrackQueue(const MemBarrackQueue& queue, bool add) {
    return reloadingUnless(announceRefresh<BarrackQueueAdded, BarrackQueueChanged>(
        writableQueues().refreshBarrackQueue(queue, add), queue));
}

bool ProgressQueueController::refreshEscapeQueue(const MemEscapeQueue& queue, bool add) {
    return reloadingUnless(
        announceRefresh<EscapeQueueAdded, EscapeQueueChanged>(writableQueues().refreshEscapeQueue(queue, add), queue));
}

bool ProgressQueueController::refreshWoundedQueue(const MemWoundedQueue& queue, bool add) {
    return reloadingUnless(announceRefresh<WoundedQueueAdded, WoundedQueueChanged>(
        writableQueues().refreshWoundedQueue(queue, add), queue));
}

bool ProgressQueueController::refreshDefenceQueue(const MemDefenceQueue& queue, bool add) {
    return announceRefresh<DefenceQueueAdded, DefenceQueueChanged>(writableQueues().refreshDefenceQueue(queue, add),
                                                                   queue);
}

bool ProgressQueueController::refreshTechnicQueue(const MemTechnicQueue& queue, bool add) {
    return reloadingUnless(announceRefresh<TechnicQueueAdded, TechnicQueueChanged>(
        writableQueues().refreshTechnicQueue(queue, add), queue));
}

// Changes the tables in one go without an event for each queue, so listeners have to read the
// store again on `QueuesReloaded`. The waits are dropped before that event, since they belong to
// the queues as they were.
void ProgressQueueController::refreshAllQueues(const Json::Value& reply) {
    gameState().refreshQueues(reply);
    marchEnds_.stale = true;
    poller_.forgetWaits();
    trigger<QueuesReloaded>();
}

void ProgressQueueController::refreshAllTroopQueues(const std::vector<MemReportTroop>& troops) {
    writableQueues().refreshTroopQueues(troops);
    marchEnds_.stale = true;
    // Only the marches' waits are dropped; requests about other queues keep theirs.
    poller_.forgetWaits(QueueKind::Troop);
    trigger<TroopQueuesReloaded>();
}

bool ProgressQueueController::removeBuildingQueue(int key) {
    return announceRemoval<BuildingQueueRemoved>(writableQueues().removeBuildingQueue(key), key);
}

bool ProgressQueueController::removeTroopQueue(int key) {
    marchEnds_.stale = true;
    return announceRemoval<TroopQueueRemoved>(writableQueues().removeTroopQueue(key), key);
}

bool ProgressQueueController::removeBarrackQueue(int key) {
    // The barracks' counts are fetched anew, whereas the school's counter is lowered on the spot.
    const bool removed = announceRemoval<BarrackQueueRemoved>(writableQueues().removeBarrackQueue(key), key);
    if (removed) reloadBuildingState();
    return removed;
}

bool ProgressQueueController::removeEscapeQueue(int key) {
    return leavingSchoolIf(announceRemoval<EscapeQueueRemoved>(writableQueues().removeEscapeQueue(key), key));
}

bool ProgressQueueController::removeWoundedQueue(int key) {
    return leavingSchoolIf(announceRemoval<WoundedQueueRemoved>(writableQueues().removeWoundedQueue(key), key));
}

bool ProgressQueueController::removeDefenceQueue(int key) {
    return announceRemoval<DefenceQueueRemoved>(writableQueues().removeDefenceQueue(key), key);
}

bool ProgressQueueController::removeTechnicQueue(int key) {
    return announceRemoval<TechnicQueueRemoved>(writableQueues().removeTechnicQueue(key), key);
}

bool ProgressQueueController::removeTechnicQueueByTid(int tid) {
    return removeTechnicQueue(queueStore().getTechQueueIdByTid(tid));
}

// Like the other clearing methods, this removes queue by queue, so that each removal is announced.
// It walks a copy because removing changes the table.
void ProgressQueueController::clearTechnicQueues() {
    for (const auto& queue : snapshot(queueStore().technicQueues)) removeTechnicQueue(queue.id);
}

void ProgressQueueController::clearWoundedQueues() {
    for (const auto& queue : snapshot(queueStore().woundedQueues)) removeWoundedQueue(queue.qid);
}

void ProgressQueueController::clearEscapeQueues() {
    for (const auto& queue : snapshot(queueStore().escapeQueues)) removeEscapeQueue(queue.qid);
}

void ProgressQueueController::clearDefenceQueues() {
    for (const auto& queue : snapshot(queueStore().defenceQueues)) removeDefenceQueue(queue.qid);
}

void ProgressQueueController::clearBarrackQueues(int xy) {
    // Each match goes through `removeBarrackQueue`, so clearing two queues also asks for the
    // building state twice.
    for (const auto& queue : snapshot(queueStore().barrackQueues)) {
        if (queue.xy == xy) removeBarrackQueue(queue.qid);
    }
}
