/*
 * Spreads the summary that the server sends at login over the player, alliance and war data, and
 * applies the replies to event actions such as the wheel, sign-in and exchanges. Values whose
 * change must be announced go through the setters of Changes.h, which compare before they
 * announce; the others are written straight to the stores. onLoginShowInfo runs the take functions
 * first and lowers the pending flag only after them.
 */
#include <algorithm>
#include <vector>

#include "app/events/Alliance.h"
#include "app/events/Events.h"
#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/EventUtil.h"
#include "data/NationalWarDataManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "handlers/BossEventLoader.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "platform/PurchasePlatform.h"
#include "protocol/Event.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Event;

namespace {

using LoginShowInfo = GetLoginShowInfoResponse;

void takeDailyRewards(const LoginShowInfo& info) {
    writablePlayer().donationTaskCount = info.donationTaskCount;
    setSignIns(info.isSignToday, info.newComerSignInfo);
    // The summary tells only whether a free turn is left, so the stored wheel type is passed back
    // unchanged.
    setLottery(info.turnPlayFree, playerStore().turnTableType);
    writablePlayer().isAllTargetFinish = info.isAllTargetFinish;
    writablePlayer().onlineStep = info.onlineStep;
    writablePlayer().nextOnlineRewardTime = info.nextOnlineRewardTime;
    writablePlayer().couldGetNobilityReward = info.couldGetNobilityReward;
    writablePlayer().giftCodeSwitch = info.giftCodeSwitch;
}

void takeUnionCounters(const LoginShowInfo& info) {
    writableAlliance().applyRelationCount = info.applyRelationCount;
    writableAlliance().applyMemberCount = info.applyMemberCount;
    writableAlliance().unionInvitedCount = info.unionInvitedCount;
    writableAlliance().totalUnionTroopCount = info.totalUnionTroopCount;
    // Unlike its neighbours, this count goes through a setter, because a change of it has to be
    // announced.
    setUnionHelpCount(info.helpQueueCount);
    writableAlliance().giftCount = info.giftCount;
    writableAlliance().maxGiftTime = info.maxGiftTime;
}

// True as soon as one id is missing from the saved setting. With 11 and 12 saved, a list of 12 and
// 13 gives true and a list of 11 alone gives false. An empty list gives false.
bool hasUnseenDiscount(const std::vector<int>& goodsIds) {
    const std::vector<int> seen = StringUtil::splitStringToIntList(Settings::kDiscountGoodsIds.get());
    return std::any_of(goodsIds.begin(), goodsIds.end(),
                       [&](int gid) { return std::find(seen.begin(), seen.end(), gid) == seen.end(); });
}

void takeShopOffers(const LoginShowInfo& info) {
    setMonthCard(info.isBuyMonthCard, info.isGetMonthReward, info.monthCardOnSale);
    writablePlayer().shopDiscount = info.shopDiscount;
    writablePlayer().discountGidList = info.discountGidList;
    // The flag is only raised here, so while it is up further new discounts cause no second event.
    // The saved ids are left as they are.
    if (hasUnseenDiscount(info.discountGidList) && !playerStore().hasNewShopDiscount) {
        writablePlayer().hasNewShopDiscount = true;
        trigger<ShopDiscountChanged>(true);
    }
    writablePlayer().goldShopExpireTime = info.goldShopExpireTime;
    writablePlayer().goldShopIcon = info.goldShopIcon;
}

void takeHeroSales(const LoginShowInfo& info) {
    // These two fields have no event of their own. They are written first so that listeners to
    // HeroSalesChanged, which either setter below may announce, already find them new.
    writablePlayer().heroSaleVersionReq = info.heroSaleInfo.versionReq;
    writablePlayer().heroSaleIconShow = info.heroSaleInfo.iconShow;
    setOldHeroSale(info.hasOldHeroSale, info.oldHeroSaleEndTime);
    setHeroSale(info.heroSaleInfo.id, info.heroSaleInfo.endtime, info.heroSaleInfo.haveBuy);
}

void takeTimedEvents(const LoginShowInfo& info) {
    writablePlayer().eventTimeList = info.eventTimeList;
    setAnniversary(info.oneYearEventIsShow, info.oneYearEventType);
    setEventTimes(info.bossEventTime.starttime, info.bossEventTime.endtime, info.artifactEventTime.starttime,
                  info.artifactEventTime.endtime);
    // The loader starts only when the boss event has an end time, and after setEventTimes has
    // stored the times.
    if (info.bossEventTime.endtime > 0) BossEventLoader::getInstance().initBossData();
}

void onLoginShowInfo(const LoginShowInfo& info) {
    takeDailyRewards(info);
    takeUnionCounters(info);
    takeShopOffers(info);
    takeHeroSales(info);
    takeTimedEvents(info);
    setAtWar(info.isWar);
    changeNationalWar([&](NationalWarDataManager& war) { war.schedule(info.nationalWarShowInfo); });
    // Lowered once the summary is stored, and before the event below, so its listeners see the
    // login data as complete.
    writablePlayer().loginShowInfoPending = false;
    // takeUnionCounters wrote the application counts without a word, so they are announced here,
    // whether or not they moved.
    trigger<UnionApplicationsChanged>();

    // The offer is the reverse of hasPay: a player who has paid is no longer offered the first
    // top-up.
    setShowFirstTopup(!info.hasPay);
    PurchasePlatform::getInstance().setGameLoadComplete();
}

void onEventList(const GetEventListRespons& reply) {
    // The list is built anew, so events missing from the reply disappear and an empty reply leaves
    // it empty. It replaces the list that takeTimedEvents took at login.
    writablePlayer().eventTimeList.clear();
    for (const MemEventItem& event : reply.eventList)
        writablePlayer().eventTimeList.push_back({event.starttime, event.endtime});
}

void onWheelSpun(const PlayTurnTableResponse&) {
    // A spin leaves no free turn for today. If none was left before, setLottery stays silent,
    // while LotteryPlayed goes out for each spin.
    setLottery(false, playerStore().turnTableType);
    trigger<LotteryPlayed>();
}

void onOnlineReward(const GetOnlineRewardResponse& reply) {
    writablePlayer().onlineStep = reply.step;
    writablePlayer().nextOnlineRewardTime = reply.nextOnlineRewardTime;
    // The reward itself is not read from the reply, so the resources are synced instead.
    syncResource();
}

void onOnlineTime(const GetOnlineTimeResponse& reply) {
    // Only the time moves here; the step changes when a reward is taken.
    writablePlayer().nextOnlineRewardTime = reply.nextOnlineRewardTime;
}

void onSignedIn(const SignTodayResponse&) {
    // The newcomer's week is passed back as stored, so only the sign-in flag can move.
    setSignIns(true, playerStore().newComerSignInfo);
}

void onExchanged(const DoExchangeResponse& reply) {
    toastSuccess("exchange_ui_txt_reward_success", reply.rewardName, reply.rewardCount);
}

void onLetterExchanged(const ExchangeLetterRespons& reply) {
    CountlyPlatform::sendEventOneYearExchangeLetter(reply.target);
}

void onPacketOpened(const ReceivePacketRespons& reply) {
    constexpr int kGoldPacket = 0;
    // The count is an amount to add, not a new total. The sum saturates, so 2147483600 plus 100
    // stops at the int limit of 2147483647 instead of wrapping to a negative balance. Other packet
    // types leave the gold alone here.
    if (reply.packetType == kGoldPacket) setMoney(saturatedSum(playerStore().user.money, reply.count));
}

void onFlowerSent(const SendFlowerResponse& reply) {
    // Only the id is filled in, the other fields keep their defaults. The event points to this
    // local, so a listener must not hold the pointer after the handler returns.
    const MemGood flower{.gid = reply.gid};
    trigger<GoodsUsed>(&flower);
}

void onTaskIconSet(const SetTaskIconResponse& reply) {
    if (changeTo(writablePlayer().taskIcon, reply.taskIcon)) trigger<TaskIconChanged>();
}

void onOldLegendBought(const BuyOldLegendHeroRespons& reply) {
    // This reply brings the new total, not the price, so it is stored as it is. That happens
    // before the event, so listeners see the gold after the purchase.
    setMoney(reply.money);
    trigger<OldLegendHeroBought>(reply.heroId);
    CountlyPlatform::sendEventBuyOldHero(static_cast<int>(reply.heroId));  // legend ids are small
}

}  // namespace

EventHandler::EventHandler()
    : BaseNetHandler("Event", {
                                  onLoginShowInfo,
                                  onEventList,
                                  onWheelSpun,
                                  onOnlineReward,
                                  onOnlineTime,
                                  onSignedIn,
                                  onExchanged,
                                  onLetterExchanged,
                                  onPacketOpened,
                                  onFlowerSent,
                                  onTaskIconSet,
                                  onOldLegendBought,
                              }) {}
