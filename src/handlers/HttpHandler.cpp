/*
 * Passes a finished translation on as an event; nothing is stored here, so a screen that is not
 * subscribed at that moment misses it.
 */
#include "app/events/Chat.h"
#include "app/events/LogicMessageController.h"
#include "handlers/Handlers.h"
#include "protocol/Http.h"

namespace {

void onTranslated(const VTProtocol::Http::GetTranslateRespons& reply) {
    trigger<LogicTriggerEvent::TranslationChanged>(reply.translation);
}

}  // namespace

HttpHandler::HttpHandler() : BaseNetHandler("Http", {onTranslated}) {}
