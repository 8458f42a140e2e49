// Every city that the developed start names, in its marches, guests, enemies, reports and its alliance's reports,
// stands on the map where it is said to be; and the boards rank the realm's own lords and alliances.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"

namespace sandbox {
namespace {

using testing::IsEmpty;
using testing::Not;

struct Place {
    std::string where;
    int cid = 0;
    std::string name;
};

class SandboxPlaces : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }

    /// What the world map's tile request tells of the tile: the city's name, or nothing.
    std::string cityOnMap(int cid) {
        const Json::Value blocks = get("World.getMapGridCityInfo", {{"cids", std::to_string(cid)}})["blocks"];
        return blocks.size() == 1 && blocks[0].isObject() ? blocks[0]["cityName"].asString() : "";
    }

    /// Each row's place under the two keys, where the reply tells one.
    static void collect(std::vector<Place>& places, const std::string& where, const Json::Value& rows,
                        const char* cidKey, const char* nameKey) {
        for (const Json::Value& row : rows) {
            if (row[cidKey].asInt() != 0 && !row[nameKey].asString().empty())
                places.push_back({where, row[cidKey].asInt(), row[nameKey].asString()});
        }
    }
};

TEST_F(SandboxPlaces, EveryCityThatTheDevelopedStartNamesStandsOnTheMapWhereItIsSaid) {
    std::vector<Place> places;
    const Json::Value queues = get("User.getAllQueue");
    collect(places, "march from", queues["troopQueue"], "cid", "fromcity");
    collect(places, "march to", queues["troopQueue"], "targetcid", "targetcity");
    const Json::Value guests = get("Report.getUnionTroops")["troops"];
    collect(places, "guest from", guests, "cid", "fromcity");
    const Json::Value enemies = get("Report.getEnemyTroops")["troops"];
    collect(places, "enemy from", enemies, "fromCid", "fromCityName");
    const Json::Value reports =
        get("Report.getReport", {{"startIndex", 0}, {"endIndex", 50}, {"reportType", 0}, {"subType", 0}})["reports"];
    collect(places, "report from", reports, "origincid", "origincity");
    collect(places, "report at", reports, "happencid", "happencity");
    const Json::Value alliance = get("Union.getUnionReport", {{"page", 0}})["reportList"];
    collect(places, "alliance report from", alliance, "origincid", "origincity");
    collect(places, "alliance report at", alliance, "happencid", "happencity");

    // The kept places that are cities: the capital, a province's city and a barbarians' camp.
    std::vector<Place> kept;
    collect(kept, "favourite", get("World.getFavouritesList")["favourList"], "cid", "name");
    std::size_t cities = 0;
    for (const Place& place : kept) {
        if (cityOnMap(place.cid).empty()) continue;
        places.push_back(place);
        ++cities;
    }
    EXPECT_EQ(cities, 3u) << "the capital, the province and the camp";

    // Each list names at least one place, so that none is left out unseen.
    for (const Json::Value* list : {&queues["troopQueue"], &guests, &enemies, &reports, &alliance}) {
        EXPECT_THAT(*list, Not(IsEmpty()));
    }
    ASSERT_GE(places.size(), 10u);
    for (const Place& place : places) {
        EXPECT_EQ(cityOnMap(place.cid), place.name)
            << place.where << " (" << place.cid % 1000 << ", " << place.cid / 1000 << ")";
    }
}

