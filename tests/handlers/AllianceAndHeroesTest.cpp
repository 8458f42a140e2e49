/*
 * Feeds replies for the alliance, heroes, hotel, mail and tasks to the handlers as JSON text, then
 * looks at what they changed. A test first sets the stores through the writable accessors and
 * names the events to record, since a listener hears only what comes after it. Then receive
 * delivers a reply by its action name, and the test compares the stores, events, toasts and
 * follow-up requests. Several replies in one test build on the same stores, so their order
 * matters.
 */
#include <vector>

#include "app/events/Alliance.h"
#include "app/events/Chat.h"
#include "app/events/Heroes.h"
#include "app/events/Queues.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

using AllianceAndHeroesTest = HandlerTest;

TEST_F(AllianceAndHeroesTest, AChiefIsAppointedAndResigned) {
    std::vector<int64_t> chiefs;
    // The event carries a null hero when the chief resigns, which is written down here as 0.
    listener.listen<CityChiefAppointed>([&](const MemHero* hero) { chiefs.push_back(hero ? hero->hid : 0); });
    receive("Office/setCityChief", R"({"hero": {"hid": 31, "name": "Oda"}})");
    EXPECT_EQ(writableCity().city.chiefhid, 31);
    // A reply without a hero is what means resignation; the action is the same for both.
    receive("Office/setCityChief");
    EXPECT_EQ(writableCity().city.chiefhid, 0);
    EXPECT_THAT(chiefs, ElementsAre(31, 0));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_hero_assign_chief_success"),
                                      tr("toast_message_hero_resign_chief_success")));
    EXPECT_THAT(requests, ElementsAre(kSyncResources, kSyncResources));
}

TEST_F(AllianceAndHeroesTest, HeroesAreCountedAsTheyComeAndGo) {
    // Heroes in state 5 count as captives and not as the city's own: hids 1 and 3 make 2, and hids
    // 2, 4 and 5 make 3.
    receive("Office/getHeroListWithLargessTime",
            R"({"heroList": [{"hid": 1, "state": 5}, {"hid": 2}, {"hid": 3, "state": 5}, {"hid": 4}, {"hid": 5}]})");
    EXPECT_EQ(writableCity().city.currentCityHeroCount, 3);
    EXPECT_EQ(writableCity().city.currentCityCaptiveHeroCount, 2);

    writablePlayer().totalHeroCount = 3;
    // Hero 4 is listed twice on purpose: dismissing it takes out one entry, the first, and leaves
    // 2 and 4.
    writablePlayer().pointHeroIdList = {4, 2, 4};
    receive("Office/dismissHero", R"({"hero": {"hid": 4, "name": "Ivo"}})");
    EXPECT_THAT(writablePlayer().pointHeroIdList, ElementsAre(2, 4));
    // Hero 1 was a captive, so summoning moves it across: captives go from 2 to 1, and the city's
    // heroes from 2, after the dismissal, back to 3.
    receive("Office/sureSummonHero", R"({"hero": {"hid": 1}})");
    EXPECT_EQ(writableCity().city.currentCityHeroCount, 3);
    EXPECT_EQ(writableCity().city.currentCityCaptiveHeroCount, 1);
    EXPECT_EQ(writablePlayer().totalHeroCount, 3);
}

TEST_F(AllianceAndHeroesTest, AStarHeroIsOfferedOnlyAtAHighEnoughHotel) {
    const struct {
        int hotelLevel, star, appears;
        // Below hotel level 5 neither the hero nor the time is set, even for 5 stars. At level 5
        // the time is set for any of these heroes, but 3 stars are too few for one to appear and 4
        // are enough.
        bool timed;
    } cases[] = {{4, 5, 0, false}, {5, 3, 0, true}, {5, 4, 1, true}};
    for (const auto& hotel : cases) {
        writableCity().buildings.put({.bid = BuildingKind::Hotel, .cid = kCityId, .id = 10, .level = hotel.hotelLevel});
        receive("Hotel/getStarHero", fmt::format(R"({{"hero": {{"star": {}}}, "freshTime": 60}})", hotel.star));
        const MemBuildingState& state = writableCity().buildingStateInfo;
        EXPECT_EQ(state.starHeroAppears, hotel.appears) << hotel.hotelLevel << " " << hotel.star;
        EXPECT_EQ(state.starHeroNextTime, hotel.timed ? serverSeconds() + 60 : 0) << hotel.hotelLevel;
    }
}

