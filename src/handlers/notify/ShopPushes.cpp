/*
 * Applies pushes about the shop, event times, the lottery wheel, expired goods and finished
 * purchases. Shop data is stored before the event that announces it, so listeners read the new
 * values. `addShopPushes` registers the handlers.
 */
#include "app/events/Shop.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/notify/Pushes.h"
#include "protocol/Notify.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Notify;

namespace {

void onShopIcon(const NewShopIconResponse& push) {
    writablePlayer().goldShopExpireTime = push.goldShopExpireTime;
    writablePlayer().goldShopIcon = push.goldShopIcon;
    trigger<ShopItemsArrived>();
}

void onDiscount(const ShopDiscountChangeResponse& push) {
    writablePlayer().shopDiscount = true;
    // This stays set until `asks::markShopDiscountsSeen` clears it and saves the ids stored below,
    // so flag and list have to change together.
    writablePlayer().hasNewShopDiscount = true;
    writablePlayer().discountGidList = push.discountGidList;
    trigger<ShopDiscountChanged>(true);
}

void onEventTimes(const EventTimeUpdateRespons& push) {
    writablePlayer().eventTimeList = push.eventList;
}

void onWheelChanged(const ChangeTurnTableUIRespons& push) {
    // The push changes only the type of wheel, so the free play is passed back as it stands. A
    // spin dialog that is open was built for the earlier wheel and is closed.
    setLottery(playerStore().turnPlayFree, push.turnTableType);
    ViewController::getInstance().hideDialog(DialogType::LotterySpinDialog);
}

void onGoodsExpired(const GoodsExpireResponse& push) {
    // With no goods the toast would name nothing.
    if (push.goodsList.empty()) return;
    showToast(ToastType::Treasure,
              tr("toast_message_goods_expire", GoodsUtil::getGoodsListStrWithoutCount(push.goodsList)));
}

void onPurchased(const ZKPurchaseSuccessRespons& push) {
    // The purchase is confirmed with the new user record before screens hear of it; the report
    // comes last.
    confirmPurchase(push.user, push.dollar);
    trigger<ZKPurchaseSucceeded>();
    reportPurchase(push.googleKey, push.dollar);
}

}  // namespace

void addShopPushes(BaseNetHandler& handler) {
    handler.add({
        onShopIcon,
        onDiscount,
        onEventTimes,
        onWheelChanged,
        onGoodsExpired,
        onPurchased,
    });
}
