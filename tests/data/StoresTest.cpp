/*
 * Feeds server replies and single updates into the data stores and checks the state they leave
 * behind. Whole replies go in as JSON through the game state or the configuration, while later
 * pushes are handed over as ready-made records. Results are read back through the writable
 * accessors or the managers' own getters. The stores are shared instances, so the fixture sets the
 * clock before each test and destroys them afterwards. Within a test the calls build on one
 * another, and their order is part of what is checked.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/BossEventDataManager.h"
#include "data/ConfigManager.h"
#include "data/CrossBattleMyTroopManager.h"
#include "data/EquipmentSynthStuffDataManager.h"
#include "data/GroupChatManager.h"
#include "data/NationalWarDataManager.h"
#include "data/stores/GameState.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "util/ServerClock.h"
#include "util/json/Parse.h"

namespace {

using testing::ElementsAre;

// Copies one member out of every record so that a matcher can compare contents and order in one
// go. The element type is worked out without evaluating the expression, so an empty range simply
// gives an empty vector.
template <class Range, class Member>
auto each(const Range& records, Member member) {
    std::vector<std::remove_cvref_t<decltype(*records.begin().*member)>> values;
    for (const auto& record : records) values.push_back(record.*member);
    return values;
}

class Stores : public testing::Test {
protected:
    // A fixed clock makes end times such as 1000 comparable to a known now; tests that need time
    // to pass call advance themselves.
    Stores() { ServerClock::getInstance().calibrateTimeOffset(1000, 1000); }
    // Without this, the state of one test would leak into the next, since the accessors hand out
    // the same instances throughout the process.
    ~Stores() override { destroySingletons(); }

    static Json::Value reply(std::string_view text) { return json::parse(text).value(); }

    // Fetched anew for each test, because the instance behind the previous reference was destroyed
    // with the previous fixture.
    ConfigManager& config = ConfigManager::getInstance();
};

TEST_F(Stores, LoginFiltersAlertsAndMergesTheChatCache) {
    // Troop 2 is dropped because its 9 soldiers are below the threshold of 10. Troop 3 has no
    // count at all but a different task, and it stays. The remaining alerts are ordered by
    // endtime, so 3 (at 4) comes before 1 (at 5).
    gameState().refreshLogin(
        reply(R"({"user":{"rank":1},"myRank":8,"patrolAlertThreshold":10,"translatorUrl":"http://t/x.php",
        "attackTroopList":[{"troopId":1,"task":2,"soldierCount":10,"endtime":5},{"troopId":2,"task":2,"soldierCount":9},
                           {"troopId":3,"task":1,"endtime":4}],
        "chatCache":[{"id":"a","chatTime":1},{"id":"u","channel":1,"chatTime":1},{"id":"b","chatTime":2}],
        "redPacketCache":[{"id":"red","chatTime":2}]})"));
    // The top-level myRank wins over the rank inside the user object.
    EXPECT_EQ(writablePlayer().user.rank, 8);
    EXPECT_EQ(writablePlayer().translateRequestPath, "/x.php");
    EXPECT_THAT(each(writablePlayer().attackTroopList, &MemTroopSimpleInfo::troopId), ElementsAre(3, 1));
    // The message with channel 1 does not belong in the global chat. Red packets are merged by
    // chatTime, and on a tie the packet goes before the message, so "red" precedes "b" although
    // both have time 2.
    EXPECT_THAT(each(writableChat().globalChat.messages, &MemChatMessageItem::id), ElementsAre("a", "red", "b"));
}

TEST_F(Stores, AlertsOfOneArrivalKeepTheirOrderAndRedPacketsComeOnlyWithTheCache) {
    // Counts set before a login must not survive it; they are checked for 0 further down.
    writableChat().unreadMailCount = 4;
    writableChat().unreadReportCount = 2;
    // Troops 7 and 2 share endtime 5 and must stay in the order received, which calls for a stable
    // sort. Troop 9 arrives earlier and moves to the front.
    gameState().refreshLogin(reply(R"({"attackTroopList":[{"troopId":7,"endtime":5},{"troopId":2,"endtime":5},
        {"troopId":9,"endtime":3}],"redPacketCache":[{"id":"red","chatTime":2}]})"));
    EXPECT_THAT(each(writablePlayer().attackTroopList, &MemTroopSimpleInfo::troopId), ElementsAre(9, 7, 2));
    EXPECT_TRUE(writableChat().globalChat.messages.empty()) << "no chat cache, so no red packet";
    EXPECT_EQ(std::pair(writableChat().unreadMailCount, writableChat().unreadReportCount), std::pair(0, 0));

    gameState().refreshLogin(reply(R"({"cfgSoldier":[{"sid":4}],"chatCache":[{"id":"a","chatTime":2}],
        "redPacketCache":[{"id":"red","chatTime":2}]})"));
    // Both values are changed by hand so that the city change has something to reset. The soldier
    // table and the chat came with the login and must outlive it.
    writablePlayer().loginShowInfoPending = false;
    writableChat().unreadMailCount = 4;
    gameState().refreshChangeCity(reply("{}"));
    EXPECT_TRUE(writableKinds().cfgSoldiers.contains(4));
    EXPECT_THAT(each(writableChat().globalChat.messages, &MemChatMessageItem::id), ElementsAre("red", "a"));
    EXPECT_TRUE(writablePlayer().loginShowInfoPending);
    EXPECT_EQ(writableChat().unreadMailCount, 0);
}

TEST_F(Stores, TheTranslationAddressIsCutAtItsLastSlash) {
    const struct {
        const char* url;
        const char* target;
        const char* path;
    } cases[] = {
        {"http://t/x.php", "http://t", "/x.php"},
        {"http://t/", "http://t", "/"},
        {"plain", "before", "/before"},
    };
    for (const auto& [url, target, path] : cases) {
        // Reset in every round, since otherwise the "plain" case would show the values of the case
        // before it.
        writablePlayer().translateTargetUrl = "before";
        writablePlayer().translateRequestPath = "/before";
        // The doubled braces are fmt escapes that produce the single braces of the JSON object.
        gameState().refreshLogin(reply(fmt::format(R"({{"translatorUrl":"{}"}})", url)));
        EXPECT_EQ(std::pair(writablePlayer().translateTargetUrl, writablePlayer().translateRequestPath),
                  std::pair(std::string(target), std::string(path)))
            << url;
    }
    // With no buildings loaded there is no barrack to return, so callers have to expect null.
    EXPECT_EQ(writableCity().getHighLevelBarrack(), nullptr);
}

TEST_F(Stores, EachRefreshResetsItsOwnShareAndABrokenOneNothing) {
    // The single empty chat object still counts as one message, which the size checks below depend
    // on.
    gameState().refreshLogin(reply(R"({"vipLevel":3,"totalHeroCount":2,"sysBuildings":[{"id":1}],"chatCache":[{}]})"));
    // A city name that is a number makes the decoding fail. The refresh reports false and must not
    // apply half a reply: building 1 stays, and the vipLevel of 9 never shows up.
    EXPECT_FALSE(gameState().refreshLogin(reply(R"({"vipLevel":9,"city":{"name":5}})")));
    EXPECT_TRUE(writableCity().getBuilding(1));

    // A change of city replaces the buildings but leaves the player's VIP level and the chat as
    // the login set them.
    gameState().refreshChangeCity(reply(R"({"sysBuildings":[{"id":2}]})"));
    EXPECT_THAT(each(writableCity().buildings, &MemBuilding::id), ElementsAre(2));
    EXPECT_EQ(std::pair(writablePlayer().vipLevel, writableChat().globalChat.messages.size()), std::pair(3, 1ul));

    // An empty login resets the VIP level and the chat, yet totalHeroCount keeps its 2, so not
    // every player field is reset by it.
    gameState().refreshLogin(reply("{}"));
    EXPECT_EQ(std::tuple(writablePlayer().vipLevel, writablePlayer().totalHeroCount,
                         writableChat().globalChat.messages.size()),
              std::tuple(0, 2, 0ul));
}

TEST_F(Stores, EachLoginSaysAfreshWhetherTheServerHoldsTheNationalWar) {
    // Held by reference across the refreshes, so each check reads the live value. This works only
    // while the world store updates the object in place.
    const int& open = writableWorld().nationalWar().openState;
    gameState().refreshLogin(reply(R"({"nationalWar":1})"));
    EXPECT_EQ(open, 1);
    gameState().refreshChangeCity(reply("{}"));
    EXPECT_EQ(open, 1) << "a change of city is no new login";
    gameState().refreshLogin(reply("{}"));
    EXPECT_EQ(open, 0) << "another server that does not say so does not hold it";
}

TEST_F(Stores, QueuesKeepHelpIdsAndLowerTheWounded) {
    gameState().refreshQueues(
        reply(R"({"buildingQueue":[{"id":1,"helpId":7}],"woundedQueue":[{"qid":2,"soldiers":"2,3,10,6,5"}]})"));
    // Returns false because id 1 is already queued. The new level is taken over, but the helpId
    // from the server's queue list, 7, is not replaced by 9.
    EXPECT_FALSE(writableQueues().refreshBuildingQueue({.helpId = 9, .id = 1, .level = 4}, true));
    EXPECT_EQ(std::pair(writableQueues().getBuildingQueue(1)->helpId, writableQueues().getBuildingQueue(1)->level),
              std::pair(7, 4));
    // With the flag false an unknown queue is not added. That is why the same record counts as new
    // in the next call.
    EXPECT_FALSE(writableQueues().refreshBuildingQueue({.id = 5}, false));
    EXPECT_TRUE(writableQueues().refreshBuildingQueue({.id = 5}, true));

    // The soldiers text starts with the count 2, followed by the pairs 3,10 and 6,5, so the queue
    // holds 15 wounded. That is more than the 12 counted here, and the result must be 0, not -3.
    writableCity().buildingStateInfo.woundedNum = 12;
    EXPECT_TRUE(writableQueues().removeWoundedQueue(2));
    EXPECT_EQ(writableCity().buildingStateInfo.woundedNum, 0);
}

TEST_F(Stores, AnEchoConfirmsOnlyTheOldestOwnMessage) {
    writablePlayer().user.name = "Me";
    writableChat().addPrivateChatItem({.userName = "Bo"});
    // Two identical own messages wait for their echo. The first in the list gets the id "x", and
    // Bo's line and the second own message keep empty ids.
    for (int i = 0; i < 2; ++i) writableChat().addPrivateChatItem({.userName = "Me", .targetName = "Bo"});
    writableChat().messageSendSuccess({.targetName = "Bo", .id = "x", .channel = ChatChannelType::Private});
    EXPECT_THAT(each(*writableChat().getPrivateChatListByName("Bo"), &MemChatMessageItem::id),
                ElementsAre("", "x", ""));
    // Only the line from Bo is unread; the player's own messages do not count.
    EXPECT_EQ(writableChat().getUnreadPrivateMessageCount(), 1);

    writableChat().globalChat.messages.push_back({.userName = "Me"});
    // World comes last on purpose. An echo from the group or union channel that wrongly touched
    // the global chat would have left its own number there instead of "0".
    for (const auto channel : {ChatChannelType::Group, ChatChannelType::Union, ChatChannelType::World}) {
        writableChat().messageSendSuccess({.id = std::to_string(static_cast<int>(channel)), .channel = channel});
    }
    EXPECT_EQ(writableChat().globalChat.messages.front().id, "0");
}

TEST_F(Stores, AnEchoConfirmsOnlyAPendingMessageOfItsText) {
    writablePlayer().user.name = "Me";
    // The older message was never accepted. Matching by age alone would give it the id meant for
    // "hello", so the text has to agree as well.
    writableChat().globalChat.messages = {{.chatMessage = "refused", .userName = "Me"},
                                          {.chatMessage = "hello", .userName = "Me"}};
    writableChat().messageSendSuccess({.chatMessage = "hello", .id = "h", .channel = ChatChannelType::World});
    EXPECT_THAT(each(writableChat().globalChat.messages, &MemChatMessageItem::id), ElementsAre("", "h"));
    EXPECT_THAT(each(writableChat().globalChat.messages, &MemChatMessageItem::sendSuccess), ElementsAre(false, true));
}

TEST_F(Stores, TheCityTakesWhatItsListsBringAndKeepsTheRest) {
    gameState().refreshChangeCity(reply(R"({"sysTechnics":[{"tid":1,"id":9,"level":2,"state":1}],
        "sysCitySoldiers":[{"sid":1,"count":5},{"sid":2,"count":7}],
        "sysBuildings":[{"id":1,"bid":9,"level":3},{"id":2,"bid":9,"level":5},{"id":3,"bid":9,"level":5}]})"));
    // Technic 1 is merged: cid and level come from the update, while id 9 and state 1 stay
    // although the update's id is 8. Technic 6 was unknown and is added.
    writableCity().refreshSysTech({{.cid = 4, .id = 8, .level = 3, .tid = 1}, {.level = 1, .tid = 6}});
    const MemSysTechnic& known = *writableCity().getSysTechnisById(1);
    EXPECT_EQ(std::tuple(known.cid, known.id, known.level, known.state), std::tuple(4, 9, 3, 1));
    EXPECT_EQ(writableCity().getSysTechnisById(6)->level, 1);

    // A kind missing from the list drops to 0 but keeps its entry. Kind 1 goes from 5 to 0 and
    // then, with 4 added, to 4. Adding to kind 5, which has no entry, creates none.
    writableCity().refreshSoldierOwneds({{.count = 3, .sid = 2}});
    writableCity().addSoldiers(1, 4);
    writableCity().addSoldiers(5, 4);
    EXPECT_THAT(each(writableCity().soldierOwneds, &MemSoldierOwned::count), ElementsAre(4, 3));
    // Buildings 2 and 3 are both at level 5, and the first one found wins.
    EXPECT_EQ(writableCity().getHighLevelBarrack()->id, 2);
    gameState().refreshChangeCity(reply("{}"));
    EXPECT_FALSE(writableCity().getHighLevelBarrack());
}

TEST_F(Stores, ATaskUnderWayRecommendsItsSuccessor) {
    // Task 2 has the higher score, yet task 1 is recommended while no matching queue runs. The
    // count of completed tasks stays 0 although task 2 carries state 1.
    gameState().refreshLogin(
        reply(R"({"userTaskList":[{"taskDetailList":[{"tid":1,"sort":6,"sepcailParam":5,"recommendTid":2}]},
        {"taskGroup":{"id":4},"taskDetailList":[{"tid":2,"score":9,"state":1}]}]})"));
    EXPECT_EQ(std::pair(writablePlayer().getRecommendTaskItem().tid, writablePlayer().taskCompleteCount),
              std::pair(1, 0));
    // Queueing a House puts task 1 under way, so the recommendation moves on to its recommendTid,
    // 2.
    writableQueues().refreshBuildingQueue({.bid = BuildingKind::House}, true);
    EXPECT_EQ(writablePlayer().getRecommendTaskItem().tid, 2);
}

TEST_F(Stores, EachReplyReplacesTheTablesAndOneWithoutARequiredTableLeavesThemEmpty) {
    // The fallback for a level without an entry, which the last check of the loop meets again for
    // level 2.
    EXPECT_EQ(config.getBarracksLimitByLevel(1), 1000) << "before any login";
    const std::string_view full = R"({"cfgBuilding":[{"bid":1,"name":"A"},{"bid":1,"name":"B"}],
        "cfgHeroLevel":[{"level":1}],"cfgTrick":[{"id":5}],"cfgTalentInfoList":[{"id":7}],
        "cfgMonsterInfoList":[{"level":3}],"cfgVipPrivilegeList":[{"level":2,"type":11,"effectValue":1}],
        "reportUrl":"http://reports/first","cfgBarracksLimitList":[{"level":1,"soldierLimit":50}]})";
    // The required tables are read in the order buildings, hero levels, stratagems, and reading
    // ends at the first one missing. Tables before that point are stored, and those after it end
    // up empty even when the reply contains them: in "no hero levels" building 2 is known but
    // trick 5 is not. An empty array counts as present, as the last case shows.
    const struct {
        const char* name;
        std::string_view reply;
        bool complete;
        std::vector<int> buildings;
        int heroLevels;
        bool trick;
    } cases[] = {
        {"no buildings",
         R"({"cfgHeroLevel":[{"level":1}],"cfgTrick":[{"id":5}],"cfgTalentInfoList":[{"id":7}]})",
         false,
         {},
         0,
         false},
        {"no hero levels",
         R"({"cfgBuilding":[{"bid":2}],"cfgTrick":[{"id":5}],
            "cfgVipPrivilegeList":[{"level":2,"type":11,"effectValue":1}],"reportUrl":"http://reports/second"})",
         false,
         {2},
         0,
         false},
        {"no stratagems",
         R"({"cfgBuilding":[{"bid":2}],"cfgHeroLevel":[{"level":1},{"level":2}]})",
         false,
         {2},
         2,
         false},
        {"no optional table",
         R"({"cfgBuilding":[{"bid":3}],"cfgHeroLevel":[],"cfgTrick":[{"id":5}],
            "cfgBarracksLimitList":{"level":1,"soldierLimit":70}})",
         true,
         {3},
         0,
         true},
    };
    for (const auto& [name, text, complete, buildings, heroLevels, trick] : cases) {
        SCOPED_TRACE(name);
        // Every round starts from the full tables, so whatever is still there after the second
        // refresh was kept, and whatever is gone was cleared by it.
        ASSERT_TRUE(config.refresh(reply(full)));
        EXPECT_EQ(config.getCfgBuilding(BuildingKind::Farmland)->name, "A") << "the first of one key stays";
        EXPECT_EQ(config.refresh(reply(text)), complete);
        std::vector<int> configured;
        for (const int bid : {1, 2, 3}) {
            if (config.hasCfgBuilding(BuildingKind{bid})) configured.push_back(bid);
        }
        EXPECT_EQ(configured, buildings);
        EXPECT_EQ(config.getCfgHeroLevelCount(), heroLevels);
        EXPECT_EQ(config.getCfgTrick(5) != nullptr, trick);
        // The full reply had filled these three, and each of the four replies must empty them,
        // including those that bring such a table but break off before reaching it.
        EXPECT_FALSE(config.getCfgHeroSkill(7));
        EXPECT_FALSE(config.getCfgMonsterInfo(3));
        EXPECT_TRUE(config.getVipPrivilegeList().empty());
        // The address and the barracks limits are not cleared like the tables. The second address
        // sits in a reply that breaks off and is not taken, and an object where the limit list
        // belongs leaves the 50 in place.
        EXPECT_EQ(config.getReportUrl(), "http://reports/first");
        EXPECT_EQ(config.getBarracksLimitByLevel(1), 50);
        EXPECT_EQ(config.getBarracksLimitByLevel(2), 1000);
    }
}

TEST_F(Stores, TheVipPrivilegesOfTheTablesWidenTheBuildingQueue) {
    // Empty arrays are enough for required tables, so the refresh counts as complete and the
    // privilege list is stored. It has to run before the queue total is asked for.
    EXPECT_TRUE(config.refresh(reply(R"({"cfgBuilding":[],"cfgHeroLevel":[{"level":1}],"cfgTrick":[],
        "cfgVipPrivilegeList":[{"level":2,"type":11,"effectValue":1}]})")));
    writableQueues().maxBuildingQueue = 4;
    // The total of 3 is the base of 1, one place from the privilege of VIP level 2 and one from
    // the extra queue with its own end time. Both extras are limited in time, so just the base
    // remains after the clock moves on.
    gameState().refreshLogin(reply(R"({"vipLevel":2,"vipEndTime":1000,"buildingQueueEndtime":1000})"));
    EXPECT_EQ(writableQueues().getTotalBuildingQueue(), 3);
    EXPECT_EQ(writableQueues().maxBuildingQueue, 1) << "a login sets it back";
    ServerClock::getInstance().advance(1000);
    EXPECT_EQ(writableQueues().getTotalBuildingQueue(), 1);
}

TEST_F(Stores, TheBossEventMovesOnWithKills) {
    auto& event = writableWorld().bosses();
    writablePlayer().bossEventEndTime = 1000;
    event.refreshBoss({{.wid = 1, .hp = 25, .type = 1, .oriHp = 100}, {.wid = 2, .hp = 5, .endTime = 2000}});
    // Losing all its hp does not move the event on. The state stays at SmallBosses until the kill
    // of boss 2 is reported.
    event.onBossHpChanged(2, 0);
    EXPECT_EQ(event.curState, BossEventState::SmallBosses);
    EXPECT_FALSE(event.isBossExist(1));
    event.onBossKilled({.wid = 2}, 99999);
    // The big boss has 25 of its original 100 hp, so 75 percent is already done.
    EXPECT_EQ(std::pair(event.curState, event.getCurrentPercent()), std::pair(BossEventState::BigBoss, 75));
    event.onBossKilled({.wid = 1, .type = 1}, 1000 + 10800);
    EXPECT_EQ(std::pair(event.curState, event.getCurrentPercent()), std::pair(BossEventState::AwaitingNextWave, 50));
}

TEST_F(Stores, CrossServerChecksAreThrottled) {
    auto& troops = writableWorld().crossTroops();
    // A troop without a hid is not stored.
    EXPECT_FALSE(troops.refreshTroop({.id = 1}).stored);
    troops.refreshTroop({.id = 1, .hid = 3, .targetcid = 7});
    // The returning troop carries no targetcid, so the 7 in the ended route must come from the
    // record stored before it.
    EXPECT_EQ(troops.refreshTroop({.id = 1, .hid = 3, .state = TroopState::Back}).endedRoute.value().targetcid, 7);
    ServerClock::getInstance().advance(2000);
    // Passing time alone does not permit a check. The retry call does, for exactly one check: the
    // second in a row is refused.
    EXPECT_FALSE(troops.checkTroopQueue(1));
    troops.refreshTroopNeedRetry(1, false);
    EXPECT_TRUE(troops.checkTroopQueue(1));
    EXPECT_FALSE(troops.checkTroopQueue(1));
}

TEST_F(Stores, ForgingTakesTheBestMaterialsAndWeighsColours) {
    auto& forge = EquipmentSynthStuffDataManager::getInstance();
    forge.addStuff({{.cfgId = 1, .count = 1, .type = 1, .group = 9}, {.cfgId = 2, .count = 1, .type = 2, .group = 9}});
    // All three slots ask for group 9, but there are only two units. The higher type is picked
    // first, and the unfilled slot simply makes the list shorter.
    EXPECT_THAT(each(forge.getStuffsByNeed({9, 9, 9}), &MemStuff::cfgId), ElementsAre(2, 1));
    forge.setArmotSynthProp({{1, 1, 1, 1, 1, 50, 3, 1, 1, 1}});
    // The weights come to 0, 3 + 8 + 1 = 12, 1 + 1 = 2, 1 and 1, which add up to 16. Dividing by
    // that gives 0.75, 0.125 and twice 0.0625.
    EXPECT_THAT(forge.calEquipmentTypeProb({0, 2, 1, 0, 0}), ElementsAre(0, 0.75f, 0.125f, 0.0625f, 0.0625f));
}

TEST_F(Stores, ColourOddsComeFromTheChosenMaterialsAndTheirOwnOrLowerColours) {
    auto& forge = EquipmentSynthStuffDataManager::getInstance();
    // The first five parameters are factors and the last five are base weights, one per colour. A
    // colour weighs base + factor * (own count cubed + the number of higher-coloured materials).
    // For counts 0, 3, 0, 0, 2 the second colour gets 20 + 2 * (27 + 2) = 78. Colours below the
    // lowest one chosen weigh 0, and with nothing chosen only the last colour keeps its base.
    const struct {
        ByEquipmentColor<int> chosen;
        ByEquipmentColor<float> weights;
    } cases[] = {
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 50}},
        {{0, 0, 2, 0, 0}, {0, 0, 30 + 8 * 3, 40, 50}},
        {{1, 1, 1, 1, 1}, {10 + 5 * 1, 20 + 4 * 2, 30 + 3 * 3, 40 + 2 * 4, 50 + 1 * 5}},
        {{0, 3, 0, 0, 2}, {0, 20 + (27 + 2) * 2, 30 + 2 * 3, 40 + 2 * 4, 50 + 8 * 5}},
    };
    forge.setArmotSynthProp({{1, 2, 3, 4, 5, 10, 20, 30, 40, 50}});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.chosen));
        float sum = 0;
        for (const float weight : c.weights) sum += weight;
        const ByEquipmentColor<float> odds = forge.calEquipmentTypeProb(c.chosen);
        for (std::size_t colour = 0; colour < 5; ++colour) EXPECT_FLOAT_EQ(odds[colour], c.weights[colour] / sum);
    }
    // Without parameters the sum of the weights is 0, so the odds must come out as 0 and not as
    // the result of 0 / 0.
    forge.setArmotSynthProp({});
    EXPECT_THAT(forge.calEquipmentTypeProb({1, 1, 1, 1, 1}), ElementsAre(0, 0, 0, 0, 0)) << "before the weights came";
}

TEST_F(Stores, MaterialsAreCountedUsedUpAndPickedOneUnitAtATime) {
    auto& forge = EquipmentSynthStuffDataManager::getInstance();
    // Both records have cfgId 7. The first is kept with its count of 1, and the 9 is neither added
    // nor substituted.
    forge.setData({{.cfgId = 7, .count = 1, .type = 3, .group = 4}, {.cfgId = 7, .count = 9, .type = 3, .group = 4}});
    ASSERT_NE(forge.getStuffsByCfgId(7), nullptr);
    EXPECT_EQ(forge.getStuffsByCfgId(7)->count, 1) << "the first of two alike";
    // A count of 0 creates no entry, and a negative one is ignored rather than subtracted, so
    // adding can never use material up.
    forge.addStuff({{.cfgId = 8, .count = 0, .type = 4, .group = 4}, {.cfgId = 7, .count = -3, .type = 3, .group = 4}});
    EXPECT_EQ(forge.getStuffsByCfgId(8), nullptr);
    EXPECT_EQ(forge.getStuffsByCfgId(7)->count, 1);
    EXPECT_THAT(each(forge.getStuffsByNeed({4, 4}), &MemStuff::cfgId), ElementsAre(7)) << "one unit for two slots";
    // Material 7 now has 2 units. For three slots its higher type is used up first, and material 6
    // fills the last slot.
    forge.addStuff({{.cfgId = 7, .count = 1, .type = 3, .group = 4}, {.cfgId = 6, .count = 5, .type = 2, .group = 4}});
    EXPECT_THAT(each(forge.getStuffsByNeed({4, 4, 4}), &MemStuff::cfgId), ElementsAre(7, 7, 6));
    // Using the last unit removes the entry, so the lookup returns null rather than a record with
    // count 0. An unknown id changes nothing.
    forge.useStuff(7, 2);
    EXPECT_EQ(forge.getStuffsByCfgId(7), nullptr);
    forge.useStuff(99, 1);
    EXPECT_EQ(forge.getStuffsByCfgId(6)->count, 5);
}

TEST_F(Stores, GroupUnreadCountsStopAtTwentyAndSkipTheOpenRoom) {
    auto& groups = GroupChatManager::getInstance();
    groups.currentOpenRoom = 2;
    // The rooms alternate, so each is addressed 25 times. Room 1 stops at 20 and room 2, being
    // open, adds nothing.
    for (int i = 0; i < 50; ++i) groups.addUnread(1 + i % 2);
    EXPECT_EQ(groups.getTotalUnread(), 20);
}

TEST_F(Stores, TheOpenRoomsPushIsItsLastLineAndTheRecentTwoRollOver) {
    auto& groups = GroupChatManager::getInstance();
    EXPECT_EQ(groups.getTotalUnread(), 0);
    // Marking or removing a room that was never seen must be harmless and must not create an entry
    // for it.
    groups.setRead(9);
    groups.removeRoom(9);
    EXPECT_EQ(groups.getLastMessage(9), nullptr) << "a room that never spoke has no last line";
    groups.currentOpenRoom = 3;
    for (const char* text : {"one", "two", "three"}) {
        // One push takes three separate calls: the unread count, the room's last line, and the
        // short list of recent messages over all rooms. The open room skips the first but still
        // gets the other two.
        groups.addUnread(3);
        groups.newMessage(3, {.chatMessage = text});
        groups.onReceiveNewMessage({.chatMessage = text});
    }
    EXPECT_EQ(groups.getUnread(3), 0) << "the open room is being read";
    ASSERT_NE(groups.getLastMessage(3), nullptr);
    EXPECT_EQ(groups.getLastMessage(3)->chatMessage, "three");
    // The list holds two messages, oldest first, so the third push drops "one".
    EXPECT_THAT(each(groups.getMainNewMessage(), &MemChatMessageItem::chatMessage), ElementsAre("two", "three"));
    // With no room open, room 3 counts again and reaches the limit of 20 after 25 messages.
    // Removing it then clears both its count and its last line.
    groups.currentOpenRoom = 0;
    for (int i = 0; i < 25; ++i) groups.addUnread(3);
    EXPECT_EQ(groups.getUnread(3), 20);
    groups.removeRoom(3);
    EXPECT_EQ(groups.getUnread(3), 0);
    EXPECT_EQ(groups.getLastMessage(3), nullptr);
}

TEST_F(Stores, RoomsAreForgottenWithTheLogin) {
    auto& groups = GroupChatManager::getInstance();
    groups.addUnread(4);
    groups.newMessage(4, {.chatMessage = "for the last account", .id = "7"});
    groups.onReceiveNewMessage({.chatMessage = "recent"});
    // Clearing the login has to reach the group chats too, or the next account would see the rooms
    // and recent lines of the previous one.
    gameState().clearLogin();
    EXPECT_EQ(groups.getTotalUnread(), 0);
    EXPECT_EQ(groups.getLastMessage(4), nullptr);
    EXPECT_TRUE(groups.getMainNewMessage().empty());
}

}  // namespace
