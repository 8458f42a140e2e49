#include <algorithm>
#include <vector>

#include "app/events/Alliance.h"
#include "app/events/Events.h"
#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/EventUtil.h"
#include "data/NationalWarDataManager.h"
#include "handlers/BossEventLoader.h"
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
    data().donationTaskCount = info.donationTaskCount;
    data().isSignToday = info.isSignToday;
    data().newComerSignInfo = info.newComerSignInfo;
    data().turnPlayFree = info.turnPlayFree;
    data().isAllTargetFinish = info.isAllTargetFinish;
    data().onlineStep = info.onlineStep;
    data().nextOnlineRewardTime = info.nextOnlineRewardTime;
    data().couldGetNobilityReward = info.couldGetNobilityReward;
    data().giftCodeSwitch = info.giftCodeSwitch;
}

void takeUnionCounters(const LoginShowInfo& info) {
    data().applyRelationCount = info.applyRelationCount;
    data().applyMemberCount = info.applyMemberCount;
    data().unionInvitedCount = info.unionInvitedCount;
    data().totalUnionTroopCount = info.totalUnionTroopCount;
    data().helpQueueCount = info.helpQueueCount;
    data().giftCount = info.giftCount;
    data().maxGiftTime = info.maxGiftTime;
}

bool hasUnseenDiscount(const std::vector<int>& goodsIds) {
    const std::vector<int> seen = StringUtil::splitStringToIntList(Settings::kDiscountGoodsIds.get());
    return std::any_of(goodsIds.begin(), goodsIds.end(),
                       [&](int gid) { return std::find(seen.begin(), seen.end(), gid) == seen.end(); });
}

void takeShopOffers(const LoginShowInfo& info) {
    data().isBuyMonthCard = info.isBuyMonthCard;
    data().isGetMonthReward = info.isGetMonthReward;
    data().monthCardOnSale = info.monthCardOnSale;
    data().shopDiscount = info.shopDiscount;
    data().discountGidList = info.discountGidList;
    if (hasUnseenDiscount(info.discountGidList)) data().hasNewShopDiscount = true;
    data().goldShopExpireTime = info.goldShopExpireTime;
    data().goldShopIcon = info.goldShopIcon;
}

void takeHeroSales(const LoginShowInfo& info) {
    data().hasOldHeroSale = info.hasOldHeroSale;
    data().oldHeroSaleEndTime = info.oldHeroSaleEndTime;
    data().heroSaleId = info.heroSaleInfo.id;
    data().heroSaleEndTime = info.heroSaleInfo.endtime;
    data().heroSaleVersionReq = info.heroSaleInfo.versionReq;
    data().heroSaleIconShow = info.heroSaleInfo.iconShow;
    data().heroSaleBought = info.heroSaleInfo.haveBuy;
}

void takeTimedEvents(const LoginShowInfo& info) {
    data().eventTimeList = info.eventTimeList;
    data().oneYearEventIsShow = info.oneYearEventIsShow;
    if (info.oneYearEventIsShow) data().oneYearEventType = info.oneYearEventType;
    data().artifactEventStartTime = info.artifactEventTime.starttime;
    data().artifactEventEndTime = info.artifactEventTime.endtime;
    data().bossEventStartTime = info.bossEventTime.starttime;
    data().bossEventEndTime = info.bossEventTime.endtime;
    if (info.bossEventTime.endtime > 0) BossEventLoader::getInstance().initBossData();
}

void onLoginShowInfo(const LoginShowInfo& info) {
    takeDailyRewards(info);
    takeUnionCounters(info);
    takeShopOffers(info);
    takeHeroSales(info);
    takeTimedEvents(info);
    data().isWar = info.isWar;
    NationalWarDataManager::getInstance().schedule(info.nationalWarShowInfo);
    data().loginShowInfoPending = false;
    trigger<UnionApplicationsChanged>();

    EventUtil::setShowFirstTopup(!info.hasPay);
    PurchasePlatform::getInstance().setGameLoadComplete();
}

void onEventList(const GetEventListRespons& reply) {
    data().eventTimeList.clear();
    for (const MemEventItem& event : reply.eventList) data().eventTimeList.push_back({event.starttime, event.endtime});
}

void onWheelSpun(const PlayTurnTableResponse&) {
    data().turnPlayFree = false;
    trigger<LotteryPlayed>();
}

void onOnlineReward(const GetOnlineRewardResponse& reply) {
    data().onlineStep = reply.step;
    data().nextOnlineRewardTime = reply.nextOnlineRewardTime;
    syncResource();
}

void onOnlineTime(const GetOnlineTimeResponse& reply) {
    data().nextOnlineRewardTime = reply.nextOnlineRewardTime;
}

void onSignedIn(const SignTodayResponse&) {
    data().isSignToday = true;
}

void onExchanged(const DoExchangeResponse& reply) {
    toastSuccess("exchange_ui_txt_reward_success", reply.rewardName, reply.rewardCount);
}

void onLetterExchanged(const ExchangeLetterRespons& reply) {
    CountlyPlatform::sendEventOneYearExchangeLetter(reply.target);
}

void onPacketOpened(const ReceivePacketRespons& reply) {
    constexpr int kGoldPacket = 0;
    if (reply.packetType == kGoldPacket) data().user.money = saturatedSum(data().user.money, reply.count);
}

void onFlowerSent(const SendFlowerResponse& reply) {
    const MemGood flower{.gid = reply.gid};
    trigger<GoodsUsed>(&flower);
}

void onTaskIconSet(const SetTaskIconResponse& reply) {
    data().taskIcon = reply.taskIcon;
}

void onOldLegendBought(const BuyOldLegendHeroRespons& reply) {
    data().user.money = reply.money;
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
