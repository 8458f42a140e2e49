/*
 * Checks replies about events, shop news, marches, wars and equipment against the player,
 * alliance, world, queue and chat stores. Many of these replies are partial, so much of the work
 * lies in telling a missing or zero field, which must leave the store alone, from a real value.
 * Tests set the old values first, receive one or more replies, and then compare the stores, the
 * events and the requests that were sent.
 */
#include <vector>

#include "app/events/Alliance.h"
#include "app/events/Chat.h"
#include "app/events/Events.h"
#include "app/events/Heroes.h"
#include "app/events/Shop.h"
#include "app/events/Troops.h"
#include "app/settings/Settings.h"
#include "data/EventUtil.h"
#include "data/NationalWarDataManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

using EventAndWarHandlersTest = HandlerTest;

// A hidden anniversary event does not overwrite its type, so 4 stays although the reply says 9.
// Without bossEventTime the end time stays 0 and no bosses are asked for; the second reply brings
// the times and causes that request. A player who has paid is no longer offered the first top-up.
TEST_F(EventAndWarHandlersTest, TheLoginsBadgesAreTakenAndTheBossesFetchedOnlyWhileTheirEventRuns) {
    record<UnionApplicationsChanged>();
    writablePlayer().loginShowInfoPending = true;
    writablePlayer().oneYearEventType = 4;
    receive("Event/getLoginShowInfo", R"({"helpQueueCount": 2, "oneYearEventIsShow": false, "oneYearEventType": 9,
                                          "hasPay": true})");
    EXPECT_FALSE(writablePlayer().loginShowInfoPending);
    EXPECT_EQ(writableAlliance().helpQueueCount, 2);
    EXPECT_EQ(writablePlayer().oneYearEventType, 4);
    EXPECT_EQ(writablePlayer().bossEventEndTime, 0);
    EXPECT_FALSE(EventUtil::showFirstTopup());
    EXPECT_THAT(events, Are<UnionApplicationsChanged>());
    EXPECT_THAT(requests, IsEmpty());

    receive("Event/getLoginShowInfo", R"({"bossEventTime": {"starttime": 10, "endtime": 20}})");
    EXPECT_EQ(writablePlayer().bossEventStartTime, 10);
    EXPECT_THAT(requests, ElementsAre("Boss/getBossList"));
}

// The discounted ids are compared with the comma-separated ids already seen. With 5 and 9 on offer
// and only 9 seen, 5 is still new; with both seen there is no news, and without any offer there is
// none either.
TEST_F(EventAndWarHandlersTest, ADiscountIsNewsUntilEachOfItsGoodsWasSeen) {
    const struct {
        const char* discounted;
        const char* seen;
        bool isNews;
    } cases[] = {{"[5, 9]", "5,9", false}, {"[5, 9]", "9", true}, {"[5, 9]", "", true}, {"[]", "", false}};
    for (const auto& discount : cases) {
        // Cleared for each row, so that a true left by one row cannot pass for the result of the
        // next.
        writablePlayer().hasNewShopDiscount = false;
        Settings::kDiscountGoodsIds.set(discount.seen);
        receive("Event/getLoginShowInfo", fmt::format(R"({{"discountGidList": {}}})", discount.discounted));
        EXPECT_EQ(writablePlayer().hasNewShopDiscount, discount.isNews) << discount.discounted << " " << discount.seen;
    }
}

