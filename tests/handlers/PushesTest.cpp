/*
 * Feeds server pushes, each a numeric code with a JSON body, through receivePush and checks what
 * they leave behind. A test sets up the stores through the writable accessors, sends its pushes,
 * then compares the stores, the events, the toasts and the requests sent in answer. Events are
 * caught in two ways: record lists their types in order, while listener.listen keeps the values
 * they carry. Tests that loop over a table call forget between rows, which drops the recorded
 * events, toasts and requests but leaves the stores and subscriptions as they are, so rows can
 * build on each other.
 */
#include <vector>

#include "app/events/Alliance.h"
#include "app/events/App.h"
#include "app/events/Battle.h"
#include "app/events/City.h"
#include "app/events/Events.h"
#include "app/events/Heroes.h"
#include "app/events/Player.h"
#include "app/events/Queues.h"
#include "app/events/Shop.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/NationalWarDataManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/types/Common.h"
#include "ui/dialog/types/NationalWar.h"
#include "util/LocalizationManager.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

// These are the codes handed to receivePush. Codes that occur just in a table of cases are written
// there as plain numbers.
constexpr int kEnemyComing = 2006;
constexpr int kEnemyTurnedBack = 20061;
constexpr int kWar = 2022;
constexpr int kTaskCount = 2001;
constexpr int kReport = 2003;
constexpr int kCityLost = 2009;
constexpr int kRank = 2042;
constexpr int kHeroCounts = 2043;
constexpr int kDefenders = 2044;
constexpr int kMaxBuildingQueue = 2045;
constexpr int kUnionHelp = 2059;
constexpr int kHelpWanted = 2060;
constexpr int kHelpNoLongerWanted = 2061;
constexpr int kUnionEntered = 2054;
constexpr int kHeroLevel = 2007;
constexpr int kHeroExperience = 2048;
constexpr int kWarAnnounced = 2073;
constexpr int kWarStage = 2074;

using PushesTest = HandlerTest;

// Keeps the order of attackTroopList, so a match with ElementsAre checks the sorting as well as
// which troops are alerted.
std::vector<int> alertedTroops() {
    std::vector<int> ids;
    for (const MemTroopSimpleInfo& alert : writablePlayer().attackTroopList) ids.push_back(alert.troopId);
    return ids;
}

