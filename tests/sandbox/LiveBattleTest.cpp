/*
 * Checks battles that are fought round by round, with orders by request, against a server that
 * also has a second lord connected as watcher. SetUp puts a march into the realm and lets it
 * arrive at a bot's city, so a test begins with a battle already open. Rounds then advance when
 * both sides have ended theirs or when the deadline passes. Pushes tell the player and the watcher
 * of rounds and of the end, and the tests compare them with the reports, marches and cities in the
 * realm.
 */
#include <memory>

#include <gtest/gtest.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Plunder.h"

namespace sandbox {
namespace {

/// The player, who commands his plunders by hand, marches on a bot's walled city, and a second player is on a
/// connection of his own to watch.
class SandboxLiveBattle : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login("first");
        server->setSwitches({.botPaceSeconds = 0});
        // Must come before the watcher's login, which would make the second lord the last one in.
        server->withRealm([&](Realm& realm) { uid = realm.lastLoginUid; });
        watcher = std::make_unique<BareClient>(server->gamePort());
        askWatcher("User.doLogin", {{"passport", "second"}});
        server->withRealm([&](Realm& realm) {
            Player& me = *realm.find(uid);
            Player* bot = nullptr;
            // Takes the last bot in the list that has soldiers in its city; the battle needs a
            // garrison to fight.
            for (Player& player : realm.players) {
                if (player.bot.isBot && !player.city.soldiers.empty()) bot = &player;
            }
            ASSERT_NE(bot, nullptr);
            botUid = bot->user.uid;
            me.parts.troops.battleOperation = object({{"plunderPlayerCity", 1}});
            // Put straight into the marches instead of being sent by request. Its journey lasts
            // one second from now, so the two seconds passed below bring it to the city, and the
            // request after them opens the battle.
            me.marches.push_back({.id = me.nextId(),
                                  .task = March::Task::Plunder,
                                  .uid = uid,
                                  .cid = me.city.cid,
                                  .targetcid = bot->city.cid,
                                  .soldiers = {{4, 3000}, {6, 2000}, {7, 800}},
                                  .pathtime = 20,
                                  .work = Work::lasting(me.now, 1)});
        });
        pass(2);
        get("User.getCityInfo");
        // Stays 0 when no battle was opened, so the tests that use it check first that it is
        // greater.
        server->withRealm([&](Realm& realm) { battleId = realm.find(uid)->marches.back().battleid; });
    }

    // The tests send a further request through this before they look at the watcher's pushes or at
    // what he heard, so that these have been read from his connection.
    Json::Value askWatcher(const std::string& pair, Members members = {}) {
        watcher->send(pair, members);
        return watcher->read();
    }
    Json::Value data() { return get("Battle.getBattleData", {{"battleId", battleId}}); }

    std::unique_ptr<BareClient> watcher;
    int uid = 0, botUid = 0, battleId = 0;
};

TEST_F(SandboxLiveBattle, AMarchOnADefendedCityOpensABattleThatWaitsForOrdersAndPlaysWhenTheRoundIsEnded) {
    ASSERT_GT(battleId, 0) << "the march is in battle";
    EXPECT_EQ(client->pushes[2028]["battle"]["battleId"], battleId);
    const Json::Value opened = data();
    EXPECT_EQ(opened["round"], 0);
    EXPECT_EQ(opened["attackUid"], uid);
    EXPECT_EQ(opened["resistUid"], botUid);
    EXPECT_FALSE(opened["attackEndCurrentRound"].asBool());
    EXPECT_TRUE(opened["resistEndCurrentRound"].asBool()) << "the bot has ended its round";
    EXPECT_GT(opened["battleMainInfo"]["fieldrange"].asInt(), 0);
    // One entry for each kind sent, in the order 4, 6, 7; the indexes 0 and 2 further down rely on
    // it.
    ASSERT_EQ(opened["attackSoldierList"].size(), 3u);

    // Orders are for the commanded round, only for the player's own side and kinds.
    get("Battle.setSoldierTactics",
        {{"battleId", battleId}, {"round", 0}, {"stype", 4}, {"soldierAction", 2}, {"target", 18}});
    // The battle is at round 0, so an order for round 1 is refused.
    EXPECT_EQ(refusal("Battle.setSoldierTactics",
                      {{"battleId", battleId}, {"round", 1}, {"stype", 4}, {"soldierAction", 2}, {"target", 18}}),
              Code::NotAllowed);
    // The army has no soldiers of kind 9: here the refusal is NotFound, as the round itself is
    // right.
    EXPECT_EQ(refusal("Battle.setSoldierTactics",
                      {{"battleId", battleId}, {"round", 0}, {"stype", 9}, {"soldierAction", 2}, {"target", 18}}),
              Code::NotFound);
    EXPECT_EQ(askWatcher("Battle.setAllSoldierNextStepTactics",
                         {{"battleId", battleId}, {"round", 0}, {"soldierAction", 1}})["ret"],
              toJson(Code::NotAllowed));
    // The accepted order for kind 4 is still in place after the three refused ones.
    EXPECT_EQ(data()["attackSoldierList"][0]["action"], 2);

    // A watcher comes: everyone hears the count. The round plays once the player ends it too.
    askWatcher("Battle.enterBattleByObserver", {{"battleId", battleId}});
    get("Battle.endCurrentRoundCommand",
        {{"battleId", battleId}, {"round", 0}, {"stypes", "4,6,7"}, {"actions", "1,1,1"}, {"targets", "4,4,18"}});
    get("User.getCityInfo");
    EXPECT_EQ(client->pushes[2031]["totalObserver"], 1);
    // The bot's round was ended from the start, so the player's end is the second of the two and
    // plays the round at once, with no time passed.
    EXPECT_EQ(client->pushes[2029]["round"], 1);
    EXPECT_FALSE(client->pushes[2029]["oneRoundPlay"].asString().empty());
    EXPECT_EQ(client->pushes[2029]["nextRoundTime"], data()["nextRoundTime"]);
    askWatcher("User.getCityInfo");
    EXPECT_EQ(watcher->pushes[2029]["round"], 1) << "the watcher sees the round";
    EXPECT_EQ(data()["round"], 1);
    // The three lists sent with the end go together by position: "4,6,7" with "4,4,18" gives 18 to
    // kind 7, the third entry.
    EXPECT_EQ(data()["attackSoldierList"][2]["target"], 18) << "the orders sent with the end hold";
}

