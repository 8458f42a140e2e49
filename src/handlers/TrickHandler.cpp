/*
 * Announces a used trick with an event and a toast. If the reply carries a troop, its attack alert
 * is retimed as well; without one that step is skipped.
 */
#include "app/events/Troops.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Trick.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Trick;

namespace {

void onUsed(const UseTrickRespons& reply) {
    trigger<TrickApplied>();
    toastSuccess("toast_message_use_trick_success");
    if (reply.troop) retimeAttackAlert(*reply.troop);
}

}  // namespace

TrickHandler::TrickHandler() : BaseNetHandler("Trick", {onUsed}) {}