// Each listener writes its event and the event's values as one line of text, so a row can state
// both what is announced and in which order.
TEST_F(PushesTest, BattlesTheMapAndStratagemsAreAnnouncedWithTheirValues) {
    std::vector<std::string> heard;
    listener.listen<BattleStarted>([&](int city, const MemBattleStartInfo& battle) {
        heard.push_back(fmt::format("started {} {}", city, battle.battleId));
    });
    listener.listen<BattleRoundBegan>(
        [&](int battle, const auto&) { heard.push_back(fmt::format("round {}", battle)); });
    listener.listen<BattleEnded>([&](int report, int battle, const MemBattleResult& result) {
        heard.push_back(fmt::format("ended {} {} {}", report, battle, result.attackName));
    });
    listener.listen<BattleObserversChanged>([&](int count) { heard.push_back(fmt::format("observers {}", count)); });
    listener.listen<MonsterKilled>([&](int tile) { heard.push_back(fmt::format("monster {}", tile)); });
    listener.listen<MonstersRefreshed>([&] { heard.emplace_back("monsters"); });
    listener.listen<WorldTroopChanged>(
        [&](const MemTroopInWorld& troop) { heard.push_back(fmt::format("march {}", troop.id)); });
    listener.listen<BuildingLevelGranted>([&](const MemBuildingLevelUpInfo& gain) {
        heard.push_back(fmt::format("level {} {}", gain.level, gain.prestigeAdd));
    });
    listener.listen<EnemyTroopTricked>(
        [&](const MemReportTroop& troop) { heard.push_back(fmt::format("tricked {}", troop.id)); });
    listener.listen<TrickUsed>(
        [&](int trick, int city, int target) { heard.push_back(fmt::format("trick {} {} {}", trick, city, target)); });
    // A row that leaves out asksForTroops expects no request at all; the start and the end of a
    // battle are the two that ask for the troop queues again. The two rows for 2008 differ in the
    // troop: with troop 33 in the body, "tricked 33" comes before "trick 3 3003 9", and without
    // one the trick alone is announced.
    const struct {
        int code;
        const char* body;
        std::vector<std::string> heard;
        bool asksForTroops = false;
    } cases[] = {
        {2028, R"({"targetCid": 3003, "battle": {"battleId": 41}})", {"started 3003 41"}, true},
        {2029, R"({"battleId": 41, "round": 2})", {"round 41"}},
        {2030, R"({"reportId": 9, "battleId": 41, "result": {"attackName": "Mal"}})", {"ended 9 41 Mal"}, true},
        {2031, R"({"totalObserver": 5})", {"observers 5"}},
        {1011, R"({"wid": 250120})", {"monster 250120"}},
        {1012, "{}", {"monsters"}},
        {1013, R"({"troop": {"id": 31}})", {"march 31"}},
        {1015, R"({"troop": {"id": 32}})", {"march 32"}},
        {2056, R"({"level": 4, "prestigeAdd": 20, "bid": 6})", {"level 4 20"}},
        {2008,
         R"({"trick": {"id": 3, "usetype": 2}, "cityId": 3003, "targetUid": 9, "troop": {"id": 33}})",
         {"tricked 33", "trick 3 3003 9"}},
        {2008, R"({"trick": {"id": 4}, "cityId": 3003, "targetUid": 9})", {"trick 4 3003 9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The lines in heard belong to this test and are out of reach of forget, so they have to
        // be cleared separately or a row would also see those of the rows before it.
        heard.clear();
        forget();
        receivePush(c.code, c.body);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(requests,
                  c.asksForTroops ? std::vector<std::string>{"User/getAllTroopQueue"} : std::vector<std::string>{});
        EXPECT_THAT(toasts(), IsEmpty());
    }
}

// Covers a stratagem whose targetUid is the player: the alert of the troop it carries takes the
// new end time, and usetype decides whether a toast is shown.
TEST_F(PushesTest, AStratagemOnThePlayersCityRetimesItsAlertAndIsToldByItsKind) {
    // Troop 33 starts first, at 900 against 950. The push moves it to 1000, behind troop 34, so
    // the list has to be sorted again and not just updated in place.
    writablePlayer().attackTroopList = {{.troopId = 33, .endtime = 900}, {.troopId = 34, .endtime = 950}};
    // Doubled braces are how fmt writes a literal brace; the single pair is where the user id
    // goes.
    receivePush(2008, fmt::format(R"({{"trick": {{"id": 3, "usetype": 1, "name": "Haste"}}, "targetUid": {},
                                       "troop": {{"id": 33, "uid": 50, "endtime": 1000}}}})",
                                  kUserId));
    EXPECT_THAT(alertedTroops(), ElementsAre(34, 33)) << "sorted again by the new end";
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_trick_used", "Haste")));
    // Without this the toast of the first push would still be there and the check for none would
    // fail.
    forget();
    receivePush(2008,
                fmt::format(R"({{"trick": {{"id": 3, "usetype": 2, "name": "Haste"}}, "targetUid": {}}})", kUserId));
    EXPECT_THAT(toasts(), IsEmpty()) << "only kinds 1 and 3 are told to their target";
}