TEST_F(SandboxLiveBattle, UnendedRoundsPlayAtTheirDeadlineUntilTheEndWhichFilesBothReportsAndSendsTheArmyHome) {
    ASSERT_GT(battleId, 0);
    askWatcher("Battle.enterBattleByObserver", {{"battleId", battleId}});
    // No one ends a round here, so each turn goes one second past the deadline and a request lets
    // the round play. The limit of ten keeps a battle that never ends from running on forever.
    for (int i = 0; i < 10 && !client->pushes.contains(2030); ++i) {
        pass(kRoundSeconds + 1);
        get("User.getCityInfo");
    }
    ASSERT_TRUE(client->pushes.contains(2030)) << "the battle ends";
    const Json::Value& end = client->pushes[2030];
    EXPECT_EQ(end["battleId"], battleId);
    EXPECT_GE(end["result"]["attackHeroExpAdd"].asInt(), 0);
    // Pushes are kept by number, the latest in place of the one before, so this is the number of
    // the last round played.
    const int rounds = client->pushes[2029]["round"].asInt();
    server->withRealm([&](Realm& realm) {
        const auto& mine = realm.find(uid)->parts.battle.battles.back();
        EXPECT_EQ(mine.battleId, battleId);
        EXPECT_EQ(mine.reportId, end["reportId"].asInt());
        EXPECT_EQ(static_cast<int>(mine.rounds.size()), rounds) << "rounds 1..n without gaps";
        EXPECT_EQ(realm.find(botUid)->parts.battle.battles.back().battleId, battleId) << "the defender's report";
        EXPECT_EQ(realm.find(uid)->marches.back().state, March::State::Back);
    });
    EXPECT_EQ(askWatcher("Battle.enterBattleByObserver", {{"battleId", battleId}})["ret"], toJson(Code::NotAllowed))
        << "watching is refused after the end";
    askWatcher("User.getCityInfo");
    EXPECT_TRUE(watcher->pushes.contains(2030)) << "the watcher hears the end";
}

TEST_F(SandboxLiveBattle, AnAttackWonRoundByRoundTellsInBothReportsWhatItCarriedOff) {
    // Throws out the battle and the march that SetUp made, so that the new march is the only one
    // and its battle the only one under way. Five defenders against 3,000 leave no doubt about the
    // victory.
    server->withRealm([&](Realm& realm) {
        realm.parts.battle.live.clear();
        Player& me = *realm.find(uid);
        me.marches.clear();
        realm.find(botUid)->city.soldiers = {{1, 5}};
        me.marches.push_back({.id = me.nextId(),
                              .task = March::Task::Occupy,
                              .uid = uid,
                              .cid = me.city.cid,
                              .targetcid = realm.find(botUid)->city.cid,
                              .soldiers = {{7, 3000}},
                              .pathtime = 20,
                              .work = Work::lasting(me.now, 1)});
    });
    pass(2);
    get("User.getCityInfo");
    for (int i = 0; i < 10 && !client->pushes.contains(2030); ++i) {
        pass(kRoundSeconds + 1);
        get("User.getCityInfo");
    }
    ASSERT_TRUE(client->pushes.contains(2030)) << "the battle ends";
    // 0 is a victory of the attacker; without one there would be no loot to compare.
    EXPECT_EQ(client->pushes[2030]["result"]["result"], 0);
    server->withRealm([&](Realm& realm) {
        const Player& me = *realm.find(uid);
        const auto& mine = me.parts.battle.battles.back();
        EXPECT_GT(mine.loot.food, 0);
        EXPECT_EQ(toJson(mine.loot), toJson(me.marches.back().load)) << "the report tells what the troop carries";
        // The defender's report has to name the same loot, although it is a report of its own.
        EXPECT_EQ(toJson(realm.find(botUid)->parts.battle.battles.back().loot), toJson(mine.loot));
    });
}

