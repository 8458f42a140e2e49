/*
 * Asks the sandbox server about its map, towns, favourites, alliance lands and great boss, and
 * compares the replies with known values or the realm's own state. Places go by two numbers: a
 * tile is its row times kTileRow plus its column, while a wid is the number of a ten by ten block
 * times 100 plus the place inside it. Each test launches a developed realm and logs in before its
 * first request. The steps of the boss test build on each other, since later ones need the damage,
 * pushes and clock that earlier ones left.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {
namespace {

class SandboxWorld : public SandboxTest {
protected:
    // The request takes its block inside an array even when there is just one, so the number is
    // wrapped here.
    Json::Value block(int id) {
        Json::Value ids(Json::arrayValue);
        ids.append(id);
        return get("World.getMapRawBlockData", {{"blockData", ids}});
    }
};

TEST_F(SandboxWorld, ABlockHoldsItsHundredTilesWithTheirMonsters) {
    launch(Start::Developed);
    const int home = login()["city"]["cid"].asInt();
    // Tens of rows make the hundreds of a block's number and tens of columns the rest. With 1,000
    // tiles to a row, tile 225230 is row 225, column 230, so its block is 22 * 100 + 23 = 2223.
    const int homeBlock = home / kTileRow / 10 * 100 + home % kTileRow / 10;
    const Json::Value reply = block(homeBlock);
    ASSERT_EQ(reply["blocks"].size(), 100u);
    std::set<int> kinds;
    bool homeSeen = false;
    for (const Json::Value& grid : reply["blocks"]) {
        EXPECT_EQ(grid["wid"].asInt() / 100, homeBlock);
        kinds.insert(grid["type"].asInt());
        const int owner = grid["ownercid"].asInt();
        EXPECT_GE(owner, -1);
        // A city's tile always has an owner.
        if (grid["type"].asInt() == 0) EXPECT_GT(owner, 0);
        const int wid = grid["wid"].asInt();
        // Turns a wid back into a tile. For 222350 the block gives rows from 220 and columns from
        // 230, and the last two digits add 5 rows and 0 columns: 220,000 + 5,000 + 230 + 0 =
        // 225230, again with rows of 1,000.
        const int tile = wid / 10000 * 10 * kTileRow + wid % 100 / 10 * kTileRow + wid % 10000 / 100 * 10 + wid % 10;
        // Touched at the home tile alone, so it stays false both when the block leaves that tile
        // out and when the tile names another owner.
        if (tile == home) homeSeen = owner == home;
    }
    EXPECT_TRUE(homeSeen);
    EXPECT_GE(kinds.size(), 3u);
    for (const Json::Value& monster : reply["monsters"]) {
        EXPECT_EQ(monster["wid"].asInt() / 100, homeBlock);
        EXPECT_GE(monster["level"].asInt(), 1);
        EXPECT_LE(monster["level"].asInt(), 20);
    }
    // The last block of the world holds only its one tile on the map.
    EXPECT_EQ(block(5050)["blocks"].size(), 1u);
    // One block to a request: a single number in the array is answered, two are refused.
    Json::Value two(Json::arrayValue);
    two.append(1);
    two.append(2);
    EXPECT_EQ(refusal("World.getMapRawBlockData", {{"blockData", two}}), Code::BadRequest);
    EXPECT_EQ(refusal("World.getMapRawBlockData", {{"blockData", Json::Value(Json::arrayValue).append(5151)}}),
              Code::BadRequest);
}

TEST_F(SandboxWorld, TheRealmsTownsAndTheRivalsCitiesAreTold) {
    launch(Start::Developed);
    const int uid = login()["user"]["uid"].asInt();
    const Json::Value capital = get("World.getMapGridCityInfo", {{"cids", "225230"}})["blocks"][0];
    EXPECT_EQ(capital["cityName"], "Roma");
    EXPECT_EQ(capital["type"], 4);
    EXPECT_LE(capital["uid"].asInt(), 896);
    // Every rival stands in one of the relations, and the player's own city in his own.
    std::set<int> codes;
    server->withRealm([&](Realm& realm) {
        const Player* me = realm.find(uid);
        // A failed ASSERT leaves the lambda only, not the test. That is enough to keep the null
        // pointer from being followed below, and the count of codes after the callback then fails
        // as well.
        ASSERT_NE(me, nullptr);
        EXPECT_EQ(relationCode(*me, *me), 0);
        for (const Player& other : realm.players) {
            // Only the bots are gathered, so the player's relation to himself cannot count as one
            // of the three kinds asked for.
            if (other.bot.isBot) codes.insert(relationCode(*me, other));
        }
        // The capital covers four tiles, which all name it.
        for (const int tile : {225230, 225229, 224230, 224229}) EXPECT_EQ(tileInfo(realm, tile).ownercid, 225230);
    });
    EXPECT_GE(codes.size(), 3u);
}

TEST_F(SandboxWorld, FavouritesAreKeptRenamedAndDeletedWithinTheirLimits) {
    launch(Start::Developed);
    login();
    const Json::Value list = get("World.getFavouritesList");
    EXPECT_EQ(list["maxCount"], 30);
    ASSERT_EQ(list["favourList"].size(), 5u);
    EXPECT_EQ(list["favourList"][0]["type"], 0) << "Roma is a city";
    EXPECT_EQ(list["favourList"][0]["cityType"], 4);
    EXPECT_EQ(list["cityList"].size(), 1u);

    // The tile is row 123, column 45. It becomes the sixth favourite beside the five that a
    // developed player starts with.
    const Json::Value added = get("World.addFavourites", {{"targetCid", 123'045}, {"name", "Ford"}, {"comments", "3"}});
    EXPECT_EQ(added["favour"]["comments"], "3");
    const int id = added["favour"]["id"].asInt();
    // A tile can be kept once: another name and comment do not make the same target a new
    // favourite.
    EXPECT_EQ(refusal("World.addFavourites", {{"targetCid", 123'045}, {"name", "Again"}, {"comments", "1"}}),
              Code::NotAllowed);
    EXPECT_EQ(refusal("World.addFavourites", {{"targetCid", 124'045}, {"name", ""}, {"comments", "1"}}), Code::BadName);
    EXPECT_EQ(refusal("World.addFavourites", {{"targetCid", 124'045}, {"name", "Ford"}, {"comments", "4"}}),
              Code::BadRequest);
    // Row 501 lies off the map, whose last block, asked for in the first test, starts at row 500
    // and column 500 and has that one tile.
    EXPECT_EQ(refusal("World.addFavourites", {{"targetCid", 501'001}, {"name", "Ford"}, {"comments", "1"}}),
              Code::BadRequest);
    get("World.setFavouritesName", {{"favourId", id}, {"name", "Old ford"}, {"comments", "2"}});
    // Five favourites and one added make six, and one deleted leaves five. The size therefore also
    // shows that none of the refused additions was kept, and the renamed one has moved up to index
    // 4.
    const Json::Value after = get("World.deleteFavourites", {{"favourId", 1}});
    ASSERT_EQ(after["favourList"].size(), 5u);
    EXPECT_EQ(after["favourList"][4]["name"], "Old ford");
    EXPECT_EQ(after["favourList"][4]["comments"], "2");
    EXPECT_EQ(refusal("World.deleteFavourites", {{"favourId", 1}}), Code::NotFound);
}

TEST_F(SandboxWorld, TheOverviewTellsTheCapitalsAndEveryLandRegionsHolder) {
    launch(Start::Developed);
    const int home = login()["city"]["cid"].asInt();
    const Json::Value overview = get("World.getWorldMapOverview");
    EXPECT_EQ(overview["capitalCityList"].size(), 26u) << "the capital and the 25 provinces' cities";
    EXPECT_EQ(overview["myCityList"][0], home);
    const Json::Value powers = get("World.getUnionPowers");
    std::size_t regions = 0;
    // The keys have to be spelt just as the reply spells them. A key that is not there reads as
    // null, whose text is empty, so its regions would be missing from the sum.
    for (const char* list :
         {"npcPowerList", "myUnionPowerList", "noramlUnionPowerList", "friendUnionPowerList", "enemyUnionPowerList"}) {
        const std::string text = powers[list].asString();
        // A list is text with commas between its entries, so it holds one more entry than commas:
        // "3,7,12" has two commas and three regions. Empty text has to be skipped, or it would
        // count as one.
        if (!text.empty()) regions += static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    }
    EXPECT_EQ(regions, 100u) << "each region once";
    EXPECT_NE(powers["myUnionPowerList"].asString(), "") << "the player's alliance holds his region";
    EXPECT_NE(powers["myUnionPositionList"].asString().find(std::to_string(home)), std::string::npos);
}

TEST_F(SandboxWorld, TheBossStandsOnItsTileFallsToMarchesAndComesBackWithTheNextWave) {
    launch(Start::Developed);
    const int home = login()["city"]["cid"].asInt();
    constexpr int kBossBlock = 2624;
    // The block's number times 100 plus place 0, its first corner. By the arithmetic of the first
    // test that is row 260, column 240.
    constexpr int kBossWid = 262400;
    int bossTiles = 0;
    const Json::Value around = block(kBossBlock);
    for (const Json::Value& grid : around["blocks"]) {
        if (grid["type"].asInt() == static_cast<int>(TileKind::Boss)) {
            ++bossTiles;
            EXPECT_EQ(grid["wid"].asInt(), kBossWid);
        }
    }
    EXPECT_EQ(bossTiles, 1);
    server->withRealm([](Realm& realm) { EXPECT_FALSE(isFree(realm, kBossTile - 1)) << "no city under its figure"; });

    const Json::Value list = get("Boss.getBossList");
    ASSERT_EQ(list["bossList"].size(), 5u) << "the great boss and its wave's four small ones";
    EXPECT_EQ(list["bossList"][0]["type"], 1);
    for (unsigned i = 1; i < list["bossList"].size(); ++i)
        EXPECT_EQ(list["bossList"][i]["hp"].asInt64(), 0) << "the first wave's small bosses fell before it began";
    const std::int64_t blood = list["bossList"][0]["hp"].asInt64();
    // The wave is already under way at launch, so the blood left is noted and later sums start
    // from it, not from the full amount.
    EXPECT_LT(blood, list["bossList"][0]["oriHp"].asInt64());
    const Json::Value ranks = get("Boss.getABossUnionRank", {{"wid", kBossWid}});
    ASSERT_GE(ranks["unionRankList"].size(), 1u);
    EXPECT_EQ(ranks["unionRankList"][0]["rank"], 1);
    EXPECT_GE(ranks["userRankList"].size(), 1u) << "the player's own alliance";
    EXPECT_EQ(ranks["finalBlowUserName"], "") << "nobody has struck the last blow yet";
    EXPECT_EQ(refusal("Boss.getABossUnionRank", {{"wid", 1}}), Code::NotFound);

    // Sends one march of 100 soldiers at the boss and lets a day go by, which is time enough for
    // it to strike. The first request afterwards has the server catch up, and the second lets the
    // client read what was pushed behind that reply.
    const auto attack = [&] {
        get("Ground.startAttackMonster",
            {{"cityId", home}, {"targetCid", kBossTile}, {"hid", 3}, {"task", 99}, {"takeSoldiers", "1,4,100"}});
        pass(86'400);
        get("Boss.getBossList");
        // The pushes follow the reply.
        get("Boss.getBossRewards");
    };
    // The newest report of a strike at the boss among the mail's battles, and its body.
    const auto newestReport = [&] {
        const Json::Value reports = get(
            "Report.getReport", {{"startIndex", 0}, {"endIndex", 50}, {"reportType", 1}, {"subType", 2}})["reports"];
        // The first match is returned, so this gives the newest strike as long as the mail lists
        // the latest first. Without a match the result is a null value, and the comparisons of the
        // callers fail on it.
        for (const Json::Value& report : reports) {
            if (report["title"] == kBossStrikeReport) return report;
        }
        return Json::Value();
    };
    const auto body = [&](const Json::Value& report) {
        return get("Report.getReportHtmlContent",
                   {{"reportId", report["id"]}, {"reportType", 0}, {"viewPlace", 0}})["htmlContent"]
            .asString();
    };
    // A push stays in the client's map until it is erased, so an older one has to go before its
    // presence can prove anything. Marches already under way are dropped too, leaving this strike
    // alone on the road.
    client->pushes.erase(2003);
    server->withPlayer([](Player& player) { player.marches.clear(); });
    attack();
    ASSERT_TRUE(client->pushes.contains(2003)) << "the strike's report is told";
    EXPECT_EQ(client->pushes[2003]["title"], kBossStrikeReport);
    ASSERT_TRUE(client->pushes.contains(1017));
    // The blow is exact: each of the 100 soldiers takes kBlowPerSoldier from the blood noted
    // before the march.
    EXPECT_EQ(client->pushes[1017]["hp"].asInt64(), blood - 100 * kBlowPerSoldier);
    const Json::Value struck = newestReport();
    EXPECT_EQ(struck["title"], kBossStrikeReport);
    EXPECT_EQ(struck["happencid"], kBossTile);
    EXPECT_EQ(struck["origincid"], home);
    const std::string told = body(struck);
    EXPECT_NE(told.find("Damage dealt: " + withCommas(100.0 * kBlowPerSoldier)), std::string::npos) << told;
    EXPECT_NE(told.find("Blood left: " + withCommas(static_cast<double>(blood - 100 * kBlowPerSoldier))),
              std::string::npos)
        << told;

    // Damage equal to the full blood leaves nothing to take, so the next strike is the one that
    // fells the boss, however few its soldiers.
    server->withRealm([](Realm& realm) { realm.parts.world.boss.damage = kBossFullBlood; });
    attack();
    ASSERT_TRUE(client->pushes.contains(1018));
    EXPECT_EQ(client->pushes[1018]["boss"]["hp"].asInt64(), 0);
    const Json::Value felled = newestReport();
    EXPECT_NE(felled["id"], struck["id"]) << "each strike has its report";
    EXPECT_EQ(felled["actionResult"], 0);
    EXPECT_NE(body(felled).find("final blow"), std::string::npos) << body(felled);
    const Json::Value fallen = get("Boss.getBossList");
    EXPECT_EQ(fallen["bossList"][0]["hp"].asInt64(), 0);
    EXPECT_GT(fallen["nextBossFreshTime"].asInt64(), fallen["bossList"][0]["finishTime"].asInt64());
    std::string name;
    server->withPlayer([&](Player& player) { name = player.user.name; });
    EXPECT_EQ(get("Boss.getABossUnionRank", {{"wid", kBossWid}})["finalBlowUserName"].asString(), name);
    EXPECT_EQ(
        refusal("Ground.startAttackMonster",
                {{"cityId", home}, {"targetCid", kBossTile}, {"hid", 3}, {"task", 99}, {"takeSoldiers", "1,4,100"}}),
        static_cast<Code>(1047))
        << "a fallen boss cannot be attacked";

    // A second player logs in before the wave is due and then stays silent. The first player's
    // request wakes the wave, so the push can reach this one only if the server keeps it for
    // others too.
    BareClient other(server->gamePort());
    other.send("User.doLogin", {{"passport", "second"}});
    other.read();
    pass(static_cast<int>(kSecondsBetweenWaves));
    EXPECT_EQ(get("Boss.getBossList")["bossList"][0]["hp"].asInt64(), kBossFullBlood);
    get("Boss.getBossRewards");
    EXPECT_TRUE(client->pushes.contains(1016)) << "the next wave is told";
    other.send("Boss.getBossRewards");
    other.read();
    EXPECT_TRUE(other.pushes.contains(1016)) << "to the player whose request did not wake it too";

    // The next wave opens with its small bosses standing; the realm fells one every five minutes, and the great boss
    // stands once the last has fallen.
    const Json::Value wave = get("Boss.getBossList")["bossList"];
    ASSERT_EQ(wave.size(), 5u);
    for (unsigned i = 1; i < wave.size(); ++i) EXPECT_GT(wave[i]["hp"].asInt64(), 0) << i;
    EXPECT_EQ(
        refusal("Ground.startAttackMonster",
                {{"cityId", home}, {"targetCid", kBossTile}, {"hid", 3}, {"task", 99}, {"takeSoldiers", "1,4,100"}}),
        static_cast<Code>(1047))
        << "its small bosses guard the great one";
    // The great boss's own fall left a push under this number, which would otherwise pass for the
    // small boss's.
    client->pushes.erase(1018);
    // Five minutes are one step of the realm, so one small boss falls, and it is the first in the
    // list.
    pass(300);
    get("Boss.getBossRewards");
    ASSERT_TRUE(client->pushes.contains(1018)) << "a small boss's fall is told";
    EXPECT_EQ(client->pushes[1018]["boss"]["wid"], wave[1]["wid"]);
    EXPECT_EQ(client->pushes[1018]["boss"]["hp"].asInt64(), 0);
    // Three more steps of 300 seconds fell the other three. With the 300 before, all four are gone
    // after 1,200 seconds, and the order refused above is sent again with the great boss
    // unguarded.
    pass(900);
    const Json::Value cleared = get("Boss.getBossList")["bossList"];
    for (unsigned i = 1; i < cleared.size(); ++i) EXPECT_EQ(cleared[i]["hp"].asInt64(), 0) << i;
    EXPECT_EQ(cleared[0]["hp"].asInt64(), kBossFullBlood);
    get("Ground.startAttackMonster",
        {{"cityId", home}, {"targetCid", kBossTile}, {"hid", 3}, {"task", 99}, {"takeSoldiers", "1,4,100"}});
}

}  // namespace
}  // namespace sandbox