TEST_F(AllianceAndHeroesTest, LoadingTheAllianceSetsItsBadgesAndKeepsTheLatestGiftTime) {
    record<UnionApplicationsChanged, UnionInfoLoaded>();
    // Later than the 4000 that the reply brings, so the stored time must stay; a plain assignment
    // would lower it.
    writableAlliance().maxGiftTime = 5000;
    receive("Union/loadUnionInfo", R"({"union": {"id": 3, "name": "Wolves", "applyCount": 2}, "unionPos": 1,
                                       "helpQueueCount": 4, "giftCount": 1, "minGiftTime": 4000})");
    EXPECT_EQ(writablePlayer().user.unionId, 3);
    EXPECT_EQ(writableAlliance().applyMemberCount, 2);
    EXPECT_EQ(writableAlliance().helpQueueCount, 4);
    EXPECT_EQ(writableAlliance().maxGiftTime, 5000);
    EXPECT_THAT(events, (Are<UnionApplicationsChanged, UnionInfoLoaded>()));

    // The two entries of uid 7 are left out, and 8, 9 and 10 make 3. Counting different uids would
    // give 4, and counting entries 5.
    receive("Union/getUnionHelpList", R"({"helpList": [{"uid": 7}, {"uid": 8}, {"uid": 9}, {"uid": 7}, {"uid": 10}]})");
    EXPECT_EQ(writableAlliance().helpQueueCount, 3);
}

TEST_F(AllianceAndHeroesTest, LeavingForgetsTheAllianceEvenWithoutItsRecord) {
    writablePlayer().user.unionId = 3;
    writablePlayer().user.unionPos = UnionPosition::ViceLeader;
    writableChat().unionChat.messages.push_back({.chatMessage = "bye"});
    writableAlliance().applyMemberCount = 3;
    writableAlliance().applyRelationCount = 2;
    writableAlliance().helpQueueCount = 4;
    writableAlliance().giftCount = 1;
    record<UnionApplicationsChanged>();
    receive("Union/leaveUnion");
    EXPECT_EQ(writablePlayer().user.unionId, 0);
    EXPECT_EQ(writablePlayer().user.unionPos, UnionPosition::Member);
    EXPECT_TRUE(writableChat().unionChat.messages.empty());
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_leave_union_success")));
    // The alliance's badges go with it.
    EXPECT_THAT(events, Are<UnionApplicationsChanged>());
    // One sum stands for four checks, which works because a count is not expected to be negative.
    EXPECT_EQ(writableAlliance().applyMemberCount + writableAlliance().applyRelationCount +
                  writableAlliance().helpQueueCount + writableAlliance().giftCount,
              0);
}

TEST_F(AllianceAndHeroesTest, AskingForHelpMarksTheQueueOfItsKind) {
    constexpr int kBuildHelp = 1;
    constexpr int kResearchHelp = 3;
    // Both queues have the id 6, so only the help type can tell them apart; a mix-up would put 80
    // over 70.
    writableQueues().buildingQueues.put({.id = 6});
    writableQueues().technicQueues.put({.id = 6});
    const auto ask = [](int type, int helpId) {
        receive("Union/askUnionHelp", fmt::format(R"({{"helpType": {}, "queueId": 6, "helpId": {}}})", type, helpId));
    };
    ask(kBuildHelp, 70);
    ask(kResearchHelp, 80);
    EXPECT_EQ(writableQueues().getBuildingQueue(6)->helpId, 70);
    EXPECT_EQ(writableQueues().getTechnicQueue(6)->helpId, 80);
}

