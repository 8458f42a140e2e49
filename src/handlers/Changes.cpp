/*
 * Holds the changes to shared state that several handlers need, together with the events that tell
 * the screens about them. Most setters write a store and trigger their event only when a value
 * differs, so repeated replies cause no needless redraws. Where a setter covers several fields,
 * all of them are written before its single event. Chat counts and the national war are compared
 * before and after a callback instead. announceRefreshedState skips such comparisons and relies on
 * the stores being filled already.
 */
#include "handlers/Changes.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "app/ChatUtil.h"
#include "app/audio/AudioManager.h"
#include "app/events/Alliance.h"
#include "app/events/Chat.h"
#include "app/events/Events.h"
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/EventUtil.h"
#include "data/GroupChatManager.h"
#include "data/NationalWarDataManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "handlers/HandlerSupport.h"
#include "platform/CountlyPlatform.h"
#include "platform/PurchasePlatform.h"
#include "ui/GoodsUtil.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"

using namespace LogicTriggerEvent;

namespace {

/// What the chat window's badges count: the three public channels, the talks and the rooms.
std::array<int, 5> chatUnread() {
    // The five counts stay separate rather than summed, so one falling while another rises by the
    // same amount still counts as a change.
    const ChatStore& chat = chatStore();
    return {chat.globalChat.unreadCount, chat.unionChat.unreadCount, chat.crossServerChat.unreadCount,
            chat.getUnreadPrivateMessageCount(), GroupChatManager::getInstance().getTotalUnread()};
}

}  // namespace