// The wheel uses up the free turn, the flower is announced as used goods by its gid, and the
// online reward stores its step and next time without an event among those heard. The three
// replies together ask for the resources once.
TEST_F(EventAndWarHandlersTest, TheWheelAFlowerAndTheOnlineRewardAreStoredAndAnnounced) {
    std::vector<std::string> heard;
    listener.listen<LotteryPlayed>([&] { heard.emplace_back("wheel"); });
    listener.listen<GoodsUsed>([&](const MemGood* goods) { heard.push_back(fmt::format("used {}", goods->gid)); });
    writablePlayer().turnPlayFree = true;
    receive("Event/playTurntable");
    receive("Event/sendFlower", R"({"gid": 401})");
    receive("Event/getOnlineReward", R"({"step": 3, "nextOnlineRewardTime": 9000})");
    EXPECT_THAT(heard, ElementsAre("wheel", "used 401"));
    EXPECT_FALSE(writablePlayer().turnPlayFree);
    EXPECT_EQ(writablePlayer().onlineStep, 3);
    EXPECT_EQ(writablePlayer().nextOnlineRewardTime, 9000);
    EXPECT_THAT(requests, ElementsAre(kSyncResources));

    receive("Event/doExchange", R"({"rewardName": "Amber", "rewardCount": 12000})");
    // The only toast of the test, so the three replies before it showed none. The count goes into
    // the text as plain digits.
    EXPECT_THAT(toasts(), ElementsAre(tr("exchange_ui_txt_reward_success", "Amber", "12000")));
}

// Type 0 is gold and adds its count of 30 to the money; type 1 leaves the money as it was.
TEST_F(EventAndWarHandlersTest, OnlyAGoldPacketPays) {
    receive("Event/receivePacket", R"({"packetType": 1, "count": 30})");
    EXPECT_EQ(writablePlayer().user.money, kMoney);
    receive("Event/receivePacket", R"({"packetType": 0, "count": 30})");
    EXPECT_EQ(writablePlayer().user.money, kMoney + 30);
}

// An attack costs 10 stamina with a floor of zero: 25 becomes 15, while 5 and 0 both end at 0.
// Each attack also sets the recovery time to 360 seconds from the server's present time and queues
// the troop.
TEST_F(EventAndWarHandlersTest, AttackingAMonsterCostsStaminaButNeverBelowNothing) {
    for (const int stamina : {0, 5, 25}) {
        forget();
        writablePlayer().userPh = stamina;
        receive("Ground/startAttackMonster", R"({"troop": {"id": 12}})");
        EXPECT_EQ(writablePlayer().userPh, std::max(stamina - 10, 0)) << stamina;
        EXPECT_EQ(writablePlayer().userPhRecoverTime, serverSeconds() + 360);
        EXPECT_TRUE(writableQueues().troopQueues.contains(12));
        EXPECT_THAT(requests, ElementsAre("City/getCitySoldierInfo", kSyncResources));
    }
}

// Curing asks for the soldiers as well, which calling back the escaped does not; that reply brings
// a queue, stored under its qid.
TEST_F(EventAndWarHandlersTest, TheSchoolsRepliesAskForWhatTheyChanged) {
    receive("Ground/cureWoundedSoldier");
    EXPECT_THAT(requests, ElementsAre(kSyncResources, kGetBuildingState, "City/getCitySoldierInfo"));
    forget();
    receive("Ground/callbackEscapeSoldier", R"({"escapeQueue": {"qid": 3, "stateEndTime": 9000}})");
    EXPECT_THAT(requests, ElementsAre(kSyncResources, kGetBuildingState));
    EXPECT_TRUE(writableQueues().escapeQueues.contains(3));
}