// The ids come as one comma-separated string. "1,3" has to remove troops 1 and 3 and spare 2, with
// one event and one toast for the whole push, not one per troop.
TEST_F(PushesTest, TroopsThatDieInTheFieldLeaveTheQueuesAndAreTold) {
    // The queues are filled through an ordinary reply, so the push meets entries made the way the
    // handlers make them.
    for (const int id : {1, 2, 3}) receive("City/callBackFieldTroop", fmt::format(R"({{"troop": {{"id": {}}}}})", id));
    // Recording starts after the setup, so events raised by the three replies can't be counted
    // with the push's own.
    record<WorldTroopsChanged>();
    receivePush(2041, R"({"troopIds": "1,3"})");
    EXPECT_FALSE(writableQueues().troopQueues.contains(1));
    EXPECT_TRUE(writableQueues().troopQueues.contains(2));
    EXPECT_FALSE(writableQueues().troopQueues.contains(3));
    EXPECT_THAT(events, Are<WorldTroopsChanged>());
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_field_troop_die")));
}

// States 0 and 1 each have a toast, while state 2 is stored and announced without one. The last
// row expects neither an event nor a toast.
TEST_F(PushesTest, ThePlayersStateANewDayAndTheShopAreStoredAndAnnouncedWithTheirValues) {
    std::vector<std::string> heard;
    listener.listen<UserStateChanged>(
        [&](UserState state) { heard.push_back(fmt::format("state {}", static_cast<int>(state))); });
    listener.listen<NewDayBegan>([&] { heard.emplace_back("new day"); });
    listener.listen<ShopItemsArrived>([&] { heard.emplace_back("shop icon"); });
    listener.listen<ShopDiscountChanged>([&](bool marked) { heard.push_back(fmt::format("discount {}", marked)); });
    const struct {
        int code;
        const char* body;
        std::vector<std::string> heard;
        std::vector<std::string> toasts;
    } cases[] = {
        {2040, R"({"state": 0})", {"state 0"}, {tr("toast_message_user_state_change_to_normal")}},
        {2040, R"({"state": 1})", {"state 1"}, {tr("toast_message_user_state_change_to_protect")}},
        {2040, R"({"state": 2})", {"state 2"}, {}},
        {2049, "{}", {"new day"}, {}},
        {1010, R"({"goldShopExpireTime": 5000, "goldShopIcon": 3})", {"shop icon"}, {}},
        {1009, R"({"shopDiscount": 0, "discountGidList": [4, 9]})", {"discount true"}, {}},
        {2002, R"({"goodsList": []})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        heard.clear();
        forget();
        receivePush(c.code, c.body);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(toasts(), c.toasts);
    }
    // These checks depend on the order of the rows: the last push of code 2040 carries state 2,
    // and that is the value still stored here.
    EXPECT_EQ(writablePlayer().user.state, UserState::Shield);
    // The push gave shopDiscount as 0 but listed goods 4 and 9, and the shop still counts as
    // discounted, in the store as in the announced "discount true".
    EXPECT_TRUE(writablePlayer().shopDiscount);
    EXPECT_THAT(writablePlayer().discountGidList, ElementsAre(4, 9));
}

// The soldier threshold applies to plunder and not to a dispatch, and the alerts are sorted by end
// time, with equal times staying in the order they came in.
TEST_F(PushesTest, AnEnemyMarchIsAlertedFromItsTasksThresholdInOrderOfArrival) {
    constexpr int kPlunder = 3;
    constexpr int kDispatch = 1;
    // The limit is inclusive: a plunder by 99 soldiers raises no alert, one by 100 does.
    writablePlayer().plunderAlertThreshold = 100;
    record<EnemyTroopsChanged>();
    const auto coming = [](int troopId, int endtime, int soldiers, int task) {
        receivePush(kEnemyComing, fmt::format(R"({{"troopId": {}, "endtime": {}, "soldierCount": {}, "task": {}}})",
                                              troopId, endtime, soldiers, task));
    };
    coming(1, 500, 99, kPlunder);
    coming(2, 500, 1, kDispatch);
    coming(3, 500, 100, kPlunder);
    coming(4, 400, 1, kDispatch);
    // Troop 4 arrives last but ends at 400, so it goes first. Troops 2 and 3 both end at 500 and
    // keep their order, and troop 1 was below the threshold.
    EXPECT_THAT(alertedTroops(), ElementsAre(4, 2, 3));
    EXPECT_EQ(writablePlayer().attackTroopCount(), 3);

    // Troop 9 was never alerted, so its return changes nothing; troop 2 is on the list and is
    // taken off.
    receivePush(kEnemyTurnedBack, R"({"troopId": 9})");
    receivePush(kEnemyTurnedBack, R"({"troopId": 2})");
    EXPECT_THAT(alertedTroops(), ElementsAre(4, 3));
    // Three accepted marches and one removal make four events. The plunder below the threshold and
    // the unknown troop 9 add none.
    EXPECT_THAT(events, (Are<EnemyTroopsChanged, EnemyTroopsChanged, EnemyTroopsChanged, EnemyTroopsChanged>()));
}

// The push is a full replacement and not a change to the existing queues: whatever it doesn't list
// is gone.
TEST_F(PushesTest, TheDefendersThatAreLeftReplaceThePlayersMarches) {
    for (const int id : {1, 2, 3}) receive("City/callBackFieldTroop", fmt::format(R"({{"troop": {{"id": {}}}}})", id));
    receivePush(kDefenders, R"({"troops": [{"id": 2}, {"id": 1}]})");
    EXPECT_TRUE(writableQueues().troopQueues.contains(1));
    EXPECT_TRUE(writableQueues().troopQueues.contains(2));
    EXPECT_FALSE(writableQueues().troopQueues.contains(3));

    // With no troops given, no defenders are left, so the queues must end up empty rather than
    // keep their old entries.
    receivePush(kDefenders);
    EXPECT_TRUE(writableQueues().troopQueues.empty());
}

// Both pushes name a city, and city 9 is not the current one. Its own values must be ignored, but
// totalHeroCount belongs to the player and is taken whichever city is named.
TEST_F(PushesTest, AnotherCitysQueuesAndHeroesAreNotTakenForThisOnes) {
    record<MaxBuildingQueueChanged>();
    writableCity().city.currentCityHeroCount = 2;
    receivePush(kMaxBuildingQueue, R"({"cityId": 9, "maxBuildingQueue": 4})");
    receivePush(kHeroCounts, R"({"currentCid": 9, "currentCityHeroCount": 5, "totalHeroCount": 8})");
    // The test never sets this, so 1 is simply the value the queues start with.
    EXPECT_EQ(writableQueues().maxBuildingQueue, 1);
    EXPECT_EQ(writableCity().city.currentCityHeroCount, 2);
    EXPECT_EQ(writablePlayer().totalHeroCount, 8);
    EXPECT_THAT(events, IsEmpty());
    // The building state is asked for even though the values for city 9 were not stored.
    EXPECT_THAT(requests, ElementsAre(kGetBuildingState));

    // The same pushes now name the current city, so the values that were ignored above are stored
    // and the change of the queue limit is announced.
    receivePush(kMaxBuildingQueue, R"({"cityId": 120034, "maxBuildingQueue": 4, "buildingQueueEndtime": 7000})");
    receivePush(kHeroCounts, R"({"currentCid": 120034, "currentCityHeroCount": 5, "totalHeroCount": 8})");
    EXPECT_EQ(writableQueues().maxBuildingQueue, 4);
    EXPECT_EQ(writableCity().city.currentCityHeroCount, 5);
    EXPECT_THAT(events, Are<MaxBuildingQueueChanged>());
}

// The lost city is not the one on view, so the current city must stay in the list and the toast
// names the lost one.
TEST_F(PushesTest, ACityLostElsewhereOnlyLeavesTheList) {
    writablePlayer().addCityListInfo({.cid = 5005, .name = "Farreach", .uid = kUserId});
    receivePush(kCityLost, R"({"invadeCity": {"cid": 5005, "name": "Farreach"}, "remainCityCount": 1})");
    EXPECT_FALSE(writablePlayer().cityList.contains(5005));
    EXPECT_TRUE(writablePlayer().cityList.contains(kCityId));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_self_city_occupied_by_others", "Farreach")));
}

// A push that repeats the stored value is silent: no event and no request. The help counter is
// moved by pushes without a number, so it has to stop at zero by itself.
TEST_F(PushesTest, CountersMoveOnlyWhenTheyChangeAndNeverBelowNothing) {
    record<RankChanged, TaskCountsChanged>();
    writablePlayer().user.rank = 4;
    writablePlayer().taskCompleteCount = 2;
    receivePush(kRank, R"({"rank": 4})");
    receivePush(kTaskCount, R"({"taskComplete": 2})");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(requests, IsEmpty());

    receivePush(kRank, R"({"rank": 3})");
    receivePush(kTaskCount, R"({"taskComplete": 3})");
    EXPECT_THAT(events, (Are<RankChanged, TaskCountsChanged>()));
    // The new task count makes the client fetch the task list; the new rank adds no request of its
    // own.
    EXPECT_THAT(requests, ElementsAre("Task/getTaskInfoList"));

    forget();
    record<UnionHelpCountChanged>();
    // The counter is still at 0 here, so the push must neither take it to -1 nor announce a
    // change.
    receivePush(kHelpNoLongerWanted);
    EXPECT_EQ(writableAlliance().helpQueueCount, 0);
    EXPECT_THAT(events, IsEmpty());
    receivePush(kHelpWanted);
    receivePush(kHelpWanted);
    receivePush(kHelpNoLongerWanted);
    // Two requests for help and one withdrawal: 0, 1, 2, then 1, with an event at each step.
    EXPECT_EQ(writableAlliance().helpQueueCount, 1);
    EXPECT_THAT(events, (Are<UnionHelpCountChanged, UnionHelpCountChanged, UnionHelpCountChanged>()));
}

/// Both sides get the same record, in which "my" is the side that declared the war: the tag shown is the one tested.
TEST_F(PushesTest, AWarIsToldFromThePlayersSide) {
    constexpr int kOther = 8;
    // State 0 is a declaration and 1 an entry into the war; state 2 shows nothing. In the second
    // row the player is the target and myUnionTag is empty, so the wording without an alliance is
    // used although anotherUnionTag holds "OT". When the player is uid, anotherUnionTag decides
    // instead.
    const struct {
        int uid, targetuid, state;
        const char *myUnionTag, *anotherUnionTag;
        std::vector<std::string> shown;
    } cases[] = {
        {kOther, kUserId, 0, "MT", "", {tr("toast_message_other_declare_war_to_you", "MT", "Me")}},
        {kOther, kUserId, 0, "", "OT", {tr("toast_message_other_declare_war_to_you_nounion", "Me")}},
        {kUserId, kOther, 0, "MT", "OT", {tr("toast_message_you_declare_war_to_other", "OT", "Them")}},
        {kUserId, kOther, 0, "MT", "", {tr("toast_message_you_declare_war_to_other_nounion", "Them")}},
        {kUserId, kOther, 1, "", "OT", {tr("toast_message_other_enter_war_to_you", "OT", "Them")}},
        {kOther, kUserId, 1, "", "OT", {tr("toast_message_other_enter_war_to_you_nounion", "Me")}},
        {kOther, kOther, 0, "MT", "OT", {}},
        {kUserId, kOther, 2, "MT", "OT", {}},
    };
    record<WarDeclared>();
    for (const auto& war : cases) {
        forget();
        receivePush(kWar, fmt::format(R"({{"war": {{"uid": {}, "targetuid": {}, "state": {}, "myUnionTag": "{}",
                                          "anotherUnionTag": "{}", "anotherName": "Them", "myName": "Me"}}}})",
                                      war.uid, war.targetuid, war.state, war.myUnionTag, war.anotherUnionTag));
        EXPECT_EQ(toasts(), war.shown) << war.uid << " " << war.state << " " << war.myUnionTag;
        // The event goes out for each row, also for a war between others and for state 2, where no
        // toast is shown.
        EXPECT_THAT(events, Are<WarDeclared>());
    }
    EXPECT_TRUE(writablePlayer().isWar);
}