namespace handlers {

void startMarch(const MemReportTroop& troop) {
    playEffect("music/troop_start.ogg");
    queues().refreshTroopQueue(troop, true);
    requestCitySoldiers();
    syncResource();
}

void retimeAttackAlert(const MemReportTroop& troop) {
    for (MemTroopSimpleInfo& alert : writablePlayer().attackTroopList) {
        // The loop goes on after a match, so each alert of this troop gets the new end time,
        // limited to what an int can hold.
        if (alert.troopId == troop.id) alert.endtime = saturatedInt(static_cast<double>(troop.endtime));
    }
    sortAttackAlerts();
}

void sortAttackAlerts() {
    // A stable sort keeps alerts that compare equal in their present order, so they do not swap
    // places on a refresh.
    std::stable_sort(writablePlayer().attackTroopList.begin(), writablePlayer().attackTroopList.end(), comp);
}

void refreshUser(const MemUser& user) {
    // Replies can carry another player's record, which must not replace the player's own.
    // takeUserRecord makes no such check, so its callers must know whose record they hold.
    if (user.uid == playerStore().user.uid) takeUserRecord(user);
}

void takeUserRecord(const MemUser& user) {
    // Both old values are copied before the whole record is overwritten, as nothing would be left
    // to compare afterwards.
    const int money = playerStore().user.money;
    const UnionPosition position = playerStore().user.unionPos;
    writablePlayer().user = user;
    if (user.money != money) trigger<MoneyChanged>();
    if (user.unionPos != position) trigger<UnionPositionChanged>();
}

void setMoney(int money) {
    if (changeTo(writablePlayer().user.money, money)) trigger<MoneyChanged>();
}

void setVip(int level, int endTime) {
    const bool levelMoved = changeTo(writablePlayer().vipLevel, level);
    // The call stands left of the operator so that it always runs; on the right, a changed level
    // would skip storing the end time.
    if (changeTo(writablePlayer().vipEndTime, endTime) || levelMoved) trigger<VipChanged>();
}

void setAtWar(bool atWar) {
    if (std::exchange(writablePlayer().isWar, atWar) != atWar) trigger<WarStateChanged>();
}

void setSignIns(bool signedToday, const NewComerSignInfo& newcomer) {
    const bool todayMoved = std::exchange(writablePlayer().isSignToday, signedToday) != signedToday;
    if (std::exchange(writablePlayer().newComerSignInfo, newcomer) != newcomer || todayMoved) {
        trigger<SignInsChanged>();
    }
}

void setHeroSale(int heroId, int endTime, bool bought) {
    const bool idMoved = changeTo(writablePlayer().heroSaleId, heroId);
    const bool endMoved = changeTo(writablePlayer().heroSaleEndTime, endTime);
    if (std::exchange(writablePlayer().heroSaleBought, bought) != bought || idMoved || endMoved) {
        trigger<HeroSalesChanged>();
    }
}

void setOldHeroSale(int shown, int endTime) {
    const bool shownMoved = changeTo(writablePlayer().hasOldHeroSale, shown);
    if (changeTo(writablePlayer().oldHeroSaleEndTime, endTime) || shownMoved) trigger<HeroSalesChanged>();
}

void setAnniversary(bool shown, int type) {
    // A hidden anniversary leaves the stored type alone, so a type sent along with it neither
    // overwrites the old one nor causes an event.
    const bool typeMoved = shown && changeTo(writablePlayer().oneYearEventType, type);
    if (std::exchange(writablePlayer().oneYearEventIsShow, shown) != shown || typeMoved) trigger<EventTimesChanged>();
}

void setEventTimes(int bossStart, int bossEnd, int artifactStart, int artifactEnd) {
    PlayerStore& player = writablePlayer();
    bool moved = changeTo(player.bossEventStartTime, bossStart);
    // Each change is made before the earlier result is considered, so all four times are stored
    // even when the first has already moved.
    moved = changeTo(player.bossEventEndTime, bossEnd) || moved;
    moved = changeTo(player.artifactEventStartTime, artifactStart) || moved;
    moved = changeTo(player.artifactEventEndTime, artifactEnd) || moved;
    if (moved) trigger<EventTimesChanged>();
}

void setEventTimeList(std::vector<MemMainEventStartEndInfo> events) {
    const auto same = [](const MemMainEventStartEndInfo& a, const MemMainEventStartEndInfo& b) {
        return a.starttime == b.starttime && a.endtime == b.endtime;
    };
    // Lists match when they have the same length and the same start and end times in the same
    // order; the stored list then stays as it is.
    if (std::ranges::equal(writablePlayer().eventTimeList, events, same)) return;
    writablePlayer().eventTimeList = std::move(events);
    trigger<EventTimesChanged>();
}

void setMonthCard(bool bought, bool rewardTaken, bool onSale) {
    PlayerStore& player = writablePlayer();
    bool moved = std::exchange(player.isBuyMonthCard, bought) != bought;
    moved = std::exchange(player.isGetMonthReward, rewardTaken) != rewardTaken || moved;
    moved = std::exchange(player.monthCardOnSale, onSale) != onSale || moved;
    if (moved) trigger<MonthCardChanged>();
}

void setLottery(bool free, int type) {
    const bool typeMoved = changeTo(writablePlayer().turnTableType, type);
    if (std::exchange(writablePlayer().turnPlayFree, free) != free || typeMoved) trigger<LotteryChanged>();
}

void setHasUnionOnce(bool once) {
    if (std::exchange(writablePlayer().hasUnionOnce, once) != once) trigger<HasUnionOnceChanged>();
}

void setUnionPosition(UnionPosition position) {
    if (std::exchange(writablePlayer().user.unionPos, position) != position) trigger<UnionPositionChanged>();
}

void setShowFirstTopup(bool show) {
    // This flag is kept by EventUtil and not in the player's store, so it is compared through its
    // getter before being set.
    if (EventUtil::showFirstTopup() == show) return;
    EventUtil::setShowFirstTopup(show);
    trigger<FirstTopupChanged>();
}

void changeNationalWar(const std::function<void(NationalWarDataManager&)>& change) {
    const NationalWarDataManager& war = worldStore().nationalWar();
    // The tuple copies the values while war refers to the live data, so calling this again after
    // the change reads the new state against the old.
    const auto told = [&] { return std::tuple(war.startTime, war.endTime, war.nextStartTime, war.showInfo); };
    const auto before = told();
    change(writableWorld().nationalWar());
    if (told() != before) trigger<NationalWarChanged>();
}

// Triggers its events without comparing anything, for use once the stores have been filled as a
// whole. Several events carry values read from the stores here, so calling it earlier would
// announce old figures.
void announceRefreshedState() {
    trigger<MoneyChanged>();
    trigger<VipChanged>();
    trigger<RankChanged>(playerStore().user.rank);
    trigger<TaskCountsChanged>();
    trigger<WarStateChanged>();
    trigger<EnemyTroopsChanged>(playerStore().attackTroopCount());
    trigger<UnionHelpCountChanged>();
    trigger<UnionApplicationsChanged>();
    trigger<ChatUnreadChanged>();
    trigger<UnreadMailsChanged>(chatStore().unreadMailCount);
    trigger<UnreadReportsChanged>(chatStore().unreadReportCount);
    trigger<UnreadCrossReportsChanged>(chatStore().unreadCrossBattleCount);
    // What the city's column of entries shows.
    trigger<SignInsChanged>();
    trigger<TargetStepChanged>();
    trigger<HeroSalesChanged>();
    trigger<EventTimesChanged>();
    trigger<MonthCardChanged>();
    trigger<LotteryChanged>();
    trigger<HasUnionOnceChanged>();
    trigger<UnionPositionChanged>();
    trigger<FirstTopupChanged>();
    trigger<NationalWarChanged>();
}

void confirmPurchase(const MemUser& user, int cents) {
    constexpr int kFirstTopupPrice = 2999;
    PurchasePlatform::getInstance().endPurchase();
    trigger<PaymentConfirmed>();
    // The user record is refreshed before the goods are shown, and only if it is the player's own.
    refreshUser(user);
    // Taking the goods also empties the stored list, so a later confirmation cannot show them
    // again and falls back to the plain success text.
    auto goods = std::exchange(writablePlayer().purchaseGoods, {});
    goods.empty() ? toastSuccess("purchase_ui_success") : GoodsUtil::toastGoods(goods);
    // The threshold itself counts: 2999 cents hide the first top-up offer, while 2998 leave it as
    // it is.
    if (cents >= kFirstTopupPrice) setShowFirstTopup(false);
}

void reportPurchase(const std::string& productId, int cents) {
    // Prices end in 99 cents, and are reported in whole dollars.
    CountlyPlatform::recordEvent("UMENG_PAY", cents);
    // Adding the missing cent first gives whole dollars: 2999 becomes 3000 and is reported as 30.
    // The saturated sum keeps the largest int from overflowing.
    CountlyPlatform::sendEventIAP(productId, static_cast<float>(saturatedSum(cents, 1) / kCentsPerDollar));
}

void addCityHeroes(int count) {
    // The city's count and the player's total move together. A negative count removes heroes, and
    // neither figure drops below zero: 2 with a count of -5 ends at 0.
    for (int* heroes : {&writableCity().city.currentCityHeroCount, &writablePlayer().totalHeroCount}) {
        *heroes = std::max(saturatedSum(*heroes, count), 0);
    }
}

void setUnionHelpCount(int count) {
    if (changeTo(writableAlliance().helpQueueCount, count)) trigger<UnionHelpCountChanged>();
}

void forgetUnion() {
    // The id is cleared before the setters below trigger their events, so listeners already find
    // the player without an alliance.
    writablePlayer().user.unionId = 0;
    setUnionPosition(UnionPosition::Member);
    writableAlliance().unionInfo.id = 0;
    writableAlliance().unionInfo.name.clear();
    writableAlliance().unionInfo.tag.clear();
    // Clearing the messages may also clear unread ones, so it goes through changeChat, which
    // updates the badge only if a count moved.
    changeChat([] { writableChat().clearUnionChatItems(); });
    // What waited for the alliance's decision is no longer the player's to see.
    writableAlliance().applyMemberCount = 0;
    writableAlliance().applyRelationCount = 0;
    setUnionHelpCount(0);
    writableAlliance().giftCount = 0;
    trigger<UnionApplicationsChanged>();
}

void changeChat(const std::function<void()>& change) {
    // Taken by value before the callback runs; any change to the unread counts belongs inside the
    // callback, or no event follows from here.
    const std::array<int, 5> before = chatUnread();
    change();
    if (chatUnread() != before) trigger<ChatUnreadChanged>();
}

void receiveChat(MemChatMessageItem message, ChatChannelType channel) {
    message.channel = channel;
    // The arrival time by the server's clock replaces whatever time the message came with.
    message.chatTime = static_cast<int>(serverSeconds());
    // Storing comes before the arrival events below, so a listener finds the message in the store
    // and the unread event goes out first.
    changeChat([&] {
        // A channel without a public list gives null here and is passed over; private messages are
        // stored by the separate step below.
        if (ChatChannel* publicChannel = writableChat().getChatChannel(channel)) {
            publicChannel->messages.push_back(message);
            ++publicChannel->unreadCount;
        }
        if (channel == ChatChannelType::Private) writableChat().addPrivateChatItem(message);
    });
    switch (channel) {
        case ChatChannelType::World: return trigger<WorldChatArrived>(message);
        case ChatChannelType::Union: return trigger<UnionChatArrived>(message);
        case ChatChannelType::CrossServer: return trigger<CrossServerChatArrived>(message);
        // A private message is also handed to ChatUtil before its event goes out, which the public
        // channels do not need here.
        case ChatChannelType::Private: ChatUtil::addMessage(message); return trigger<PrivateChatArrived>(message);
        default: return;
    }
}

}  // namespace handlers