TEST_F(EventAndWarHandlersTest, TheWarsSummaryKeepsTimesItWasNotGiven) {
    // A reference into the store, so each check below sees what the latest reply has changed.
    MemNationalWarShowInfo& summary = writableWorld().nationalWar().showInfo;
    summary = {.starttime = 100, .endtime = 200, .battleOperation = 1, .battleId = 2, .nextStartTime = 300};
    receive("NationalWar/getNationalWarInfo", R"({"hasJoin": 1, "supportCid": 44,
                                                  "nationalWarInfo": {"starttime": 0, "endtime": 250, "battleId": 8}})");
    // The order is start, end, state, operation, battle id, supported city, joined, next start.
    // The start of 0 counts as not given and keeps 100, while the end moves from 200 to 250. The
    // operation and the next start are absent and stay.
    EXPECT_THAT(summary, FieldsAre(100, 250, NationalWarState{}, 1, 8, 44, 1, 300));

    receive("NationalWar/setSupportCity", R"({"supportCid": 45, "nationalWarInfo": {"starttime": 900, "state": 2}})");
    // Of this reply only the city and the state are taken; the start of 900 is ignored.
    EXPECT_THAT(summary, FieldsAre(100, 250, NationalWarState{2}, 1, 8, 45, 1, 300));

    receive("NationalWar/getConveneInfo", R"({"conveneCampInfo": {"starttime": 0, "endtime": 260, "state": 3}})");
    // The camp's times follow the same rule one by one: here 0 keeps the start and 260 replaces
    // the end, and in the next reply 150 replaces the start while 0 keeps the end.
    EXPECT_THAT(summary, FieldsAre(100, 260, NationalWarState{3}, 1, 8, 45, 1, 300));
    receive("NationalWar/getConveneInfo", R"({"conveneCampInfo": {"starttime": 150, "endtime": 0, "state": 2}})");
    EXPECT_THAT(summary, FieldsAre(150, 260, NationalWarState{2}, 1, 8, 45, 1, 300));

    summary.hasJoin = 0;
    // The reply has no body; its arrival alone marks the player as joined.
    receive("NationalWar/joinTheWar");
    EXPECT_EQ(summary.hasJoin, 1);
}

// No unread reports means no event, even with 3 unread mails, and a share with uid 0 is dropped.
// Two unread reports and a share from uid 8 are each announced, and the share also counts as
// unread.
TEST_F(EventAndWarHandlersTest, CrossServerReportsAndSharesAreTakenOnlyWhenThereIsSomethingNew) {
    record<UnreadCrossReportsChanged, CrossServerChatArrived>();
    receive("CrossBattle/getUnreadCount", R"({"unReadReportCount": 0, "unReadMailCount": 3})");
    receive("CrossBattle/crossServerShareSth", R"({"uid": 0, "userName": "Nobody"})");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(writableChat().crossServerChat.messages.empty());

    receive("CrossBattle/getUnreadCount", R"({"unReadReportCount": 2})");
    receive("CrossBattle/crossServerShareSth", R"({"uid": 8, "userName": "Bea"})");
    EXPECT_THAT(events, (Are<UnreadCrossReportsChanged, CrossServerChatArrived>()));
    EXPECT_EQ(writableChat().crossServerChat.unreadCount, 1);
}

// A reply without a troop changes no march but is still announced and confirmed. The second moves
// troop 2 from 600 to 400, which puts it ahead of troop 1 at 500, so a new end time also has to
// change the order of the list.
TEST_F(EventAndWarHandlersTest, AStratagemRetimesTheMarchItStruck) {
    record<TrickApplied>();
    writablePlayer().attackTroopList = {{.troopId = 1, .endtime = 500}, {.troopId = 2, .endtime = 600}};
    receive("Trick/useTrick");
    receive("Trick/useTrick", R"({"troop": {"id": 2, "endtime": 400}})");
    EXPECT_EQ(writablePlayer().attackTroopList.front().troopId, 2);
    EXPECT_EQ(writablePlayer().attackTroopList.front().endtime, 400);
    EXPECT_THAT(events, (Are<TrickApplied, TrickApplied>()));
    EXPECT_THAT(toasts(), Each(tr("toast_message_use_trick_success")));
}

TEST_F(EventAndWarHandlersTest, BreakingEquipmentDownNamesWhatCameBack) {
    int brokenDown = 0;
    listener.listen<EquipmentBrokenDown>([&](int armorId) { brokenDown = armorId; });
    receive("Armor/brokenDown", R"({"aid": 6, "backStuff": {"name": "Iron"}})");
    EXPECT_EQ(brokenDown, 6);
    // The reply gives only the name of the material, and the text counts it as one.
    EXPECT_THAT(toasts(), ElementsAre(tr("task_txt_you_got") + "Iron X1"));
}

}  // namespace
