#include "handlers/Handlers.h"

#include "net/NetMessageController.h"

void registerNetHandlers(NetMessageController& controller) {
    controller.addNetHandler(ArmyHandler());
    controller.addNetHandler(BufferHandler());
    controller.addNetHandler(HeroHandler());
    controller.addNetHandler(HttpHandler());
    controller.addNetHandler(MarketHandler());
    controller.addNetHandler(WallHandler());
    controller.addNetHandler(WorldHandler());
}
