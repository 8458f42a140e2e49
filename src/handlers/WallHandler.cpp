/*
 * Follows the building of wall defences through start, instant completion, stop and dissolving,
 * and syncs the resources after each. A start or an instant build also raises draftDefence by one
 * per reply, while a stop takes the queue out by the id in the raw data and leaves that counter
 * alone.
 */
#include "app/audio/AudioManager.h"
#include "data/records/Queue.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Wall.h"

using namespace handlers;
using namespace VTProtocol::Wall;

namespace {

void onStarted(const StartReinforceQueueRespons& reply) {
    playEffect("music/defence_build.ogg");
    for (const auto& queue : json::get<std::vector<MemDefenceQueue>>(reply.data, "queues")) {
        // The list may hold queues in other states, and only running ones are refreshed. The
        // counter below still goes up once per reply, however many queues are listed.
        if (queue.state == kQueueRunning) queues().refreshDefenceQueue(queue, true);
    }
    syncResource();
    ++writablePlayer().draftDefence;
}

template <class Reply>
void onBuiltAtOnce(const Reply& reply) {
    // Both instant replies share this path, including the one for missing resources. There is no
    // queue to refresh, as nothing is left to wait for.
    setMoney(reply.money);
    toastSuccess("toast_message_defence_build_complete", reply.defenceName);
    syncResource();
    ++writablePlayer().draftDefence;
}

void onStopped(const StopReinforceQueueRespons& reply) {
    queues().removeDefenceQueue(json::get<int>(reply.data, "stopedQid"));
    syncResource();
}

}  // namespace

WallHandler::WallHandler()
    : BaseNetHandler("Wall",
                     {onStarted, onBuiltAtOnce<ReinforceQueueImmediatelyRespons>,
                      onBuiltAtOnce<ReinforceQueueImmediatelyByGoldWhenLackResRespons>, onStopped,
                      confirm<DissolveDefenceRespons, "toast_message_dissolve_defence_success", syncResource>}) {}