// An end time later than the stored one is ignored, 950 against 900, while the earlier 800 is
// taken.
TEST_F(PushesTest, AllianceHelpOnlyEverShortensAJob) {
    const MemBuilding house{.bid = BuildingKind::House, .cid = kCityId, .id = 3, .level = 2, .stateEndtime = 900};
    writableCity().buildings.put(house);
    // The job is held both as a building of the city and as an entry in the building queue, and
    // the two must show the same end time after the help.
    writableQueues().buildingQueues.put(house);
    receivePush(kUnionHelp, R"({"whoHelp": "Bea", "buildingList": [{"id": 3, "bid": 5, "stateEndtime": 950}]})");
    EXPECT_EQ(writableCity().getBuilding(3)->stateEndtime, 900);
    receivePush(kUnionHelp, R"({"whoHelp": "Bea", "buildingList": [{"id": 3, "bid": 5, "stateEndtime": 800}]})");
    EXPECT_EQ(writableCity().getBuilding(3)->stateEndtime, 800);
    EXPECT_EQ(writableQueues().getBuildingQueue(3)->stateEndtime, 800);
    EXPECT_THAT(toasts(), Each(tr("toast_message_receive_union_help", "Bea")));
}

// A time of 0 in a push means it wasn't given, so the stored one stays: the start and end remain
// 100 and 200 while nextStartTime moves to 400.
TEST_F(PushesTest, TheWarsTimesAreKeptUnlessGiven) {
    NationalWarDataManager& war = writableWorld().nationalWar();
    war.schedule(
        {.starttime = 100, .endtime = 200, .battleId = 4, .supportCid = 6, .hasJoin = 1, .nextStartTime = 300});
    receivePush(kWarAnnounced, R"({"starttime": 0, "endtime": 0, "nextStartTime": 400})");
    // FieldsAre compares the members in the order they are declared and needs a value for each, so
    // a new or moved member means changing this line. The 4, 6 and 1 scheduled for battleId,
    // supportCid and hasJoin don't appear in showInfo.
    EXPECT_THAT(war.showInfo, FieldsAre(100, 200, NationalWarState{}, 0, 0, 0, 0, 400));
    EXPECT_EQ(war.nextStartTime, 400);

    receivePush(kWarStage, R"({"starttime": 150, "endtime": 0, "state": 2, "battleId": 9})");
    EXPECT_EQ(war.showInfo.starttime, 150);
    EXPECT_EQ(war.showInfo.endtime, 200);
    EXPECT_EQ(war.showInfo.battleId, 9);
    EXPECT_EQ(war.showInfo.nextStartTime, 400);
    // The manager's own startTime is separate from the one in showInfo: the stage push moved the
    // latter to 150 and left this at 100.
    EXPECT_EQ(war.startTime, 100);
}