TEST_F(AllianceAndHeroesTest, TheFlagTheGiftsAndACallForHelpAreAnnouncedWithTheirValues) {
    std::vector<std::string> heard;
    listener.listen<UnionFlagChanged>([&](int id, int flag) { heard.push_back(fmt::format("flag {} {}", id, flag)); });
    // The event passes on the time from the reply, 4000, while the store keeps its later 5000, so
    // listeners and store may differ.
    listener.listen<UnionInfoLoaded>(
        [&](int gifts, std::int64_t time) { heard.push_back(fmt::format("gifts {} {}", gifts, time)); });
    listener.listen<UnionHelpAsked>([&](UnionHelpType type, int queue, int help) {
        heard.push_back(fmt::format("help {} {} {}", static_cast<int>(type), queue, help));
    });
    writableAlliance().maxGiftTime = 5000;
    receive("Union/modifyFlag", R"({"userMoney": 640, "unionId": 3, "unionFlag": 120503})");
    receive("Union/loadUnionInfo", R"({"union": {"id": 3}, "giftCount": 2, "minGiftTime": 4000})");
    receive("Union/askUnionHelp", R"({"helpType": 2, "queueId": 6, "helpId": 70})");
    EXPECT_THAT(heard, ElementsAre("flag 3 120503", "gifts 2 4000", "help 2 6 70"));
    EXPECT_EQ(writablePlayer().user.money, 640);
    EXPECT_EQ(writableAlliance().maxGiftTime, 5000) << "the latest gift time is kept";
    EXPECT_THAT(toasts(), ElementsAre(tr("union_info_change_union_flag_success")));
}

// Both replies aim at relation 2 and differ only in relation: 1 gives the toast of success, 2 the
// one that says to wait.
TEST_F(AllianceAndHeroesTest, AReplyToACloserTieWaitsForTheOtherAlliance) {
    receive("Union/addUnionRelation", R"({"relation": 1, "toRelation": 2})");
    receive("Union/addUnionRelation", R"({"relation": 2, "toRelation": 2})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_union_change_relationship_success"),
                                      tr("toast_message_union_change_relationship_wait")));
}

TEST_F(AllianceAndHeroesTest, UnreadCountsAreAnnouncedOnlyWhenTheyChange) {
    record<UnreadMailsChanged, UnreadReportsChanged>();
    // Both counts already stand at 0, so this reply announces nothing. The next one changes only
    // the reports, so only their event follows.
    receive("Mail/getUnreadCount", R"({"unReadMailCount": 0, "unReadReportCount": 0})");
    receive("Mail/getUnreadCount", R"({"unReadMailCount": 0, "unReadReportCount": 4})");
    EXPECT_THAT(events, Are<UnreadReportsChanged>());
    EXPECT_EQ(writableChat().unreadReportCount, 4);

    // The reply to a deletion brings no counts, so the handler asks for them afresh.
    receive("Mail/deleteInboxMail");
    EXPECT_THAT(requests, ElementsAre("Mail/getUnreadCount"));
}

TEST_F(AllianceAndHeroesTest, ATaskRewardPaysOnlyPremiumGoldAndKeepsAListItDidNotSend) {
    writablePlayer().taskCompleteCount = 3;
    // Both rewards have type 19, and sort decides: sort 1 pays its 50, sort 2 adds nothing to the
    // money here. No task list comes with them, so the count of 3 stays.
    receive("Task/getReward", R"({"rewardList": [{"type": 19, "sort": 1, "count": 50}, {"type": 19, "sort": 2,
                                  "count": 70}]})");
    EXPECT_EQ(writablePlayer().user.money, kMoney + 50);
    EXPECT_EQ(writablePlayer().taskCompleteCount, 3);
    EXPECT_TRUE(writablePlayer().recommendTaskDirty);
    EXPECT_THAT(requests, ElementsAre(kSyncResources));
}

}  // namespace
