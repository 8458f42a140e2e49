/*
 * Starts "Notify" with an empty table, which each topic's function then fills with its own
 * handlers.
 */
#include "handlers/Handlers.h"
#include "handlers/notify/Pushes.h"

NotifyHandler::NotifyHandler() : BaseNetHandler("Notify", {}) {
    addCityPushes(*this);
    addMessagePushes(*this);
    addPlayerPushes(*this);
    addShopPushes(*this);
    addTroopPushes(*this);
    addUnionPushes(*this);
    addWorldPushes(*this);
}
