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
    controller.addNetHandler(ArmorHandler());
    controller.addNetHandler(BattleHandler());
    controller.addNetHandler(ChatHandler());
    controller.addNetHandler(CrossBattleHandler());
    controller.addNetHandler(DonationHandler());
    controller.addNetHandler(EventHandler());
    controller.addNetHandler(FriendHandler());
    controller.addNetHandler(HotelHandler());
    controller.addNetHandler(MailHandler());
    controller.addNetHandler(NationalWarHandler());
    controller.addNetHandler(NotifyHandler());
    controller.addNetHandler(OfficeHandler());
    controller.addNetHandler(QaHandler());
    controller.addNetHandler(RankHandler());
    controller.addNetHandler(ReportHandler());
    controller.addNetHandler(SchoolHandler());
    controller.addNetHandler(TargetHandler());
    controller.addNetHandler(TaskHandler());
    controller.addNetHandler(TrickHandler());
    controller.addNetHandler(UnionHandler());
}
