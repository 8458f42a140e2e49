/*
 * Books shop purchases into the local state, then tells the player, the rest of the app and
 * analytics. The purchase handlers take the cost off with spendMoney before they show toasts or
 * trigger events. Goods used on purchase pass through two stages: useWithOwnToast takes those with
 * a message of their own and ends the handling there, and useOtherGoods applies the others,
 * followed by a general toast and a resource sync. The remaining replies store the gold shop's
 * expiry, update the month card and hand over product keys.
 */
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "data/GoodsIds.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/GoodsEffects.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "platform/PurchasePlatform.h"
#include "protocol/Shop.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "util/Saturate.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Shop;

namespace {

void toastPurchase(const std::string& name, int count) {
    toastSuccess("toast_message_shop_buy_goods_success", name, count);
}

void toastGoodsPurchase(const MemGood& goods, int count) {
    // The vacation dialog buys on the player's behalf, and goes straight on.
    const bool forVacation = ViewController::getInstance().getDialog(DialogType::UseVacationDialog) != nullptr;
    // An open vacation dialog silences the toast for whatever was bought; kBoughtSilently silences
    // it for one id. The callers' events and analytics run in both cases.
    if (!forVacation && goods.gid != GoodsIds::kBoughtSilently) toastPurchase(goods.name, count);
}

void onBought(const BuyGoodsResponse& reply) {
    spendMoney(reply.moneyCost);
    // The toast shows the count held in the goods record, whereas analytics below gets buyCount.
    toastGoodsPurchase(reply.goods, reply.goods.count);
    trigger<GoodsBought>(reply.goods, reply.mySpinCount);
    CountlyPlatform::sendEventBuyGoods(reply.goods.gid, reply.buyCount, reply.moneyCost);
}

void onVipOfferBought(const BuyVipGoodsResponse& reply) {
    spendMoney(reply.moneyCost);
    const MemVipShopInfo& offer = reply.goods;
    // Only the extra member that matches the type is read. Goods also trigger GoodsBought; armor
    // and stuff are toasted and logged by name. Each case returns the void analytics call, which
    // ends it without a break.
    switch (offer.type) {
        case MemVipShopInfo::Type::Goods:
            toastGoodsPurchase(offer.extraGoods, reply.buyCount);
            trigger<GoodsBought>(offer.extraGoods, reply.buyCount);
            return CountlyPlatform::sendEventBuyGoods(offer.extraGoods.gid, reply.buyCount, reply.moneyCost);
        case MemVipShopInfo::Type::Armor:
            toastPurchase(offer.extraArmor.name, reply.buyCount);
            return CountlyPlatform::sendEventBuyArmor(offer.extraArmor.name, reply.buyCount, reply.moneyCost);
        case MemVipShopInfo::Type::Stuff:
            toastPurchase(offer.extraStuff.name, reply.buyCount);
            return CountlyPlatform::sendEventBuyStuff(offer.extraStuff.name, reply.buyCount, reply.moneyCost);
    }
}

/// Applies goods that have a toast of their own. False for all others.
bool useWithOwnToast(const BuyGoodsAndUseResponse& reply) {
    const int gid = reply.goods.gid;
    if (gid == GoodsIds::kSettlers || gid == GoodsIds::kMoreSettlers) {
        // A reference into the writable store, so the sum is stored at once: 100 people and 20
        // more give 120, and saturatedSum holds the result within int.
        int& people = writableCity().cityResource.people;
        people = saturatedSum(people, reply.addPeople);
        toastSuccess("barrack_draft_idle_peaple_add_toast", reply.addPeople);
    } else if (gid == GoodsIds::kDonationRefresh) {
        CountlyPlatform::sendEventNormalRefreshDonation();
        toastSuccess("toast_donation_refresh_success");
    } else if (GoodsIds::kHeroExpBooks.contains(gid)) {
        announceHeroExp(reply.hero);
    } else if (GoodsIds::kHeroBuffs.contains(gid)) {
        announceHeroBuff(reply.hero);
    } else {
        return false;
    }
    return true;
}

// Runs only after useWithOwnToast has returned false. The cases are tried in order and one at most
// applies; goods that match none of them trigger GoodsBoughtAndUsed with the spin count.
void useOtherGoods(const BuyGoodsAndUseResponse& reply) {
    const int gid = reply.goods.gid;
    if (GoodsIds::kMaterialPacks.contains(gid)) {
        // Merged once, so that the materials gained and those shown in the chest come from the
        // same list.
        const auto materials = GoodsUtil::mergeStuff(reply.armorSutffList);
        gainMaterials(materials);
        GoodsUtil::showChest(materials);
    } else if (GoodsIds::kGemBoxes.contains(gid)) {
        GoodsUtil::showChest(GoodsUtil::mergeGoods(reply.goodsList));
    } else if (gid == GoodsIds::kTruce) {
        clearAttackAlerts();
    } else if (GoodsIds::kVipPoints.contains(gid)) {
        trigger<VipPointsGained>(json::get<int>(reply.data, "value"));
    } else {
        trigger<GoodsBoughtAndUsed>(reply.mySpinCount);
    }
}

void onBoughtAndUsed(const BuyGoodsAndUseResponse& reply) {
    // Analytics, the spending and GoodsUsed stand before the early return because goods with their
    // own toast must go through them too. Those goods skip the general toast and the resource
    // sync.
    CountlyPlatform::sendEventBuyGoods(reply.goods.gid, reply.buyCount, reply.moneyCost);
    spendMoney(reply.moneyCost);
    // The pointer leads into the reply, so a listener must not keep it for longer than the reply
    // lives.
    trigger<GoodsUsed>(&reply.goods);
    if (useWithOwnToast(reply)) return;

    useOtherGoods(reply);
    // A message in the reply takes precedence; an empty one gives way to the general text with
    // name and count.
    if (const auto message = json::get<std::string>(reply.data, "msg"); !message.empty()) {
        showToast(ToastType::Success, message);
    } else {
        toastSuccess("toast_message_shop_buy_and_use_goods_success", reply.goods.name, reply.buyCount);
    }
    syncResource();
}

void onGoldShopExpiry(const GetGoldShopExpireTimeResponse& reply) {
    writablePlayer().goldShopExpireTime = reply.goldShopExpireTime;
    writablePlayer().goldShopIcon = reply.goldShopIcon;
}

void onMonthCardReward(const GetMonthCardRewardResponse& reply) {
    // Only the middle value is set anew. The other two are passed back as they are stored, so that
    // the call leaves them unchanged.
    setMonthCard(playerStore().isBuyMonthCard, true, playerStore().monthCardOnSale);
    // This reply brings a balance rather than a cost, hence setMoney and not spendMoney.
    setMoney(reply.money);
}

void onProductKeys(const GetProductKeyListRespons& reply) {
    PurchasePlatform::getInstance().loadStore(reply.keyList);
}

}  // namespace

ShopHandler::ShopHandler()
    : BaseNetHandler(
          "Shop", {onBought, onVipOfferBought, onBoughtAndUsed, onGoldShopExpiry, onMonthCardReward, onProductKeys}) {}
