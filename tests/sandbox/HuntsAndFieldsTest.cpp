/*
 * Plays hunts on monsters and occupations of fields against a running sandbox server, and checks
 * both what the requests answer and what the server holds. The fixture logs in, stocks the city
 * with soldiers and stamina, and picks targets by reading the realm directly. A test then sends a
 * troop by request, moves the clock by the troop's own pathtime, and compares snapshots of the
 * player taken before and after. Time matters throughout: the clock is moved first, and a request
 * after it settles what has fallen due. Several checks count from kStartTime, so they need a realm
 * that was started just before.
 */
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {
namespace {

// The two task numbers are sent with a troop; the three soldier kinds below are the same ids that
// stand second in a takeSoldiers text, so "1,8,3000" sends 3,000 of kIronCavalry.
constexpr int kHunt = 100;
constexpr int kOccupy = 4;
constexpr int kIronCavalry = 8;
constexpr int kSpearman = 4;
constexpr int kMilitia = 2;
constexpr int kFirstBotUid = 901;

class SandboxHuntsAndFields : public SandboxTest {
protected:
    void SetUp() override { start(); }

    // Runs once from SetUp and again inside tests that want an untouched realm for each case or a
    // relaunch on a folder. It must therefore set everything anew and add to nothing left from an
    // earlier call.
    void start(const std::filesystem::path& folder = {}) {
        launch(Start::Developed, folder);
        login();
        // Overwrites the counts on every start, also when a folder brings back an earlier realm.
        // Soldiers in the city can't be compared across a relaunch for that reason, while marches
        // can.
        server->withPlayer([&](Player& player) {
            home = player.city.cid;
            player.city.soldiers[kIronCavalry] = 20'000;
            player.city.soldiers[kSpearman] = 2'000;
            player.city.soldiers[kMilitia] = 2'000;
            player.parts.world.stamina = kFullStamina;
        });
        // Without this a second start would append its heroes behind the old ones, and
        // heroes.front() would still name a hero of the earlier realm.
        heroes.clear();
        const Json::Value reply = get("Ground.getStartTroopInfo", {{"cityId", home}});
        for (const Json::Value& hero : reply["heroList"]) heroes.push_back(hero["hid"].asInt());
        // Two are needed because some tests send a second hunt while the first hero is still on
        // his way home.
        ASSERT_GE(heroes.size(), 2u) << writeJson(reply).substr(0, 2000);
    }

    /// The nearest tile to home that holds a monster of the level.
    int monsterOfLevel(int level) {
        // Searches growing squares around home, so a hit lies on the edge of the current square:
        // the smaller ones were searched before and held none. 0 means nothing found yet, and it
        // stops all three loops at once.
        int found = 0;
        server->withRealm([&](Realm& realm) {
            for (int reach = 1; reach < 60 && found == 0; ++reach) {
                for (int dy = -reach; dy <= reach && found == 0; ++dy) {
                    for (int dx = -reach; dx <= reach && found == 0; ++dx) {
                        // Tiles are numbered row by row, so one row up and two to the right is
                        // home - kTileRow + 2.
                        const int tile = home + dy * kTileRow + dx;
                        const auto monster = monsterAt(realm, tile);
                        if (monster && monster->level == level) found = tile;
                    }
                }
            }
        });
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions can't be used in a
        // function that returns a value. The caller goes on with tile 0 after such a failure.
        EXPECT_NE(found, 0) << "no monster of level " << level;
        return found;
    }

    /// The nearest empty forest: a field that yields wood and holds no monster.
    int emptyForest() {
        int found = 0;
        server->withRealm([&](Realm& realm) {
            // Walks the tile ids upwards from two right of home, over 60 rows, and takes the first
            // that fits. The distance limit drops tiles that are in those rows but far to the
            // side, which would make for long marches.
            for (int tile = home + 2; found == 0 && tile < home + 60 * kTileRow; ++tile) {
                const TileInfo info = tileInfo(realm, tile);
                if (info.kind == TileKind::Forest && info.ownercid == 0 && !monsterAt(realm, tile) &&
                    isFieldTile(realm, tile) && distance(home, tile) < 30)
                    found = tile;
            }
        });
        EXPECT_NE(found, 0);
        return found;
    }

    /// With the first idle hero, or the second.
    Json::Value hunt(int tile, const std::string& soldiers, int hero = 0) {
        // Gives the whole reply, not just its troop, so that a test can read "ret" of a refused
        // hunt as well as "troop" of an accepted one. The hero is an index into heroes; at()
        // throws if it is out of range.
        return ask("Ground.startAttackMonster", {{"cityId", home},
                                                 {"targetCid", tile},
                                                 {"hid", heroes.at(static_cast<std::size_t>(hero))},
                                                 {"task", kHunt},
                                                 {"takeSoldiers", soldiers}});
    }
    // Goes with the first hero and hands back only the troop, so it suits occupations that are
    // expected to start.
    Json::Value occupy(int tile, const std::string& soldiers) {
        return get("Ground.startTroop", {{"cityId", home},
                                         {"targetCid", tile},
                                         {"hid", heroes.front()},
                                         {"task", kOccupy},
                                         {"secondAdd", 0},
                                         {"takeSoldiers", soldiers},
                                         {"takeResouces", "0,0,0,0,0"}})["troop"];
    }

    /// Lets the time pass, and a request bring the realm up to it.
    void wait(Time seconds) {
        pass(static_cast<int>(seconds));
        get("City.getCitySoldier", {{"cityId", home}});
    }

    // Gives a copy, which stays valid after withPlayer has returned. It is empty once the player's
    // list no longer has the march, be it that the troop is home or that no one survived.
    std::optional<March> march(int id) {
        std::optional<March> held;
        server->withPlayer([&](Player& player) {
            if (const March* found = findBy(player.marches, &March::id, id)) held = *found;
        });
        return held;
    }
    // A snapshot: it doesn't follow later changes, which is what the before and after comparisons
    // rely on. Call it again to see the present state.
    Player player() {
        Player copy;
        server->withPlayer([&](Player& held) { copy = held; });
        return copy;
    }
    bool standsOnMap(int tile) {
        bool stands = false;
        server->withRealm([&](Realm& realm) { stands = monsterAt(realm, tile).has_value(); });
        return stands;
    }
    // The city id of the tile's owner, 0 for a tile that no one holds.
    int holder(int tile) {
        int cid = 0;
        server->withRealm([&](Realm& realm) { cid = tileInfo(realm, tile).ownercid; });
        return cid;
    }

    // The city's id is also its tile's number: it goes into requests as cityId and is the origin
    // of the tile arithmetic above.
    int home = 0;
    std::vector<int> heroes;
};

TEST_F(SandboxHuntsAndFields, AHuntIsFoughtWithTheBattleRulesAndItsReportReplaysThatFight) {
    struct Case {
        const char* what;
        int sid, count;
        // 0 when the attacker has won, 1 when he has lost.
        int result;
        bool monsterStays;
    };
    const Case cases[] = {
        {"a strong troop wins", kIronCavalry, 3000, 0, false},
        {"a weak troop loses", kMilitia, 15, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own realm and a clock back at kStartTime; the report's time and the
        // march's end below are counted from there.
        start();
        const int tile = monsterOfLevel(3);
        const Player before = player();
        const Json::Value troop = hunt(tile, fmt::format("1,{},{}", c.sid, c.count))["troop"];
        ASSERT_TRUE(troop.isObject());
        EXPECT_EQ(troop["targetLevel"], 3);
        const int id = troop["id"].asInt();
        const Time pathtime = troop["pathtime"].asInt();
        wait(pathtime);

        const Player fought = player();
        // A beaten troop may have no survivors and then no march, so only a victory demands that
        // it is still there.
        ASSERT_TRUE(march(id) || c.result != 0);
        ASSERT_EQ(fought.parts.battle.battles.size(), before.parts.battle.battles.size() + 1);
        const parts::battle::Fought& report = fought.parts.battle.battles.back();
        EXPECT_EQ(report.kind, 34);
        EXPECT_EQ(report.result, c.result);
        EXPECT_EQ(report.time, kStartTime + pathtime) << "fought when the troop got there";
        const Counts sent{{c.sid, c.count}};
        // The report keeps both counts: soldiers is what set out, left is what survived. The
        // losses further down come from the difference.
        EXPECT_EQ(report.attack.soldiers, sent) << "the replay shows this march's soldiers";
        // The monster's band follows from its tile and level alone, so the test can work it out
        // again instead of reading it before the fight.
        EXPECT_EQ(report.resist.soldiers, monsterBand({.tile = tile, .level = 3}));
        EXPECT_FALSE(report.rounds.empty());
        const Json::Value detail = get("Report.getReportDetail", {{"reportId", report.reportId}});
        EXPECT_EQ(detail["reports"].size(), report.rounds.size());
        EXPECT_EQ(detail["reports"][0]["report"], report.rounds[0]);
        EXPECT_EQ(get("Report.getReportHtmlContent",
                      {{"reportId", report.reportId}, {"reportType", 0}, {"viewPlace", 0}})["battleId"],
                  report.battleId);
        EXPECT_EQ(get("Report.getReport",
                      {{"reportType", 0}, {"subType", 0}, {"startIndex", 0}, {"endIndex", 0}})["reports"][0]["title"],
                  34);

        EXPECT_EQ(standsOnMap(tile), c.monsterStays);
        // Of the lost, a third are wounded, rounded down: 3,000 sent and 2,900 left make 100 lost
        // and 33 wounded.
        const int lost = c.count - countOf(report.attack.left, c.sid);
        const std::optional<March> carrying = march(id);
        // The wounded travel with the march while there is one, and otherwise are already with the
        // player. Adding both places makes the sum hold for either outcome.
        EXPECT_EQ(countOf(fought.parts.troops.wounded, c.sid) + (carrying ? countOf(carrying->wounded, c.sid) : 0),
                  countOf(before.parts.troops.wounded, c.sid) + lost / 3)
            << "the wounded, on their way home or, with no one left to bring them, in the school";
        EXPECT_EQ(fought.parts.world.stamina, kFullStamina - kHuntStamina) << "spent once, at the start";

        const std::optional<March> back = march(id);
        if (c.result == 0) {
            ASSERT_TRUE(back);
            EXPECT_EQ(back->state, March::State::Back);
            // The way home takes as long as the way out, counted from the fight and not from the
            // request that settled it.
            EXPECT_EQ(back->work.end, kStartTime + 2 * pathtime);
            EXPECT_GT(back->load.food, 0) << "the loot";
            EXPECT_EQ(toJson(report.loot), toJson(back->load)) << "which the report tells";
            const std::string html =
                get("Report.getReportHtmlContent",
                    {{"reportId", report.reportId}, {"reportType", 0}, {"viewPlace", 0}})["htmlContent"]
                    .asString();
            EXPECT_NE(html.find("Carried off"), std::string::npos) << html;
            // The highest level beaten, not a number of victories: the developed player already
            // stands at 4, and a win at level 3 doesn't change that.
            EXPECT_EQ(fought.parts.world.monstersBeaten, std::max(4, 3));
            // Emptied so that the food found after the wait can be set against the load. The check
            // is "at least", which leaves room for what the city grows meanwhile.
            server->withPlayer([](Player& p) { p.city.stock = {}; });
            wait(pathtime);
            EXPECT_FALSE(march(id));
            EXPECT_GE(player().city.stock.food, back->load.food) << "the loot is in the city";
            // The wounded don't rejoin the city's soldiers on return: all the lost are missing
            // here, and their third shows up in wounded.
            EXPECT_EQ(countOf(player().city.soldiers, c.sid), countOf(before.city.soldiers, c.sid) - lost);
            EXPECT_EQ(countOf(player().parts.troops.wounded, c.sid),
                      countOf(before.parts.troops.wounded, c.sid) + lost / 3)
                << "home with the troop";
        } else if (back) {
            // A beaten troop with survivors still walks home, with empty hands.
            EXPECT_EQ(back->state, March::State::Back);
            EXPECT_EQ(back->load.food, 0);
        }
    }
}

TEST_F(SandboxHuntsAndFields, AMonsterOfSeveralLivesLeavesTheMapWithItsLastAndAHuntIsCheckedBeforeItStarts) {
    const int tile = monsterOfLevel(7);
    // The whole course below, one victory that leaves the monster standing and a second that
    // removes it, depends on this number.
    EXPECT_EQ(monsterLives({.level = 7}), 2);
    EXPECT_EQ(static_cast<int>(refusal("Ground.startAttackMonster", {{"cityId", home},
                                                                     {"targetCid", tile},
                                                                     {"hid", heroes.front()},
                                                                     {"task", kHunt},
                                                                     {"takeSoldiers", "1,8,5000"}})),
              static_cast<int>(Code::NotAllowed))
        << "beaten only up to level 4";
    // Enough to be let at level 7, and still below it, so that the kill can be seen to raise it to
    // 7.
    server->withPlayer([](Player& p) { p.parts.world.monstersBeaten = 6; });
    // One short of the price of a hunt, the highest amount that must still be refused.
    server->withPlayer([](Player& p) { p.parts.world.stamina = kHuntStamina - 1; });
    EXPECT_EQ(static_cast<int>(hunt(tile, "1,8,5000")["ret"].asInt()), static_cast<int>(Code::NotAllowed))
        << "no stamina";
    // Has to pay for both hunts that follow, as nothing fills it up between them.
    server->withPlayer([](Player& p) { p.parts.world.stamina = kFullStamina; });

    Time pathtime = hunt(tile, "1,8,5000", 0)["troop"]["pathtime"].asInt();
    wait(pathtime);
    EXPECT_EQ(player().parts.battle.battles.back().result, 0);
    EXPECT_TRUE(standsOnMap(tile)) << "one life lost of two";
    // The second hero, because the first has only just fought and needs another pathtime to get
    // home.
    pathtime = hunt(tile, "1,8,5000", 1)["troop"]["pathtime"].asInt();
    wait(pathtime);
    EXPECT_EQ(player().parts.battle.battles.back().result, 0);
    EXPECT_FALSE(standsOnMap(tile));
    // Raised by the last life only being gone: the level now counts as beaten.
    EXPECT_EQ(player().parts.world.monstersBeaten, 7);
    EXPECT_EQ(static_cast<int>(hunt(tile, "1,8,5000", 0)["ret"].asInt()), 1047) << "gone from the map";

    // It comes back, whole, in time; the player is told that the map has its monsters again.
    wait(kMonsterReturns - 2 * pathtime - 10);
    // Still 2 * pathtime + 10 seconds before its return. The two waits together make exactly
    // kMonsterReturns since the last life was lost.
    EXPECT_FALSE(standsOnMap(tile));
    // Forgets an earlier push of this number, so that the check below can only be met by a new
    // one.
    client->pushes.erase(1012);
    wait(2 * pathtime + 10);
    EXPECT_TRUE(standsOnMap(tile));
    EXPECT_TRUE(client->pushes.contains(1012));
    // An entry in hunted records lives lost; having none means that the monster is at full
    // strength.
    server->withRealm([&](Realm& realm) { EXPECT_FALSE(realm.parts.world.hunted.contains(tile)) << "both lives"; });
}

TEST_F(SandboxHuntsAndFields, AMonsterThatLostSomeOfItsLivesHealsOneForEachHalfHourUnbeaten) {
    const int tile = monsterOfLevel(7);
    server->withPlayer([](Player& p) { p.parts.world.monstersBeaten = 6; });
    // A monster without an entry has lost nothing, so a missing one reads as 0.
    const auto livesLost = [&] {
        int lost = 0;
        server->withRealm([&](Realm& realm) {
            const auto found = realm.parts.world.hunted.find(tile);
            lost = found == realm.parts.world.hunted.end() ? 0 : found->second.livesLost;
        });
        return lost;
    };
    const Time pathtime = hunt(tile, "1,8,5000", 0)["troop"]["pathtime"].asInt();
    wait(pathtime);
    ASSERT_EQ(player().parts.battle.battles.back().result, 0);
    EXPECT_EQ(livesLost(), 1);
    // The troop comes home; the monster stays wounded until half an hour after its loss.
    wait(kMonsterReturns - 10);
    // Ten seconds before the healing is due. The next wait of 20 ends ten seconds after it, so the
    // two checks enclose the moment.
    EXPECT_EQ(livesLost(), 1);
    wait(20);
    EXPECT_EQ(livesLost(), 0) << "healed";
    server->withPlayer([](Player& p) { p.parts.world.stamina = kFullStamina; });
    wait(hunt(tile, "1,8,5000", 1)["troop"]["pathtime"].asInt());
    ASSERT_EQ(player().parts.battle.battles.back().result, 0);
    EXPECT_TRUE(standsOnMap(tile)) << "a healed monster must be beaten for all its lives again";
    // Counted afresh: had the first loss not been healed, this victory would have been the second
    // and taken the monster off the map.
    EXPECT_EQ(livesLost(), 1);
}

TEST_F(SandboxHuntsAndFields, AHuntRecalledOnTheWayFightsNothingAndBringsItsSoldiersBack) {
    const int tile = monsterOfLevel(3);
    const Player before = player();
    const Json::Value troop = hunt(tile, "1,8,3000")["troop"];
    const int id = troop["id"].asInt();
    const Time pathtime = troop["pathtime"].asInt();
    // Turned back halfway. With a pathtime of 600 it is recalled at 300, and the wait of another
    // 600 ends at 900, before a full journey there and back would.
    wait(pathtime / 2);
    EXPECT_EQ(get("City.callBackFieldTroop", {{"troopId", id}})["troop"]["state"], 1);
    wait(pathtime);
    EXPECT_FALSE(march(id));
    const Player after = player();
    EXPECT_EQ(after.parts.battle.battles.size(), before.parts.battle.battles.size());
    EXPECT_EQ(countOf(after.city.soldiers, kIronCavalry), countOf(before.city.soldiers, kIronCavalry));
    EXPECT_TRUE(standsOnMap(tile));
    // The stamina was spent at the start and isn't given back by a recall.
    EXPECT_EQ(after.parts.world.stamina, kFullStamina - kHuntStamina);
}

TEST_F(SandboxHuntsAndFields, AnOccupiedFieldIsHeldItsTroopGathersToItsFullLoadAndComesHomeWithItAlsoAcrossARelaunch) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "valtorre-fields-test";
    // Clears what a run that was broken off may have left; start would otherwise pick up that
    // realm instead of a new one.
    std::filesystem::remove_all(folder);
    start(folder);
    const int tile = emptyForest();
    get("City.setGlobalSetting", {{"autoDiscardField", 1}, {"autoGather", 1}});
    const Json::Value troop = occupy(tile, "1,4,100");
    EXPECT_EQ(troop["cityType"], static_cast<int>(TileKind::Forest)) << "the troop's record names its field";
    EXPECT_GT(troop["targetLevel"].asInt(), 0);
    const int id = troop["id"].asInt();
    const Time pathtime = troop["pathtime"].asInt();
    wait(pathtime);

    std::optional<March> staying = march(id);
    ASSERT_TRUE(staying);
    EXPECT_EQ(staying->state, March::State::Staying);
    // The autoGather setting made it begin on arrival. Without it a troop stays idle until
    // City.gatherFieldStart, as the next test shows.
    EXPECT_EQ(staying->isGather, 1);
    EXPECT_EQ(staying->gatherStartTime, kStartTime + pathtime);
    EXPECT_EQ(holder(tile), home);
    const Json::Value states = get("World.getMyFieldState", {{"cityId", home}})["fieldStateList"];
    ASSERT_EQ(states.size(), 1u);
    // Field requests and replies name a tile by its grid id, while Ground.startTroop takes the
    // tile number itself.
    EXPECT_EQ(states[0]["wid"], gridIdOf(tile));
    EXPECT_EQ(states[0]["isGather"], 1);
    EXPECT_EQ(states[0]["stayTroop"], 1);
    const Json::Value detail = get("City.getFieldDetail", {{"wid", gridIdOf(tile)}});
    ASSERT_EQ(detail["troopInfos"].size(), 1u);
    EXPECT_EQ(detail["gatherInfo"]["troopid"], id);
    bool listed = false;
    const Json::Value fields = get("City.getCityField", {{"cityId", home}})["fields"];
    for (const Json::Value& field : fields) listed = listed || field["wid"] == gridIdOf(tile);
    EXPECT_TRUE(listed) << "the government's list of fields";

    // 100 spearmen carry 4,000; the forest fills them some hours later, which a relaunch does not change.
    const Time full = staying->work.end;
    EXPECT_GT(full, staying->gatherStartTime + kHour);
    EXPECT_LT(full, staying->gatherStartTime + kDay);
    // Seconds from kStartTime to one minute before the load is full. If full is at 10,000 and
    // pathtime is 600, this is 9,940, and the wait below is the remaining 9,340.
    const Time beforeFull = full - 60 - kStartTime;
    wait(beforeFull - pathtime);
    ASSERT_EQ(march(id)->state, March::State::Staying);
    start(folder);
    // After the relaunch the wait is counted from kStartTime again, so it takes in the whole span:
    // 9,940 + 60 ends exactly at full.
    wait(beforeFull + 60);
    const std::optional<March> back = march(id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->state, March::State::Back);
    // A spearman carries 40, so 100 of them are full at 4,000.
    EXPECT_DOUBLE_EQ(back->load.wood, 4000);
    EXPECT_EQ(back->work.end, full + pathtime) << "home from when it was full";
    EXPECT_EQ(holder(tile), 0) << "given up as it left, as the lord asked";
    server->withPlayer([](Player& p) { p.city.stock.wood = 0; });
    wait(pathtime);
    EXPECT_FALSE(march(id));
    EXPECT_GE(player().city.stock.wood, 4000);
    std::filesystem::remove_all(folder);
}

TEST_F(SandboxHuntsAndFields, ATroopRecalledFromItsFieldBringsWhatItGatheredAndTheFirstHourBringsNothing) {
    // The two field settings aren't switched on in this test: the troop must be told to gather,
    // and the field is kept when it leaves.
    const int tile = emptyForest();
    const Json::Value troop = occupy(tile, "1,4,1000");
    const int id = troop["id"].asInt();
    const Time pathtime = troop["pathtime"].asInt();
    wait(pathtime);
    ASSERT_TRUE(march(id));
    ASSERT_EQ(march(id)->isGather, 0) << "it waits to be told";
    // Sent with troopId 0, the request settles on the troop that stands on the field and names it
    // in its reply.
    const Json::Value gathering = get("City.gatherFieldStart", {{"wid", gridIdOf(tile)}, {"troopId", 0}})["gatherInfo"];
    EXPECT_EQ(gathering["troopid"], id);
    EXPECT_GT(gathering["fooduse"].asInt(), 0);

    wait(30 * 60);
    const Json::Value early = get("City.gatherFieldEnd", {{"wid", gridIdOf(tile)}});
    EXPECT_EQ(early["resList"].size(), 0u) << "nothing in the first hour";
    get("City.gatherFieldStart", {{"wid", gridIdOf(tile)}, {"troopId", id}});
    // Copied after gathering was started a second time, so gatherStartTime is that of the new
    // start and the half hour before counts for nothing.
    const March started = *march(id);
    wait(3 * kHour);
    // Uses the game's own rule for the expected amount; the test is that the recall pays out just
    // this.
    const Amounts expected = gatheredBy(started, started.gatherStartTime + 3 * kHour);
    EXPECT_GT(expected.wood, 0);
    // 1,000 spearmen could carry 40,000. Staying below shows that the three hours set the amount
    // and not a full load.
    EXPECT_LT(expected.wood, 40'000);
    // Reads a new snapshot on each call. The pointer from findBy leads into a temporary Player,
    // which lives until the end of this expression, so exp must be taken right here.
    const auto heroExp = [&] { return findBy(player().heroes, &Hero::hid, heroes.front())->exp; };
    const int expBefore = heroExp();
    const Json::Value recalled = get("City.callBackFieldTroop", {{"troopId", id}})["troop"];
    EXPECT_GT(heroExp(), expBefore) << "the hero learnt from the gathering";
    EXPECT_EQ(recalled["state"], 1);
    EXPECT_DOUBLE_EQ(march(id)->load.wood, expected.wood);
    EXPECT_EQ(holder(tile), home) << "the city keeps the field";
    EXPECT_EQ(refusal("City.callBackFieldTroop", {{"troopId", id}}), Code::NotAllowed) << "once";
}

TEST_F(SandboxHuntsAndFields, AFieldThatAnotherLordHoldsIsFoughtForFirst) {
    struct Case {
        const char* what;
        std::string soldiers;
        bool taken;
    };
    const Case cases[] = {
        {"the stronger takes it", "1,8,4000", true},
        {"the weaker turns back", "1,2,20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        const int tile = emptyForest();
        int botCity = 0;
        // Writes the bot's hold on the field straight into the realm. Both parts are needed: the
        // changed entry makes the city the owner, and the staying march is the garrison that
        // fights for it.
        server->withRealm([&](Realm& realm) {
            Player& bot = *realm.find(kFirstBotUid);
            botCity = bot.city.cid;
            // Out of any alliance, so that ties between the two lords play no part in the attack.
            bot.user.unionId = 0;
            realm.parts.world.changed[tile] = {.kind = 3, .uid = bot.user.uid, .cid = botCity};
            bot.marches.push_back({.id = bot.nextId(),
                                   .task = March::Task::Occupy,
                                   .state = March::State::Staying,
                                   .uid = bot.user.uid,
                                   .cid = botCity,
                                   .targetcid = tile,
                                   .soldiers = {{kSpearman, 300}},
                                   .pathtime = 60});
        });
        ASSERT_EQ(holder(tile), botCity);
        const Json::Value troop = occupy(tile, c.soldiers);
        const int id = troop["id"].asInt();
        wait(troop["pathtime"].asInt());

        const Player after = player();
        ASSERT_FALSE(after.parts.battle.battles.empty());
        const parts::battle::Fought& report = after.parts.battle.battles.back();
        // The report is seen from the attacker's side: 0 is a field taken.
        EXPECT_EQ(report.result, c.taken ? 0 : 1);
        EXPECT_EQ(report.resist.soldiers, (Counts{{kSpearman, 300}}));
        int defenderReports = 0;
        std::size_t guards = 0;
        server->withRealm([&](Realm& realm) {
            const Player& bot = *realm.find(kFirstBotUid);
            // Adds 1 for each of the bot's reports on this same battle, so a sum of 1 rules out a
            // missing report as well as a double one.
            for (const auto& fought : bot.parts.battle.battles) defenderReports += fought.battleId == report.battleId;
            // Counts the bot's marches bound to the tile: none after a defeat, the one garrison
            // still there after a defence.
            for (const March& guard : bot.marches) guards += guard.targetcid == tile;
        });
        EXPECT_EQ(defenderReports, 1) << "both sides have their report";
        EXPECT_EQ(holder(tile), c.taken ? home : botCity);
        EXPECT_EQ(guards, c.taken ? 0u : 1u);
        const std::optional<March> ours = march(id);
        if (c.taken) {
            ASSERT_TRUE(ours);
            EXPECT_EQ(ours->state, March::State::Staying);
        } else if (ours) {
            EXPECT_EQ(ours->state, March::State::Back);
        }
    }
}

}  // namespace
}  // namespace sandbox
