#include "handlers/Handlers.h"

#include "handlers/ErrorHandler.h"
#include "net/NetMessageController.h"

void registerNetHandlers(NetMessageController& controller) {
    controller.setErrorHandler(ErrorHandler::onError);
    controller.addNetHandler(ArmyHandler());
    controller.addNetHandler(BufferHandler());
    controller.addNetHandler(BuildingHandler());
    controller.addNetHandler(CityHandler());
    controller.addNetHandler(GoodsHandler());
    controller.addNetHandler(HeroHandler());
    controller.addNetHandler(HttpHandler());
    controller.addNetHandler(MarketHandler());
    controller.addNetHandler(ShopHandler());
    controller.addNetHandler(TechnicHandler());
    controller.addNetHandler(UserHandler());
    controller.addNetHandler(WallHandler());
    controller.addNetHandler(WorldHandler());
}
