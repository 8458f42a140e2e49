/*
 * Applies the server's replies about drafting soldiers to the queues, the money and the draft
 * counter. Queued orders and orders finished at once take separate templates, because only the
 * former carry queues to refresh. Resources are synced after each of these replies rather than
 * computed here.
 */
#include "app/audio/AudioManager.h"
#include "data/records/Queue.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Army.h"

using namespace handlers;
using namespace VTProtocol::Army;

namespace {

/// The reply also lists the orders that wait their turn, which have no timer yet.
void refreshRunningQueues(const Json::Value& reply) {
    // Queues are read from the reply's raw JSON, and only those in the running state are passed
    // on.
    for (const auto& queue : json::get<std::vector<MemBarrackQueue>>(reply, "queues")) {
        if (queue.state == kQueueRunning) queues().refreshBarrackQueue(queue, true);
    }
}

template <class Reply>
void onStarted(const Reply& reply) {
    playEffect("music/soldier_build.ogg");
    refreshRunningQueues(reply.data);
    syncResource();
    requestBuildingState();
    ++writablePlayer().draftSoldier;
}

template <class Reply>
void onTrainedAtOnce(const Reply& reply) {
    setMoney(reply.money);
    toastSuccess("toast_message_army_training_complete", reply.soldierName);
    syncResource();
    ++writablePlayer().draftSoldier;
}

void onStopped(const StopDraftQueueRespons& reply) {
    // The stopped queue goes first, so that the refresh below can bring in the order that runs
    // next.
    queues().removeBarrackQueue(json::get<int>(reply.data, "stopedQid"));
    syncResource();
    refreshRunningQueues(reply.data);
    requestBuildingState();
}

}  // namespace

ArmyHandler::ArmyHandler()
    : BaseNetHandler("Army",
                     {onStarted<StartDraftQueueRespons>, onStarted<StartDraftQueueBatchRespons>,
                      onTrainedAtOnce<DraftQueueImmediatelyRespons>,
                      onTrainedAtOnce<DraftQueueImmediatelyByGoldWhenLackResRespons>, onStopped,
                      confirm<DissolveSoldierRespons, "toast_message_dissolve_soldier_success", syncResource>}) {}
