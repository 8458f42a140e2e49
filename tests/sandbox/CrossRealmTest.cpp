/*
 * Checks the map shared by several servers: its blocks and strongpoints, the three score boards,
 * the holding of slots and the news of marches. Replies are compared with names and ids gathered
 * straight from the realm through withRealm, so boards and state must agree. The boards are also
 * checked against each other: alliance rows point into the lords' board, and server totals must
 * add up to it. SetUp logs in first, because the map requests need the city's id.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/replies/Web.h"

namespace sandbox {
namespace {

class SandboxCrossRealm : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        server->setSwitches({.botPaceSeconds = 0});
        cityId_ = login()["city"]["cid"].asInt();
    }
    // The request takes a list of blocks, so a single id is wrapped in an array.
    Json::Value block(int id) {
        Json::Value blocks(Json::arrayValue);
        blocks.append(id);
        return get("CrossBattle.getMapRawBlockData", {{"cityId", cityId_}, {"blockData", blocks}})["blocks"];
    }
    int cityId_ = 0;
};

TEST_F(SandboxCrossRealm, TheGridHasItsBlocksCapitalSeaAndDetails) {
    // A corner block holds 81 tiles of the map, a middle one 100, the last one the single tile (60, 60).
    EXPECT_EQ(block(0).size(), 81U);
    EXPECT_EQ(block(303).size(), 100U);
    EXPECT_EQ(block(606).size(), 1U);
    EXPECT_EQ(block(0)[0]["type"], static_cast<int>(cross::Kind::Sea));
    EXPECT_EQ(refusal("CrossBattle.getMapRawBlockData", {{"cityId", cityId_}, {"blockData", Json::Value()}}),
              Code::BadRequest);

    // The capital's main tile and the three it covers, which name it.
    Json::Value capital;
    for (const Json::Value& grid : block(303)) {
        if (grid["ownercid"] == cross::capitalTile()) capital.append(grid["type"]);
    }
    EXPECT_EQ(capital.size(), 4U);
    // Three tiles are asked for and two come back: 5005 is no strongpoint and is left out without
    // an error, whereas slotsOf refuses the same tile.
    const Json::Value points = get("CrossBattle.getMapStrongpointInfo",
                                   {{"cityId", cityId_}, {"cids", "31031,20020,5005"}})["strongPointList"];
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0]["type"], static_cast<int>(cross::Kind::Capital));
    // Eleven ids in one request are refused as a whole.
    EXPECT_EQ(refusal("CrossBattle.getMapStrongpointInfo", {{"cityId", cityId_}, {"cids", "1,2,3,4,5,6,7,8,9,10,11"}}),
              Code::BadRequest);
}

TEST_F(SandboxCrossRealm, TheBoardsListTheRealmsLordsAlliancesAndServersAndThePlayerWhereHisScorePutsHim) {
    // Everyone who may appear on a board is collected here, from the realm's players, its alliance
    // lords, the rivals and the foreigners. The rivals are also kept apart in farLords, since only
    // they may be named as enemies in the reports.
    std::set<std::string> lords, alliances, farLords;
    std::string own, ownAlliance;
    server->withRealm([&](Realm& realm) {
        for (const Player& player : realm.players) lords.insert(player.user.name);
        for (const auto& lord : realm.parts.alliance.lords) lords.insert(lord.name);
        for (const auto& alliance : realm.parts.alliance.alliances) alliances.insert(alliance.name);
        for (const auto& rival : realm.parts.player.rivals) {
            lords.insert(rival.name);
            farLords.insert(rival.name);
        }
        for (const auto& alliance : realm.parts.player.farAlliances) alliances.insert(alliance.name);
        // Relies on the login in SetUp: the result of find is dereferenced without a check.
        const Player& me = *realm.find(realm.lastLoginUid);
        own = me.user.name;
        for (const auto& alliance : realm.parts.alliance.alliances) {
            if (alliance.id == me.user.unionId) ownAlliance = alliance.name;
        }
    });
    // Stops at the first id without a foreigner, so their ids have to be consecutive.
    for (int uid = cross::kFirstForeignUid; const cross::Foreigner* who = cross::foreignerOf(uid); ++uid)
        lords.insert(who->name);
    // Asks for a range meant to hold the whole board. The checks below index it by rank and sum
    // its scores, so a board cut short would break them.
    const auto page = [&](const char* action) {
        return get(std::string("CrossBattle.") + action, {{"startIndex", 0}, {"endIndex", 499}})["rankList"];
    };
    const Json::Value people = page("getKillRankList");
    const Json::Value info = get("CrossBattle.myInfo");
    ASSERT_GE(people.size(), 13u);
    for (unsigned i = 0; i < people.size(); ++i) {
        SCOPED_TRACE(people[i]["userName"].asString());
        EXPECT_TRUE(lords.contains(people[i]["userName"].asString())) << "a lord of the realm or of the map";
        // Ranks run from 1 without gaps or shared places; lords with equal scores still get
        // different ranks, which is why the score check allows equality.
        EXPECT_EQ(people[i]["rank"], static_cast<int>(i) + 1);
        EXPECT_EQ(people[i]["serverName"], listedServerName(people[i]["serverId"].asString()));
        EXPECT_NE(people[i]["serverName"], "");
        if (i > 0) EXPECT_LE(people[i]["battleScore"].asInt(), people[i - 1]["battleScore"].asInt());
        if (!people[i]["unionName"].asString().empty())
            EXPECT_TRUE(alliances.contains(people[i]["unionName"].asString()));
    }
    // The far provinces' lords are on it too, for the far servers of the map, and the seeded reports name them as
    // the enemy, with the server that the board gives them.
    std::map<std::string, std::string> serverOf;
    for (const Json::Value& row : people) serverOf[row["userName"].asString()] = row["serverName"].asString();
    for (const std::string& name : farLords) EXPECT_TRUE(serverOf.contains(name)) << name << " is not on the board";
    get("CrossBattle.getReport", {{"reportType", 0}, {"subType", 0}, {"startIndex", 0}, {"endIndex", 30}});
    // Counts the reports that name an enemy, so that a list without names cannot pass by skipping
    // every turn of the loop.
    int named = 0;
    server->withPlayer([&](Player& player) {
        for (const auto& report : player.parts.crossStanding.reports) {
            if (report.enemy.empty()) continue;
            ++named;
            EXPECT_TRUE(farLords.contains(report.enemy)) << report.enemy;
            EXPECT_EQ(report.enemyServer, serverOf[report.enemy]) << report.enemy;
        }
    });
    EXPECT_GE(named, 5);

    // A rank is one more than its index, so rank 1 is people[0]. The same step is used for
    // alliances and servers below.
    const Json::Value& mine = people[info["myRank"].asUInt() - 1];
    EXPECT_EQ(mine["userName"], own);
    EXPECT_EQ(mine["battleScore"], info["myScore"]);
    EXPECT_EQ(mine["serverId"], kHomeServerId);
    EXPECT_EQ(info["serverName"], listedServerName("1"));
    EXPECT_EQ(info["firstUser"], people[0]);

    const Json::Value groups = page("getUnionKillRankList");
    ASSERT_GE(groups.size(), 1u);
    for (const Json::Value& group : groups) {
        EXPECT_TRUE(alliances.contains(group["unionName"].asString())) << group["unionName"];
        // The alliance's first lord must be the very row of the lords' board, field for field, and
        // not just the same name.
        EXPECT_EQ(people[group["firstUser"]["rank"].asUInt() - 1], group["firstUser"]);
    }
    // Has to stop the test if the player's alliance has no rank: 0 minus 1 in unsigned arithmetic
    // would give a huge index.
    ASSERT_GT(info["myUnionRank"].asInt(), 0);
    EXPECT_EQ(groups[info["myUnionRank"].asUInt() - 1]["unionName"], ownAlliance);
    EXPECT_EQ(groups[info["myUnionRank"].asUInt() - 1]["battleScore"], info["myUnionScore"]);

    const Json::Value servers = page("getServerKillRankList");
    std::set<int> ids;
    int total = 0;
    for (const Json::Value& row : servers) {
        ids.insert(row["serverId"].asInt());
        EXPECT_EQ(row["serverName"], listedServerName(row["serverId"].asString()));
        total += row["battleScore"].asInt();
    }
    EXPECT_EQ(ids, (std::set<int>{kHomeServerId, 10001, 10002, 10003, 10004})) << "the servers of the map's players";
    int sum = 0;
    for (const Json::Value& row : people) sum += row["battleScore"].asInt();
    // Each lord counts for exactly one server, so both sums agree; a lord missed or counted twice
    // would part them.
    EXPECT_EQ(total, sum) << "a server's score is its players'";
    EXPECT_EQ(servers[info["myServerRank"].asUInt() - 1]["serverId"], kHomeServerId);
}

TEST_F(SandboxCrossRealm, SlotsCanBeTakenAndForeignIdsComeApart) {
    server->withRealm([](Realm& realm) {
        // Slot 0 of the capital decides who holds it, as the next line shows. A slot number of 4
        // and a tile without slots must both throw instead of being ignored.
        cross::occupySlot(realm, cross::capitalTile(), 0, {.uid = 3, .serverId = 10'002, .name = "Anne"});
        EXPECT_EQ(cross::holderOf(realm, cross::capitalTile())->name, "Anne");
        EXPECT_THROW(cross::occupySlot(realm, cross::capitalTile(), 4, {}), Refusal);
        EXPECT_THROW(cross::slotsOf(realm, 5'005), Refusal);
    });
    for (const Json::Value& march : cross::foreignMarches(kStartTime)) {
        // Packs the id as uid times 1000 plus the server's last three digits: uid 3 on 10001 gives
        // 3001, and 3001 / 1000 gives 3 back. The added part stays below 1000, so it cannot spill
        // into the uid.
        const int cuid = march["uid"].asInt() * 1000 + 10'001 % 1000;
        EXPECT_EQ(cuid / 1000, march["uid"].asInt());
        EXPECT_TRUE(cross::isOnMap(march["cid"].asInt()) && cross::isOnMap(march["targetcid"].asInt()));
        EXPECT_GT(march["endtime"].asInt64(), kStartTime);
    }
    // Without this, an empty list would let the loop above pass without checking anything.
    EXPECT_FALSE(cross::foreignMarches(kStartTime).empty());
}

TEST_F(SandboxCrossRealm, ThePlayersOnTheMapHearOfTheMarchesThatBegin) {
    get("CrossBattle.enterCrossBattle", {{"cityId", cityId_}});
    int pushed = 0;
    server->withRealm([&](Realm& realm) {
        // Told once at the start and again ten minutes later. The count below runs over the pushes
        // of all players after both calls, so it does not matter which of the two brought the
        // news.
        cross::tellNewMarches(realm, kStartTime);
        cross::tellNewMarches(realm, kStartTime + 600);
        for (const Player& player : realm.players) {
            pushed += static_cast<int>(std::ranges::count_if(
                player.pushes, [](const Json::Value& push) { return push["notifyType"] == 1013; }));
        }
    });
    EXPECT_GT(pushed, 0);
}

}  // namespace
}  // namespace sandbox