// A title of -1 matches no kind of report, so the toast falls back to "Unknown", and the resources
// and the unread count are still asked for.
TEST_F(PushesTest, AReportOfAnUnknownKindIsStillAnnounced) {
    receivePush(kReport, R"({"title": -1})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_report_new", "Unknown")));
    EXPECT_THAT(requests, ElementsAre(kSyncResources, "Mail/getUnreadCount"));
}

// A unionId other than 0 means the alliance is already known: its data isn't loaded again and no
// toast is shown. The national war is asked for in both cases, after the alliance where that is
// loaded.
TEST_F(PushesTest, AJoinedAllianceIsLoadedOnlyWhenItIsNotKnownYet) {
    writablePlayer().user.unionId = 3;
    receivePush(kUnionEntered);
    EXPECT_THAT(requests, ElementsAre("NationalWar/getNationalWarInfo"));
    EXPECT_THAT(toasts(), IsEmpty());

    forget();
    writablePlayer().user.unionId = 0;
    receivePush(kUnionEntered);
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionInfo", "NationalWar/getNationalWarInfo"));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_add_union_success")));
}

// The push for city 9 leaves no toast, event or list entry. For the current city each level gets
// its toast, but the hero is listed and announced once, although levels 5 and 6 arrive in separate
// pushes.
TEST_F(PushesTest, HeroNewsIsToldOnlyOfTheCurrentCity) {
    std::vector<int> levelled;
    listener.listen<HeroLevelledUp>([&](int cityId) { levelled.push_back(cityId); });
    receivePush(kHeroLevel, R"({"heroCityId": 9, "heroId": 21, "heroName": "Oda", "heroLevel": 5})");
    EXPECT_THAT(toasts(), IsEmpty());
    receivePush(kHeroLevel, R"({"heroCityId": 120034, "heroId": 21, "heroName": "Oda", "heroLevel": 5})");
    receivePush(kHeroLevel, R"({"heroCityId": 120034, "heroId": 21, "heroName": "Oda", "heroLevel": 6})");
    EXPECT_THAT(writablePlayer().pointHeroIdList, ElementsAre(21));
    EXPECT_THAT(levelled, ElementsAre(kCityId));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_hero_level_up", "Oda", "5"),
                                      tr("toast_message_hero_level_up", "Oda", "6")));
}

