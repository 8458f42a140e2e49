/*
 * Fills the controller with the error handler first and then one handler for each message type it
 * is to dispatch.
 */
#include "handlers/Handlers.h"

#include "handlers/ErrorHandler.h"
#include "net/NetMessageController.h"

void registerNetHandlers(NetMessageController& controller) {
    // Set before any handler is added, so no handler is ever registered without it.
    controller.setErrorHandler(ErrorHandler::onError);
    // In a fixed order. GroupChatHandler stays out: "GroupChat" replies reach only the screens that wait for them.
    controller.addNetHandler(ArmorHandler());
    // Each handler is a temporary that is gone at the end of its line, so nothing may keep its
    // address.
    controller.addNetHandler(ArmyHandler());
    controller.addNetHandler(BufferHandler());
    controller.addNetHandler(BuildingHandler());
    controller.addNetHandler(ChatHandler());
    controller.addNetHandler(CityHandler());
    controller.addNetHandler(EventHandler());
    controller.addNetHandler(FriendHandler());
    controller.addNetHandler(GoodsHandler());
    controller.addNetHandler(HotelHandler());
    controller.addNetHandler(HttpHandler());
    controller.addNetHandler(MailHandler());
    controller.addNetHandler(MarketHandler());
    controller.addNetHandler(NotifyHandler());
    controller.addNetHandler(OfficeHandler());
    controller.addNetHandler(QaHandler());
    controller.addNetHandler(RankHandler());
    controller.addNetHandler(ReportHandler());
    controller.addNetHandler(SchoolHandler());
    controller.addNetHandler(ShopHandler());
    controller.addNetHandler(TargetHandler());
    controller.addNetHandler(TaskHandler());
    controller.addNetHandler(TechnicHandler());
    controller.addNetHandler(TrickHandler());
    controller.addNetHandler(UnionHandler());
    controller.addNetHandler(UserHandler());
    controller.addNetHandler(WallHandler());
    controller.addNetHandler(WorldHandler());
    // The alphabetical order ends above this line. A new handler needs a line in this function as
    // well as its struct in Handlers.h: declaring it alone does not register it.
    controller.addNetHandler(DonationHandler());
    controller.addNetHandler(BattleHandler());
    controller.addNetHandler(HeroHandler());
    controller.addNetHandler(CrossBattleHandler());
    controller.addNetHandler(NationalWarHandler());
}
