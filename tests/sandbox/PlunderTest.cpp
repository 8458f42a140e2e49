/*
 * Sends scouts, plunders, wars and bots' raids between the developed player and one chosen bot,
 * and checks what both sides have afterwards. A case first sets up the two lords directly in the
 * realm, then sends a march by request, passes its path time and makes another request so that the
 * arrival is settled. The outcome is read twice, from the realm as copies of the players and from
 * the reports and pushes that the client gets. Bots are kept still by a switch, which a case turns
 * on for a while when it needs a raid.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Plunder.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Scouting.h"

namespace sandbox {
namespace {

// Adds up the five resources, for checks where the total matters and not its split.
double sum(const Amounts& amounts) {
    return amounts.gold + amounts.food + amounts.wood + amounts.rock + amounts.iron;
}

/// The developed player, with no march out, against a bot of no alliance, which neither takes turns nor raids, and
/// whose city has no wall.
class SandboxOutcomes : public SandboxTest {
protected:
    // The folder is emptied before the launch, so no realm left by an earlier case is loaded. The
    // bots are stilled before anything is altered, or they could act on the realm in between. The
    // bot's city id and the hero are fetched last, once the marches are gone.
    void SetUp() override {
        std::filesystem::remove_all(folder);
        launch(Start::Developed, folder);
        login();
        server->setSwitches({.botPaceSeconds = 0});
        server->withRealm([&](Realm& realm) {
            for (Player& player : realm.players) {
                if (player.bot.isBot && player.user.name == "Morwen") botUid = player.user.uid;
            }
            Player& bot = *realm.find(botUid);
            std::erase_if(bot.city.buildings, [](const Building& building) { return building.bid == Bid::Wall; });
            bot.city.defences.clear();
            uid = realm.lastLoginUid;
            Player& me = *realm.find(uid);
            home = me.city.cid;
            // Only the marches and the hostile marches of the case.
            me.marches.clear();
        });
        callOffMarchesOnPlayer();
        server->withRealm([&](Realm& realm) { target = realm.find(botUid)->city.cid; });
        hid = get("Ground.getStartTroopInfo", {{"cityId", home}})["heroList"][0]["hid"].asInt64();
    }

    // The server is destroyed first, so that it no longer uses the folder when the folder is
    // removed.
    void TearDown() override {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    void alterBot(const std::function<void(Player&)>& alter) {
        server->withRealm([&](Realm& realm) { alter(*realm.find(botUid)); });
    }
    void alterMe(const std::function<void(Player&)>& alter) {
        server->withRealm([&](Realm& realm) { alter(*realm.find(uid)); });
    }
    // Gives a copy of the bot as he is now, which later requests do not change. Cases take one
    // before and one after an event and compare them; to see a new state, the method must be
    // called again.
    Player bot() {
        Player copy;
        server->withRealm([&](Realm& realm) { copy = *realm.find(botUid); });
        return copy;
    }
    Player me() {
        Player copy;
        server->withRealm([&](Realm& realm) { copy = *realm.find(uid); });
        return copy;
    }

    /// Sends the soldiers and returns the march.
    Json::Value march(int task, const Counts& soldiers) {
        // Scouts, task 2, go without a hero, so hid is 0 for them; other tasks take the hero
        // chosen in SetUp. The march leaves with no resources of its own, so whatever it carries
        // later is loot. The returned troop holds the id and the path time that the callers need.
        return get("Ground.startTroop", {{"cityId", home},
                                         {"targetCid", target},
                                         {"hid", task == 2 ? 0 : hid},
                                         {"task", task},
                                         {"secondAdd", 0},
                                         {"takeSoldiers", countsText(soldiers)},
                                         {"takeResouces", "0,0,0,0,0"}})["troop"];
    }
    /// Lets the march get there and the realm settle it.
    void arrive(const Json::Value& troop) {
        // One second is added so that the clock is past the arrival and not on it. The reply to
        // the request is not used; it is made so that the realm has dealt with the arrival before
        // a case looks into it.
        pass(troop["pathtime"].asInt() + 1);
        get("City.getCitySoldier", {{"cityId", home}});
    }
    // The way back takes as long as the way out, so the outward path time serves again. Called
    // after arrive, the clock ends two seconds past twice the path time.
    void comeHome(const Json::Value& troop) {
        pass(troop["pathtime"].asInt() + 1);
        get("City.getCitySoldier", {{"cityId", home}});
    }
    // Writes the number of kinds and then each sid with its count: {4: 650, 7: 20} becomes
    // "2,4,650,7,20", and an empty set becomes "0".
    static std::string countsText(const Counts& counts) {
        std::string text = std::to_string(counts.size());
        for (const auto& [sid, count] : counts) text += fmt::format(",{},{}", sid, count);
        return text;
    }
    // The cases use 1 and 1 for the player's scouting, 1 and 2 for his plunders, and 2 and 2 for
    // plunders that struck his city. The defaults of 0 are used where a march came back without a
    // fight.
    Json::Value reports(int catalogue = 0, int subType = 0) {
        return get("Report.getReport",
                   {{"startIndex", 0}, {"endIndex", 20}, {"reportType", catalogue}, {"subType", subType}})["reports"];
    }
    std::string html(int reportId) {
        return get("Report.getReportHtmlContent",
                   {{"reportId", reportId}, {"reportType", 0}, {"viewPlace", 0}})["htmlContent"]
            .asString();
    }

    // The process id is part of the name, so test processes running at the same time do not empty
    // each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("valtorre-outcomes-" + std::to_string(::getpid()));
    // Set in SetUp for each case. A case may point target at another city, and march then goes
    // there.
    int uid = 0, botUid = 0, home = 0, target = 0;
    std::int64_t hid = 0;
};

struct ScoutCase {
    const char* name;
    int scouts;
    int scoutingLevel;
    int botScouts;
    /// Whether the bot keeps its scouts out of the fight.
    bool keptOut;
    // Seen from the player: 0 when the scouts got through and 1 when they were driven off. The
    // bot's own report has the opposite value.
    int result;
    // How much the report tells, each step including those below it: 0 nothing, 1 the stock, 2
    // also the soldiers and allied troops, 3 also the wall, 4 also the technologies.
    int depth;
    int scoutsBack;
};

// Each row sets both lords up anew, sends the scouts and compares the two reports, the data kept
// with the player's report and its page. The checks on the page run in both directions: what the
// depth allows must be there, and what it does not allow must be missing.
TEST_F(SandboxOutcomes, ScoutsSeeAsFarAsTheirNumberAndScoutingAllowOrAreDrivenOffAndBothLordsAreTold) {
    int allyUid = 0;
    std::string allyName;
    server->withRealm([&](Realm& realm) {
        for (const Player& player : realm.players) {
            if (player.bot.isBot && player.user.uid != botUid) {
                allyUid = player.user.uid;
                allyName = player.user.name;
                break;
            }
        }
    });
    // In the first row 5 scouts meet 400 and 2 return, so of the 2,000 at home 1,997 remain. In
    // the second a single scout gets past the same 400, because these are kept out of the fight.
    const ScoutCase cases[] = {
        {"a few against more", 5, 2, 400, false, 1, 0, 2},
        {"one that slips past scouts kept out", 1, 0, 400, true, 0, 1, 1},
        {"a hundred with a little Scouting", 100, 2, 40, false, 0, 3, 100},
        {"many with the most Scouting", 1000, 10, 400, false, 0, 4, 1000},
    };
    for (const ScoutCase& test : cases) {
        SCOPED_TRACE(test.name);
        alterMe([&](Player& player) {
            player.technics[7] = test.scoutingLevel;
            player.city.soldiers[3] = 2000;
            // The old reports go on both sides, so the counts of exactly one and the use of the
            // last report refer to this row's march.
            player.parts.battle.battles.clear();
        });
        alterBot([&](Player& player) {
            player.city.soldiers[3] = test.botScouts;
            // An ally's troop stays in the city.
            player.city.guests = {{.id = 7001,
                                   .state = March::State::Staying,
                                   .uid = allyUid,
                                   .heroname = "Tamsin",
                                   .soldiers = {{4, 650}, {7, 0}}}};
            player.parts.battle.battles.clear();
            // The tactics are written anew in each row, and an empty value takes back what the row
            // before had set. Otherwise the scouts kept out in the second row would stay out in
            // the third.
            player.parts.troops.resistTactics =
                test.keptOut ? object({{"depatrolJoin", 0}, {"depatrolAction", 1}}) : Json::Value();
        });
        const Player before = bot();
        const Json::Value troop = march(2, {{3, test.scouts}});
        arrive(troop);

        const Json::Value mine = reports(1, 1);
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_EQ(mine[0]["title"], kScoutReport);
        EXPECT_EQ(mine[0]["actionResult"], test.result);
        EXPECT_EQ(mine[0]["happencid"], target);
        EXPECT_EQ(client->pushes[2003]["title"], kScoutReport);
        const Player after = bot();
        ASSERT_EQ(after.parts.battle.battles.size(), 1u);
        EXPECT_EQ(after.parts.battle.battles[0].kind, kEnemyScoutsReport);
        EXPECT_EQ(after.parts.battle.battles[0].result, 1 - test.result) << "the bot drove them off or did not";

        const Player scouting = me();
        const parts::battle::Fought& seen = scouting.parts.battle.battles.back();
        EXPECT_EQ(seen.seen.depth, test.depth);
        const std::string body = html(mine[0]["id"].asInt());
        if (test.depth >= 1) {
            // The report keeps whole numbers, hence the rounding down. It is compared with the
            // city after the arrival and not before the march, as the stock can grow on the way.
            EXPECT_DOUBLE_EQ(seen.seen.stock.food, std::floor(after.city.stock.food)) << "as it stood when they came";
            EXPECT_NE(body.find(withCommas(after.city.stock.food)), std::string::npos) << body;
        }
        EXPECT_EQ(seen.seen.soldiers.empty(), test.depth < 2);
        if (test.depth >= 2) EXPECT_EQ(countOf(seen.seen.soldiers, 8), countOf(before.city.soldiers, 8));
        // The ally's troop is seen with the soldiers, under its lord's name.
        ASSERT_EQ(seen.seen.allies.size(), test.depth >= 2 ? 1u : 0u);
        if (test.depth >= 2) {
            EXPECT_EQ(seen.seen.allies[0].user, allyName);
            EXPECT_EQ(seen.seen.allies[0].soldiers, (Counts{{4, 650}})) << "what it has, without its empty ranks";
        }
        EXPECT_EQ(body.find("Allied troops") != std::string::npos, test.depth >= 2) << body;
        EXPECT_EQ(body.find(allyName + "</b>, led by Tamsin: 650") != std::string::npos, test.depth >= 2) << body;
        EXPECT_EQ(body.find("Wall: level") != std::string::npos, test.depth >= 3) << body;
        EXPECT_EQ(body.find("Technologies") != std::string::npos, test.depth >= 4) << body;
        EXPECT_EQ(seen.attack.left.empty() ? 0 : seen.attack.left.at(3), test.scoutsBack);

        comeHome(troop);
        // Each row starts from 2,000 scouts, so 100 sent and 100 returned gives 2,000 again, while
        // 5 sent and 2 returned gives 1,997.
        EXPECT_EQ(countOf(me().city.soldiers, 3), 2000 - test.scouts + test.scoutsBack) << "the survivors are home";
    }
}

struct PlunderCase {
    const char* name;
    Counts army;
    Counts garrison;
    Amounts stock;
    int warehouseLevel;
    /// From the attacker's view: 0 won, 1 lost.
    int result;
    // What leaves the bot's city, what the march carries and what both reports tell must all agree
    // with this.
    Amounts loot;
};

TEST_F(SandboxOutcomes, APlunderFightsTheGarrisonAndTheWinnersCarryOffWhatTheyCanOfWhatIsNotHidden) {
    // The developed player's Logistics (level 4) adds 40 % to what his soldiers carry.
    const Amounts plenty{.gold = 50'000, .food = 50'000, .wood = 50'000, .rock = 50'000, .iron = 50'000};
    // 50 hussars carry 5,000, with Logistics 7,000, which split over five resources is 1,400 of
    // each. 500 of them can carry 70,000, so in the next two rows the stock is the limit. In the
    // third, 3,000 less the 2,500 hidden leaves 500, and 3 % of 2,500 adds 75, which makes 575;
    // silver is not hidden and goes whole.
    const PlunderCase cases[] = {
        {"capped by the carry, shared evenly",
         {{7, 50}},
         {},
         plenty,
         0,
         0,
         {.gold = 1400, .food = 1400, .wood = 1400, .rock = 1400, .iron = 1400}},
        {"capped by the stock",
         {{7, 500}},
         {{1, 5}},
         {.gold = 100, .food = 200, .wood = 0, .rock = 50, .iron = 10},
         0,
         0,
         {.gold = 100, .food = 200, .wood = 0, .rock = 50, .iron = 10}},
        // A warehouse of level 1 hides 2,500 of each but silver; his Pillage (level 1) reaches 3 % into that.
        {"what the warehouse hides stays",
         {{7, 500}},
         {},
         {.gold = 3000, .food = 3000, .wood = 3000, .rock = 3000, .iron = 3000},
         1,
         0,
         {.gold = 3000, .food = 575, .wood = 575, .rock = 575, .iron = 575}},
        {"beaten by the garrison", {{1, 10}}, {{8, 3000}}, plenty, 0, 1, {}},
    };
    for (const PlunderCase& test : cases) {
        SCOPED_TRACE(test.name);
        alterBot([&](Player& player) {
            player.city.soldiers = test.garrison;
            player.city.stock = test.stock;
            // Marking the stock as grown up to a time far ahead keeps it from growing while the
            // army marches. The exact comparisons of stock and loot below depend on that.
            player.city.grownUntil = 4'000'000'000;
            // Any warehouse the bot has is removed before one of the wanted level is added, so the
            // row alone decides how much is hidden.
            std::erase_if(player.city.buildings,
                          [](const Building& building) { return building.bid == Bid::Warehouse; });
            if (test.warehouseLevel > 0)
                player.city.buildings.push_back(
                    {.id = player.nextId(), .bid = Bid::Warehouse, .xy = 140, .level = test.warehouseLevel});
            player.parts.battle.battles.clear();
        });
        alterMe([&](Player& player) {
            for (const auto& [sid, count] : test.army) player.city.soldiers[sid] = count;
            player.parts.battle.battles.clear();
        });
        // The wounded and the kills add up from row to row, so they are noted before the march and
        // the checks look at the difference.
        const Counts botWounded = bot().parts.troops.wounded;
        const Counts myWounded = me().parts.troops.wounded;
        const int killsBefore = get("User.getUserRankValue")["pvpKillRankValue"].asInt();
        const Json::Value troop = march(3, test.army);
        arrive(troop);

        const Player after = bot();
        // A third of the fallen on each side are wounded, as the reports tell: the defenders' in his school at once,
        // the attackers' once the march is home.
        const auto wounded = [](const Counts& school, const Counts& before, int sid) {
            return countOf(school, sid) - countOf(before, sid);
        };
        const parts::battle::Fought fought = me().parts.battle.battles.back();
        // The third is taken for each kind by itself and rounded down, so 5 fallen of one kind
        // give 1 wounded.
        for (const auto& [sid, count] : test.garrison)
            EXPECT_EQ(wounded(after.parts.troops.wounded, botWounded, sid),
                      (count - countOf(fought.resist.left, sid)) / 3);
        // Each entry of kResources points to one field of Amounts, so the same check runs over the
        // five resources without naming them.
        for (const Resource& resource : kResources) {
            EXPECT_DOUBLE_EQ(after.city.stock.*resource.amount,
                             test.stock.*resource.amount - test.loot.*resource.amount)
                << resource.name << " leaves the bot's city";
        }
        const Json::Value mine = reports(1, 2);
        ASSERT_EQ(mine.size(), 1u);
        // The attacker's report of a plunder is kind 7 and the defender's is kind 13. Both belong
        // to one battle and so carry the same battle id, with opposite results.
        EXPECT_EQ(mine[0]["title"], 7);
        EXPECT_EQ(mine[0]["actionResult"], test.result);
        if (test.garrison.empty()) {
            EXPECT_EQ(mine[0]["battleid"], 0) << "nobody fought, so there is nothing to replay";
        } else {
            EXPECT_NE(mine[0]["battleid"], 0) << "the fight can be replayed";
            const Json::Value detail = get("Report.getReportDetail", {{"reportId", mine[0]["id"]}});
            EXPECT_FALSE(detail["reports"].empty());
        }
        ASSERT_EQ(after.parts.battle.battles.size(), 1u);
        const parts::battle::Fought& defended = after.parts.battle.battles[0];
        EXPECT_EQ(defended.kind, 13);
        EXPECT_EQ(defended.result, 1 - test.result);
        EXPECT_EQ(defended.battleId, mine[0]["battleid"].asInt()) << "one battle, two reports";
        EXPECT_DOUBLE_EQ(sum(defended.loot), sum(test.loot));
        int fallen = 0;
        for (const auto& [sid, count] : test.garrison) {
            EXPECT_EQ(countOf(after.city.soldiers, sid), countOf(defended.resist.left, sid)) << "the fallen are gone";
            fallen += count - countOf(defended.resist.left, sid);
        }
        EXPECT_EQ(get("User.getUserRankValue")["pvpKillRankValue"].asInt() - killsBefore, fallen)
            << "the profile counts the defenders who fell";
        if (sum(test.loot) > 0) EXPECT_NE(html(mine[0]["id"].asInt()).find("Carried off"), std::string::npos);
        const Player out = me();
        ASSERT_EQ(out.marches.size(), 1u);
        EXPECT_EQ(out.marches[0].state, March::State::Back);
        // The loot travels with the march and is not yet in the player's city. A beaten army comes
        // back with an empty load, which this loop checks as well.
        for (const Resource& resource : kResources) {
            EXPECT_DOUBLE_EQ(out.marches[0].load.*resource.amount, test.loot.*resource.amount) << resource.name;
        }
        // The march is still on its way home at this point. Settling the realm again must not let
        // it plunder a second time.
        pass(5);
        get("City.getCitySoldier", {{"cityId", home}});
        EXPECT_DOUBLE_EQ(sum(bot().city.stock), sum(after.city.stock)) << "taken once";

        const Amounts stockBefore = me().city.stock;
        comeHome(troop);
        const Player back = me();
        EXPECT_TRUE(back.marches.empty());
        for (const auto& [sid, count] : test.army)
            EXPECT_EQ(wounded(back.parts.troops.wounded, myWounded, sid),
                      (count - countOf(fought.attack.left, sid)) / 3);
        // At least the loot and not exactly that much, because the player's own city may have
        // produced silver while the march was returning.
        EXPECT_GE(back.city.stock.gold - stockBefore.gold, test.loot.gold) << "the loot is home";
    }
}

// The city brings 300 of the 900 defenders and the ally 600, so the losses are shared one to two.
// With 90 fallen the city loses 30 and the ally 60; of the 30 wounded, 10 go to the city's school
// and 20 stay with the ally's troop.
TEST_F(SandboxOutcomes, AlliesStayingInTheCityDefendItWithItsGarrisonAndShareItsLosses) {
    const struct {
        const char* name;
        Counts army;
        int result;
    } cases[] = {{"beaten off", {{7, 100}}, 1}, {"overrun", {{8, 3000}}, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        alterBot([&](Player& player) {
            player.city.soldiers = {{4, 300}};
            player.city.guests = {{.id = 7001, .state = March::State::Staying, .uid = 901, .soldiers = {{4, 600}}}};
            player.parts.troops.wounded.clear();
            player.parts.battle.battles.clear();
        });
        alterMe([&](Player& player) {
            for (const auto& [sid, count] : test.army) player.city.soldiers[sid] = count;
        });
        arrive(march(3, test.army));

        const Player after = bot();
        const parts::battle::Fought& defended = after.parts.battle.battles.back();
        EXPECT_EQ(defended.resist.soldiers, (Counts{{4, 900}})) << "the ally fought with the garrison";
        EXPECT_EQ(defended.result, 1 - test.result);
        const int fallen = 900 - countOf(defended.resist.left, 4);
        ASSERT_GT(fallen, 0);
        const int ownLost = 300 - countOf(after.city.soldiers, 4);
        EXPECT_NEAR(ownLost, fallen / 3, 1) << "a third of the losses are the city's own, as it brought a third";
        const int guestLost = fallen - ownLost;
        const int ownWounded = countOf(after.parts.troops.wounded, 4);
        // Shares are rounded to whole soldiers, so one may fall to either side, and the check
        // allows for it. The ally's wounded are compared exactly further down, as the rest of the
        // total after the city's own wounded.
        EXPECT_NEAR(ownWounded, ownLost / 3, 1) << "its wounded in its school";
        if (guestLost == 600) {
            EXPECT_TRUE(after.city.guests.empty()) << "an ally who lost all is gone";
        } else {
            ASSERT_EQ(after.city.guests.size(), 1u);
            EXPECT_EQ(countOf(after.city.guests[0].soldiers, 4), 600 - guestLost);
            EXPECT_EQ(countOf(after.city.guests[0].wounded, 4), fallen / 3 - ownWounded) << "its wounded go with it";
        }
        // The army is still on its way back. Dropping the march lets the next row begin with none
        // out.
        alterMe([](Player& player) { player.marches.clear(); });
    }
}

TEST_F(SandboxOutcomes, ARecalledPlunderComesHomeWholeAndTakesNothing) {
    alterMe([&](Player& player) { player.city.soldiers[7] = 500; });
    const Amounts before = bot().city.stock;
    const Json::Value troop = march(3, {{7, 500}});
    // The march is called back half way. Passing a full path time after that is more than the half
    // it has to return, so it must be home.
    pass(troop["pathtime"].asInt() / 2);
    get("City.callBackFieldTroop", {{"troopId", troop["id"]}});
    pass(troop["pathtime"].asInt() + 1);
    get("City.getCitySoldier", {{"cityId", home}});
    const Player back = me();
    EXPECT_TRUE(back.marches.empty());
    EXPECT_EQ(countOf(back.city.soldiers, 7), 500);
    EXPECT_TRUE(back.parts.battle.battles.empty() || back.parts.battle.battles.back().kind != 7);
    // The bot's stock is left to grow in this case, so it may be higher than before but not lower.
    EXPECT_GE(bot().city.stock.food, before.food) << "the bot lost nothing";
}

// The realm has to come back from the folder with the march still under way, and the arrival after
// the relaunch must count exactly once. One march, one report and a stock lower by exactly one
// load show that.
TEST_F(SandboxOutcomes, APlunderUnderWayWhenTheServerIsRelaunchedStillPlundersOnce) {
    alterMe([&](Player& player) {
        player.city.soldiers[7] = 50;
        player.parts.battle.battles.clear();
    });
    alterBot([&](Player& player) {
        player.city.soldiers.clear();
        player.city.grownUntil = 4'000'000'000;
    });
    const double before = sum(bot().city.stock);
    const Json::Value troop = march(3, {{7, 50}});
    pass(troop["pathtime"].asInt() / 2);
    get("City.getCitySoldier", {{"cityId", home}});
    launch(Start::Developed, folder);
    login();
    // The relaunch gives a new server, so the bots have to be stilled again.
    server->setSwitches({.botPaceSeconds = 0});
    arrive(troop);
    get("City.getCitySoldier", {{"cityId", home}});
    const Player out = me();
    ASSERT_EQ(out.marches.size(), 1u);
    EXPECT_EQ(out.marches[0].state, March::State::Back);
    EXPECT_DOUBLE_EQ(sum(bot().city.stock), before - sum(out.marches[0].load)) << "taken once";
    // The bot's stock is ample for 50 hussars, so the load is exactly what they can carry.
    EXPECT_DOUBLE_EQ(sum(out.marches[0].load), carryOf(out, {{7, 50}}));
    EXPECT_EQ(reports(1, 2).size(), 1u);
}

TEST_F(SandboxOutcomes, AWarDeclaredOnABotMakesItsCityAnEnemysOnceTheCountdownIsOver) {
    // Each call makes a new request, so the flag is the one the map shows at that moment.
    const auto flag = [&] {
        return get("World.getMapGridCityInfo", {{"cids", std::to_string(target)}})["blocks"][0]["flag"].asInt();
    };
    const int before = flag();
    get("World.startWar", {{"targetUid", botUid}, {"targetCid", target}});
    EXPECT_EQ(flag(), 8) << "declared";
    EXPECT_EQ(client->pushes[2022]["war"]["targetuid"], botUid);
    EXPECT_EQ(client->pushes[2022]["war"]["state"], 0);
    EXPECT_EQ(refusal("World.startWar", {{"targetUid", botUid}, {"targetCid", target}}), Code::NotAllowed);
    ASSERT_EQ(bot().parts.troops.wars.size(), 1u) << "the bot keeps it too";
    // The war is kept with both lords, each from his own side. In the bot's copy the player he
    // faces is not the one attacked, but the one who declared it.
    EXPECT_FALSE(bot().parts.troops.wars[0].playerAttacks);

    // The countdown lasts ten minutes, and one second more puts the clock past its end.
    pass(10 * 60 + 1);
    EXPECT_EQ(flag(), 6) << "under way";
    // The flag is not looked at here. The call makes one more request, after which the pushed news
    // of the war's begin is read.
    flag();
    EXPECT_EQ(client->pushes[2022]["war"]["state"], 1) << "the player hears that it has begun";
    const Json::Value wars = get("Report.getUserInWar")["warList"];
    const auto found = std::ranges::find_if(wars, [&](const Json::Value& war) { return war["targetuid"] == botUid; });
    ASSERT_NE(found, wars.end());
    EXPECT_EQ((*found)["state"], 1);
    // A day after it began the war is over, and the map shows the same flag as before the
    // declaration.
    pass(24 * 60 * 60);
    EXPECT_EQ(flag(), before) << "over";
}

TEST_F(SandboxOutcomes, NoLordScoutsPlundersOccupiesOrWarsOnHisAlly) {
    int ally = 0;
    server->withRealm([&](Realm& realm) {
        for (Player& player : realm.players) {
            if (player.bot.isBot && player.user.unionId == realm.find(uid)->user.unionId) ally = player.city.cid;
        }
    });
    ASSERT_NE(ally, 0);
    target = ally;
    // The three tasks of the name: 2 scouts, 3 plunders and 4 occupies. A refused march must leave
    // nothing behind, which the empty list of marches shows after the loop.
    for (const int task : {2, 3, 4}) {
        SCOPED_TRACE(task);
        EXPECT_EQ(refusal("Ground.startTroop", {{"cityId", home},
                                                {"targetCid", ally},
                                                {"hid", hid},
                                                {"task", task},
                                                {"secondAdd", 0},
                                                {"takeSoldiers", task == 2 ? "1,3,10" : "1,4,10"},
                                                {"takeResouces", "0,0,0,0,0"}}),
                  Code::NotAllowed);
    }
    EXPECT_TRUE(me().marches.empty());
    int allyUid = 0;
    server->withRealm([&](Realm& realm) { allyUid = realm.findCity(ally).player->user.uid; });
    EXPECT_EQ(refusal("World.startWar", {{"targetUid", allyUid}, {"targetCid", ally}}), Code::NotAllowed);
}

using SandboxDevelopedStart = SandboxTest;

// Uses the plain fixture, because SandboxOutcomes clears the very marches that are looked at here.
// The case checks that the alarm shown to the player and the raider's march are one thing, with
// the same id, end and hero, and then lets it arrive and looks for a report on each side.
TEST_F(SandboxDevelopedStart, ItsMarchesStrikeNoAllyAndTheHostileOneOnTheCityFightsThereWhenItComes) {
    launch(Start::Developed);
    login();
    server->setSwitches({.botPaceSeconds = 0});
    parts::troops::Hostile coming;
    std::size_t reportsBefore = 0;
    server->withRealm([&](Realm& realm) {
        const Player& me = *realm.find(realm.lastLoginUid);
        reportsBefore = me.parts.battle.battles.size();
        for (const Player& lord : realm.players) {
            for (const March& march : lord.marches) {
                const Realm::Found target = realm.findCity(march.targetcid);
                // Left out are marches to places that are no lord's city, marches to a lord's own
                // city and tasks other than plunder. What remains must not go from one member of
                // an alliance to another.
                if (!target.player || target.player == &lord || march.task != March::Task::Plunder) continue;
                EXPECT_TRUE(lord.user.unionId == 0 || target.player->user.unionId != lord.user.unionId)
                    << lord.user.name << " marches on his ally " << target.player->user.name;
            }
        }
        for (const auto& hostile : me.parts.troops.hostiles) {
            if (hostile.targetCid == me.city.cid) coming = hostile;
        }
        // An id of 0 means that the loop found no hostile march on the player's main city, and the
        // rest of the case would have nothing to follow.
        ASSERT_NE(coming.id, 0);
        const Player& raider = *realm.findByName(coming.user);
        const auto march = std::ranges::find(raider.marches, coming.id, &March::id);
        ASSERT_NE(march, raider.marches.end()) << "the march that the alarm tells of is under way";
        EXPECT_EQ(march->targetcid, me.city.cid);
        EXPECT_EQ(march->work.end, coming.end);
        EXPECT_EQ(march->heroname, coming.heroName);
    });
    // The player's own march is called off, so that the report of the defence is the last that he hears of.
    server->withPlayer([](Player& me) { me.marches.clear(); });
    pass(static_cast<int>(coming.end - kStartTime) + 1);
    get("User.getCityInfo");
    server->withRealm([&](Realm& realm) {
        const Player& me = *realm.find(realm.lastLoginUid);
        const auto& battles = me.parts.battle.battles;
        // The search begins after the reports that the developed start brought along. Otherwise an
        // older defence could be taken for this one.
        const auto defended = std::find_if(battles.begin() + static_cast<std::ptrdiff_t>(reportsBefore), battles.end(),
                                           [](const parts::battle::Fought& fought) { return fought.kind == 13; });
        ASSERT_NE(defended, battles.end()) << "it fought at the city";
        EXPECT_EQ(defended->attack.user, coming.user);
        EXPECT_NE(defended->rounds.size(), 0u);
        const Player& raider = *realm.findByName(coming.user);
        ASSERT_FALSE(raider.parts.battle.battles.empty());
        EXPECT_EQ(raider.parts.battle.battles.back().kind, 7) << "and its lord has his report";
    });
    EXPECT_EQ(client->pushes[2003]["title"], 13);
}

struct CalledOffCase {
    const char* name;
    /// What befalls the bot while the march is on its way, and the words of the report that tells why it came back.
    std::function<void(Realm&, Player& bot, const Player& me)> befall;
    const char* reason;
};

TEST_F(SandboxOutcomes, AMarchOnALordWhoBecameAnAllyOrRaisedAShieldTurnsBackAndItsReportSaysWhy) {
    // The first row goes through setMembership while the march is on its way. The second writes
    // the alliance straight into the bot, so the march has to be turned back by what it finds on
    // arrival.
    const CalledOffCase cases[] = {
        {"he joins the alliance on the way",
         [](Realm& realm, Player& bot, const Player& me) {
             setMembership(realm, bot.user.uid, me.user.unionId, kMember);
         },
         "is an ally of yours"},
        {"he is an ally when it gets there",
         [](Realm&, Player& bot, const Player& me) { bot.user.unionId = me.user.unionId; }, "is an ally of yours"},
        {"a shield guards his city",
         [](Realm&, Player& bot, const Player&) { bot.parts.player.shieldEnd = kStartTime + 24 * 3600; },
         "peace shield"},
    };
    for (const CalledOffCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The alliance and the shield of the row before are taken back, so each march can start.
        // The five soldiers would give a fight, and with it a report, if the march were not turned
        // back.
        alterBot([](Player& bot) {
            bot.city.soldiers = {{1, 5}};
            bot.user.unionId = 0;
            bot.parts.player.shieldEnd = 0;
            bot.parts.battle.battles.clear();
        });
        alterMe([](Player& player) {
            player.city.soldiers[7] = 500;
            player.marches.clear();
            player.parts.battle.battles.clear();
        });
        const Amounts stock = bot().city.stock;
        const Json::Value troop = march(3, {{7, 100}});
        pass(troop["pathtime"].asInt() / 2);
        server->withRealm([&](Realm& realm) { test.befall(realm, *realm.find(botUid), *realm.find(uid)); });
        arrive(troop);

        // No count is asked for: a march turned back half way may already be home by now, while
        // one turned back on arrival is still returning. Any that is left must be on its way back.
        for (const March& back : me().marches) EXPECT_EQ(back.state, March::State::Back);
        EXPECT_TRUE(bot().parts.battle.battles.empty());
        EXPECT_DOUBLE_EQ(sum(bot().city.stock), sum(stock)) << "nothing was taken";
        const Json::Value mine = reports();
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_EQ(mine[0]["title"], 8) << "the plunderers came back";
        EXPECT_NE(html(mine[0]["id"].asInt()).find(test.reason), std::string::npos);
        EXPECT_EQ(client->pushes[2003]["title"], 8);
        comeHome(troop);
        EXPECT_TRUE(me().marches.empty());
        EXPECT_EQ(countOf(me().city.soldiers, 7), 500) << "all came home: nobody fought";
        alterBot([](Player& bot) { bot.user.unionId = 0; });
    }
}

TEST_F(SandboxOutcomes, ABotThatJoinsThePlayersAllianceCallsOffItsRaidAndHisAlarmGoes) {
    alterMe([](Player& player) {
        player.city.soldiers.clear();
        player.parts.battle.battles.clear();
    });
    // Raids are turned on just long enough for one to set out, at 61 seconds for an interval of
    // 60, and off again at once so that no second one disturbs the checks.
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 60});
    pass(61);
    get("City.getCitySoldier", {{"cityId", home}});
    server->setSwitches({.botPaceSeconds = 0});
    parts::troops::Hostile raid;
    int raider = 0;
    server->withRealm([&](Realm& realm) {
        Player& me = *realm.find(uid);
        ASSERT_FALSE(me.parts.troops.hostiles.empty());
        raid = me.parts.troops.hostiles.back();
        raider = realm.findByName(raid.user)->user.uid;
        // The raider is taken out of whatever alliance he was in, so that setMembership lets him
        // join the player's as a newcomer.
        realm.find(raider)->user.unionId = 0;
        setMembership(realm, raider, me.user.unionId, kMember);
    });
    get("City.getCitySoldier", {{"cityId", home}});
    EXPECT_EQ(client->pushes[20061]["troopId"], raid.id) << "the alarm goes";
    EXPECT_TRUE(get("Report.getEnemyTroops")["troops"].empty());
    // A fresh connection and login must not show the raid either, so it is gone from the realm and
    // not just from the running client.
    connect();
    EXPECT_TRUE(login()["attackTroopList"].empty());
    // The whole length of the raid passes and five seconds more, so it would have struck by now
    // had it not been called off.
    pass(static_cast<int>(raid.end - raid.start) + 5);
    get("City.getCitySoldier", {{"cityId", home}});
    EXPECT_TRUE(me().parts.battle.battles.empty()) << "no ally plunders him";
}

TEST_F(SandboxOutcomes, AMarchCarriesWhatItsLogisticsAllowAsTheMarchDialogReckonsIt) {
    // 50 hussars carry 5,000, and 7,000 with the developed player's Logistics of level 4.
    alterMe([&](Player& player) { player.city.soldiers[7] = 50; });
    // Uses ask, because the check needs the reply's ret both when the march is refused and when it
    // goes. One unit above 7,000 is refused and exactly 7,000 is accepted, so the limit itself is
    // allowed.
    const auto send = [&](const char* resources) {
        return ask("Ground.startTroop", {{"cityId", home},
                                         {"targetCid", target},
                                         {"hid", hid},
                                         {"task", 3},
                                         {"secondAdd", 0},
                                         {"takeSoldiers", "1,7,50"},
                                         {"takeResouces", resources}});
    };
    EXPECT_EQ(send("0,0,7001,0,0")["ret"], toJson(Code::NotAllowed));
    EXPECT_EQ(send("0,0,7000,0,0")["ret"], 0);
}

TEST_F(SandboxOutcomes, AMarchInBattleCannotBeRecalled) {
    alterMe([&](Player& player) {
        player.city.soldiers[7] = 500;
        // With this switch on, the plunder opens a battle that waits for the player's commands
        // instead of being settled on arrival. The bot gets 50 soldiers, as an empty city would
        // give no fight.
        player.parts.troops.battleOperation = object({{"plunderPlayerCity", 1}});
    });
    alterBot([&](Player& player) { player.city.soldiers = {{1, 50}}; });
    const Json::Value troop = march(3, {{7, 500}});
    arrive(troop);
    ASSERT_EQ(me().marches.at(0).state, March::State::InBattle) << "the switch has the player command it";
    EXPECT_EQ(refusal("City.callBackFieldTroop", {{"troopId", troop["id"]}}), Code::NotAllowed);
}

TEST_F(SandboxOutcomes, ABotsRaidIsFoughtAtThePlayersCityWhoLosesWhatWasTakenAndHasHisReport) {
    // With no soldiers, guests, defences or wall there is nobody and nothing to fight, and with no
    // warehouse nothing is hidden. The raid must then succeed and take something.
    alterMe([&](Player& player) {
        player.city.soldiers.clear();
        player.city.guests.clear();
        player.city.defences.clear();
        player.city.orders.clear();
        std::erase_if(player.city.buildings, [](const Building& building) {
            return building.bid == Bid::Wall || building.bid == Bid::Warehouse;
        });
        player.parts.battle.battles.clear();
        // The raids began while the city had its wall.
        player.parts.troops.nextRaid = kStartTime + 60;
    });
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 60});
    pass(61);
    get("City.getCitySoldier", {{"cityId", home}});
    pass(1);
    const Json::Value hostiles = get("Report.getEnemyTroops")["troops"];
    ASSERT_EQ(hostiles.size(), 1u) << "a bot's plunder is on its way";
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 0});
    // The clock stands at 62 seconds after the passes of 61 and 1. For a raid ending at 362 this
    // gives 300; the next pass of 299 stops one second before it strikes, and the pass of 2 goes
    // one second beyond.
    const int seconds = static_cast<int>(hostiles[0]["enemyTroop"]["endtime"].asInt64() - (kStartTime + 62));
    pass(seconds - 1);
    get("City.getCitySoldier", {{"cityId", home}});
    const double stockBefore = sum(me().city.stock);
    pass(2);
    get("City.getCitySoldier", {{"cityId", home}});

    const Json::Value mine = reports(2, 2);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["title"], 13);
    EXPECT_EQ(mine[0]["actionResult"], 1) << "nobody defended the city";
    EXPECT_EQ(mine[0]["happencid"], home) << "it happened at his city, and came from the raider's";
    EXPECT_NE(mine[0]["origincid"], home);
    EXPECT_EQ(client->pushes[2003]["title"], 13);
    const Player raided = me();
    const parts::battle::Fought& defended = raided.parts.battle.battles.back();
    EXPECT_GT(sum(defended.loot), 0);
    // The stock was noted a second before the raid and is read a second after it. The 2,000 leave
    // room for what the city produced in between: from 100,000 with 30,000 taken, less than 72,000
    // must remain.
    EXPECT_LT(sum(raided.city.stock), stockBefore - sum(defended.loot) + 2000) << "what was taken, less what grew";
    EXPECT_NE(html(mine[0]["id"].asInt()).find("Taken from us"), std::string::npos);
}

TEST_F(SandboxOutcomes, ABotsRaidOnAPlayerWhoCommandsHisDefenceOpensALiveBattleForHim) {
    alterMe([&](Player& player) {
        // The counterpart of the plunder switch, for attacks on his own city. The soldiers are
        // needed so that there is a side for him to command.
        player.parts.troops.battleOperation = object({{"antiPlunder", 1}});
        player.city.soldiers = {{4, 100}};
    });
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 60});
    pass(61);
    get("City.getCitySoldier", {{"cityId", home}});
    pass(1);
    const Json::Value hostiles = get("Report.getEnemyTroops")["troops"];
    ASSERT_EQ(hostiles.size(), 1u);
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 0});
    const int seconds = static_cast<int>(hostiles[0]["enemyTroop"]["endtime"].asInt64() - (kStartTime + 62));
    // Goes one second past the raid's arrival, reckoned from the 62 seconds that have passed so
    // far. The battle's id is then taken from the push, as the player did not open the battle
    // himself.
    pass(seconds + 1);
    get("City.getCitySoldier", {{"cityId", home}});
    const int battleId = client->pushes[2028]["battle"]["battleId"].asInt();
    ASSERT_GT(battleId, 0);
    const Json::Value battle = get("Battle.getBattleData", {{"battleId", battleId}});
    EXPECT_EQ(battle["resistUid"], uid);
    // His side has not finished its round, so the battle waits for his orders and does not play
    // them for him.
    EXPECT_FALSE(battle["resistEndCurrentRound"].asBool()) << "the player commands his side";
}

}  // namespace
}  // namespace sandbox
