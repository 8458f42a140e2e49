#include <algorithm>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/CrossRealm.h"

namespace sandbox {
namespace {

class SandboxCrossRealm : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        server->setSwitches({.botPaceSeconds = 0});
        cityId_ = login()["city"]["cid"].asInt();
    }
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
    const Json::Value points = get("CrossBattle.getMapStrongpointInfo",
                                   {{"cityId", cityId_}, {"cids", "31031,20020,5005"}})["strongPointList"];
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0]["type"], static_cast<int>(cross::Kind::Capital));
    EXPECT_EQ(refusal("CrossBattle.getMapStrongpointInfo", {{"cityId", cityId_}, {"cids", "1,2,3,4,5,6,7,8,9,10,11"}}),
              Code::BadRequest);
}

TEST_F(SandboxCrossRealm, SlotsCanBeTakenAndForeignIdsComeApart) {
    server->withRealm([](Realm& realm) {
        cross::occupySlot(realm, cross::capitalTile(), 0, {.uid = 3, .serverId = 10'002, .name = "Anne"});
        EXPECT_EQ(cross::holderOf(realm, cross::capitalTile())->name, "Anne");
        EXPECT_THROW(cross::occupySlot(realm, cross::capitalTile(), 4, {}), Refusal);
        EXPECT_THROW(cross::slotsOf(realm, 5'005), Refusal);
    });
    for (const Json::Value& march : cross::foreignMarches(kStartTime)) {
        const int cuid = march["uid"].asInt() * 1000 + 10'001 % 1000;
        EXPECT_EQ(cuid / 1000, march["uid"].asInt());
        EXPECT_TRUE(cross::isOnMap(march["cid"].asInt()) && cross::isOnMap(march["targetcid"].asInt()));
        EXPECT_GT(march["endtime"].asInt64(), kStartTime);
    }
    EXPECT_FALSE(cross::foreignMarches(kStartTime).empty());
}

TEST_F(SandboxCrossRealm, ThePlayersOnTheMapHearOfTheMarchesThatBegin) {
    get("CrossBattle.enterCrossBattle", {{"cityId", cityId_}});
    int pushed = 0;
    server->withRealm([&](Realm& realm) {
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