TEST_F(SandboxLiveBattle, APlunderFoughtRoundByRoundEndsAsOneFoughtAtOnceAndSparesWhatJoinedTheGarrisonMeanwhile) {
    ASSERT_GT(battleId, 0);
    Amounts stockBefore;
    server->withRealm([&](Realm& realm) {
        City& city = realm.find(botUid)->city;
        // Replaces the garrison in three places: the city and, further down, the battle's own
        // soldiers and left. The battle fights with its own counts, so a change to the city alone
        // wouldn't reach it.
        city.soldiers = {{1, 20}};
        city.stock = {.gold = 100'000, .food = 100'000, .wood = 100'000, .rock = 100'000, .iron = 100'000};
        // Marks the stock as grown up to a time far ahead, so the only change to the iron is what
        // the plunder takes and the exact comparison below holds.
        city.grownUntil = 4'000'000'000;
        stockBefore = city.stock;
        // Leaves only this battle's wounded to be counted at the end.
        realm.find(botUid)->parts.troops.wounded.clear();
        liveBattle(realm, battleId).resist.left = {{1, 20}};
        liveBattle(realm, battleId).resist.soldiers = {{1, 20}};
    });
    pass(kRoundSeconds + 1);
    get("User.getCityInfo");
    // Trained while the battle goes on.
    server->withRealm([&](Realm& realm) { realm.find(botUid)->city.soldiers[6] += 70; });
    // Starts with the 70 new soldiers in the city and not in the battle. The end must take off
    // only the fallen of those who fought, not set the garrison to what the battle has left.
    for (int i = 0; i < 10 && !client->pushes.contains(2030); ++i) {
        pass(kRoundSeconds + 1);
        get("User.getCityInfo");
    }
    ASSERT_TRUE(client->pushes.contains(2030));
    ASSERT_EQ(client->pushes[2030]["result"]["result"], 0) << "the army wins";
    EXPECT_EQ(client->pushes[2003]["title"], 7) << "the plunder's report is announced";
    server->withRealm([&](Realm& realm) {
        const Player& me = *realm.find(uid);
        const Player& bot = *realm.find(botUid);
        const March& march = me.marches.back();
        const auto& mine = me.parts.battle.battles.back();
        const auto& theirs = bot.parts.battle.battles.back();
        EXPECT_EQ(mine.kind, 7);
        EXPECT_EQ(theirs.kind, 13);
        // The loot is spread over five goods, and what the troop can carry limits their sum. With
        // 100,000 of each in store it comes home full.
        const double carried = march.load.gold + march.load.food + march.load.wood + march.load.rock + march.load.iron;
        EXPECT_DOUBLE_EQ(carried, carryOf(me, march.soldiers)) << "as much as the survivors carry";
        EXPECT_DOUBLE_EQ(march.load.iron, mine.loot.iron);
        EXPECT_DOUBLE_EQ(theirs.loot.iron, mine.loot.iron);
        EXPECT_DOUBLE_EQ(bot.city.stock.iron, stockBefore.iron - mine.loot.iron);
        EXPECT_EQ(countOf(bot.city.soldiers, 6), 70) << "those who did not fight are still there";
        EXPECT_EQ(countOf(bot.city.soldiers, 1), countOf(mine.resist.left, 1));
        // Rounded down: if all 20 fell, 20 / 3 makes 6 wounded.
        EXPECT_EQ(countOf(bot.parts.troops.wounded, 1), (20 - countOf(mine.resist.left, 1)) / 3)
            << "a third of the fallen are wounded, as the reports tell";
    });
}

TEST_F(SandboxLiveBattle, ALordSharesTheBattleWithHisAllianceOnceAndTheRowNamesIt) {
    ASSERT_GT(battleId, 0);
    const Json::Value echo = get("Chat.ShareSth", {{"shareType", 7}, {"shareId", battleId}, {"channel", 1}});
    EXPECT_EQ(echo["shareType"], 7);
    EXPECT_EQ(echo["data"]["battleId"], battleId) << "the row's battle, where every share carries its object";
    EXPECT_EQ(echo["data"]["resisterUid"], botUid);
    EXPECT_TRUE(data()["battleShare"].asBool());
    // The same request by the same lord: the battle is marked as shared by now, so it is refused.
    EXPECT_EQ(refusal("Chat.ShareSth", {{"shareType", 7}, {"shareId", battleId}, {"channel", 1}}), Code::NotAllowed);
    EXPECT_EQ(askWatcher("Chat.ShareSth", {{"shareType", 7}, {"shareId", battleId}, {"channel", 1}})["ret"],
              toJson(Code::NotAllowed))
        << "only its lords share it";
    // Any request would do; it is sent so that the row is read from the watcher's connection
    // before heard is looked at.
    askWatcher("Chat.getForbidInfo");
    ASSERT_FALSE(watcher->heard.empty()) << "the alliance hears the row";
    EXPECT_EQ(watcher->heard.back()["data"]["battleId"], battleId);
}

}  // namespace
}  // namespace sandbox