// fromType picks the wording. Type 4 leaves out fromName, so "Farm" is missing from its toast, and
// 6 has no wording and shows nothing.
TEST_F(PushesTest, AHerosExperienceIsToldByWhereItCameFrom) {
    const struct {
        int fromType;
        std::vector<std::string> shown;
    } cases[] = {
        {1, {tr("toast_message_hero_exp_change_building", "Highmoor", "Farm", "Oda", "40")}},
        {2, {tr("toast_message_hero_exp_change_defence", "Highmoor", "Farm", "Oda", "40")}},
        {3, {tr("toast_message_hero_exp_change_train", "Highmoor", "Farm", "Oda", "40")}},
        {4, {tr("toast_message_hero_exp_change_cityorder", "Highmoor", "Oda", "40")}},
        {5, {tr("toast_message_hero_exp_change_technic", "Highmoor", "Farm", "Oda", "40")}},
        {6, {}},
    };
    for (const auto& experience : cases) {
        forget();
        receivePush(kHeroExperience, fmt::format(R"({{"expAdd": 40, "fromName": "Farm", "fromType": {},
                                                      "cityName": "Highmoor", "heroName": "Oda"}})",
                                                 experience.fromType));
        EXPECT_EQ(toasts(), experience.shown) << experience.fromType;
    }
}

/// A window that stands for any of a kind.
class WarStandIn : public BaseDialog {
public:
    explicit WarStandIn(DialogKind kind) : BaseDialog(kind, "KarthaneUI/showcase.json", DialogMotion::none()) {}
};

// Stages 2 and 3 leave the windows alone. Stage 4 closes them, but only while the camp's detail is
// open.
TEST_F(PushesTest, AWarStageOtherThanGatheringOrWaitingClosesTheWindowsOnlyOverTheCampsDetail) {
    const auto open = [](DialogKind kind) { view().showDialog(engine::create<WarStandIn>(kind)); };
    open(DialogType::HelpDialog);
    receivePush(kWarStage, R"({"state": 4})");
    EXPECT_EQ(view().getDialogCount(), 1) << "no camp's detail is open";
    open(DialogType::NationalWarConveneDetailDialog);
    for (const int stage : {2, 3}) receivePush(kWarStage, fmt::format(R"({{"state": {}}})", stage));
    EXPECT_EQ(view().getDialogCount(), 2);
    receivePush(kWarStage, R"({"state": 4})");
    // The help dialog goes too: once the detail is open, the stage clears all windows and not just
    // the one about the war.
    EXPECT_EQ(view().getDialogCount(), 0);
}

}  // namespace