TEST_F(SandboxPlaces, AnAlliancesReportOpensWithTheFightThatWasFoughtThere) {
    const Json::Value line = get("Union.getUnionReport", {{"page", 0}})["reportList"][0];
    const Json::Value detail = get("Union.getUnionReportDetail", {{"id", line["id"]}})["report"];
    EXPECT_EQ(detail["id"], line["id"]);
    EXPECT_EQ(detail["happencity"], line["happencity"]);
    EXPECT_EQ(detail["origincid"], line["origincid"]);
    const Json::Value body =
        get("Report.getReportHtmlContent", {{"reportId", line["id"]}, {"reportType", 1}, {"viewPlace", 0}});
    const std::string html = body["htmlContent"].asString();
    EXPECT_THAT(html, testing::HasSubstr(line["enemy"].asString()));
    EXPECT_THAT(html, testing::HasSubstr(line["memberName"].asString()));
    EXPECT_THAT(html, testing::HasSubstr("Rounds fought"));

    // Each tells the fight as the member saw it, whether he attacked or defended.
    for (const Json::Value& each : get("Union.getUnionReport", {{"page", 0}})["reportList"]) {
        const Json::Value told =
            get("Report.getReportHtmlContent", {{"reportId", each["id"]}, {"reportType", 1}, {"viewPlace", 0}});
        const char* outcome = each["actionResult"] == 1 ? "<h2>Victory</h2>" : "<h2>Defeat</h2>";
        EXPECT_THAT(told["htmlContent"].asString(), testing::HasSubstr(outcome)) << each["type"];
    }

    // Another alliance's report is not the player's to open.
    server->withRealm([id = line["id"].asInt()](Realm& realm) {
        for (auto& battle : realm.parts.alliance.battles) {
            if (battle.id == id) battle.unionId = 2;
        }
    });
    EXPECT_EQ(refusal("Union.getUnionReportDetail", {{"id", line["id"]}}), Code::NotFound);
    EXPECT_EQ(refusal("Report.getReportHtmlContent", {{"reportId", line["id"]}, {"reportType", 1}, {"viewPlace", 0}}),
              Code::NotFound);
}

TEST_F(SandboxPlaces, TheHallsRankIsTheBoardsAndTheBoardsHoldTheRealmsOwnLordsAndAlliances) {
    const auto hallRank = [&] { return get("Union.loadUnionInfo")["union"]["rank"].asInt(); };
    const auto boardRank = [&] {
        return get("Rank.getPageRank", {{"rankType", "union"}, {"page", 0}})["myRank"].asInt();
    };
    EXPECT_GE(hallRank(), 1);
    EXPECT_EQ(hallRank(), boardRank());

    // Every row of the boards is one of the realm's: its lords, the bots among them, and their alliances.
    std::vector<std::string> lords, alliances;
    server->withRealm([&](Realm& realm) {
        for (const Player& player : realm.players) lords.push_back(player.user.name);
        for (const auto& lord : realm.parts.alliance.lords) lords.push_back(lord.name);
        for (const auto& alliance : realm.parts.alliance.alliances) alliances.push_back(alliance.name);
    });
    std::vector<std::string> ranked;
    for (int page = 0;; ++page) {
        const Json::Value reply = get("Rank.getPageRank", {{"rankType", "user"}, {"page", page}});
        for (const Json::Value& row : reply["rankList"]) ranked.push_back(row["name"].asString());
        if (page + 1 >= reply["totalPage"].asInt()) break;
    }
    EXPECT_THAT(ranked, testing::UnorderedElementsAreArray([&] {
                    std::vector<std::string> named;
                    for (const std::string& lord : lords) {
                        if (!lord.empty()) named.push_back(lord);
                    }
                    return named;
                }()));
    EXPECT_THAT(ranked, testing::Contains("Godric")) << "the bots are lords of the realm";
    std::vector<std::string> rankedAlliances;
    const Json::Value allianceBoard = get("Rank.getPageRank", {{"rankType", "union"}, {"page", 0}});
    for (const Json::Value& row : allianceBoard["rankList"]) rankedAlliances.push_back(row["name"].asString());
    EXPECT_THAT(rankedAlliances, testing::UnorderedElementsAreArray(alliances));
    const Json::Value cityBoard = get("Rank.getPageRank", {{"rankType", "city"}, {"page", 0}});
    EXPECT_THAT(cityBoard["rankList"], Not(IsEmpty()));
    for (const Json::Value& row : cityBoard["rankList"])
        EXPECT_EQ(cityOnMap(row["cid"].asInt()), row["name"].asString());

    // A new alliance of one stands where its prestige puts it, in its hall and on the board alike.
    get("Union.leaveUnion");
    server->withPlayer([](Player& player) { player.user.unionPos = 0; });
    get("Union.createUnion",
        {{"unionName", "Wolves of Fenwick"}, {"unionTag", "WLF"}, {"unionFlag", 0}, {"language", "en"}});
    EXPECT_EQ(hallRank(), boardRank());
    server->withPlayer([](Player& player) { player.user.prestige = 10; });
    EXPECT_EQ(hallRank(), boardRank());
    EXPECT_EQ(hallRank(), static_cast<int>(alliances.size()) + 1) << "the weakest of all";
}

}  // namespace
}  // namespace sandbox
