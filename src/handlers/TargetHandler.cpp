/*
 * Handles a collected goal reward: it reports the step to analytics and clears isAllTargetFinish
 * before triggering the event, so that listeners find the flag already cleared. A resource sync
 * comes last.
 */
#include "app/events/Events.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Target.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Target;

namespace {

void onReward(const GetTargetRewardResponse& reply) {
    CountlyPlatform::sendEventGoalStep(reply.thisGroup);
    writablePlayer().isAllTargetFinish = false;
    trigger<TargetRewardCollected>();
    syncResource();
}

}  // namespace

TargetHandler::TargetHandler() : BaseNetHandler("Target", {onReward}) {}
