/*
 * Checks stamina, the search for monsters and the governing of towns on a developed player who is
 * logged in before each test. Requests change or read the state, pass moves the clock, and the
 * monster found is looked up again in the realm.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

class SandboxWorldTiles : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
};

TEST_F(SandboxWorldTiles, StaminaComesBackAPointAtATimeAndIsBoughtAtItsPrice) {
    const Json::Value first = get("User.getUserPh");
    EXPECT_EQ(first["userPh"].asInt(), 64);
    EXPECT_EQ(first["buyPh"].asInt(), 37);
    // The first point is due after 200 seconds and the next 360 later, with 10 to spare: 570
    // seconds turn 64 into 66, and a third would need 920.
    pass(200 + 360 + 10);
    const Json::Value later = get("User.getUserPh");
    EXPECT_EQ(later["userPh"].asInt(), 66) << "one point when it was due and one a pace later";
    EXPECT_GT(later["recoverTime"].asInt64(), kStartTime + 570);

    const Json::Value bought = get("User.recoverUserPhFull");
    EXPECT_EQ(bought["userPh"].asInt(), 100);
    // A refill buys just the points that are short: 100 - 66 = 34, on top of the 37 bought before.
    EXPECT_EQ(bought["buyPh"].asInt(), 37 + 34);
    EXPECT_EQ(get("User.getUserPh")["recoverTime"].asInt(), 0) << "nothing to recover when full";
    EXPECT_EQ(refusal("User.recoverUserPhFull"), Code::NotAllowed);
}

TEST_F(SandboxWorldTiles, TheSearchFindsAMonsterOfTheLevelNearThePlace) {
    EXPECT_EQ(get("City.getMonsterInfo", {{"sid", 0}, {"level", 1}})["userAttackLevel"].asInt(), 4);
    for (const int level : {1, 2, 3}) {
        const Json::Value drop = get("City.getMonsterInfo", {{"sid", 0}, {"level", level}})["dropList"][0];
        EXPECT_EQ(drop["name"], goodsKind(drop["image"].asInt()).name) << "the goods drawn are the goods named";
    }
    const Json::Value found = get("World.findAdjacentMonster", {{"x", 250}, {"y", 250}, {"level", 5}});
    const int wid = found["wid"].asInt();
    // Zero means that nothing was found, as for level 99 below, and would decode to a real tile,
    // so it must stop the test here.
    ASSERT_NE(wid, 0);
    // From wid to tile: 252550 gives row 25 * 10 + 5 = 255 and column 25 * 10 + 0 = 250, so tile
    // 255250.
    const int tile = (wid / 10000 * 10 + wid % 100 / 10) * 1000 + wid % 10000 / 100 * 10 + wid % 10;
    server->withRealm([&](Realm& realm) {
        const auto monster = monsterAt(realm, tile);
        ASSERT_TRUE(monster.has_value());
        EXPECT_EQ(monster->level, 5);
    });
    EXPECT_EQ(get("World.findAdjacentMonster", {{"x", 250}, {"y", 250}, {"level", 99}})["wid"].asInt(), 0);
}

TEST_F(SandboxWorldTiles, APlayersTownGovernsNobodyWhateverItsRank) {
    const Json::Value general = get("World.getGovernGeneralInfo");
    EXPECT_EQ(general["maxGovernCount"].asInt(), 0);
    EXPECT_EQ(refusal("World.governOthers", {{"governType", 0}, {"targetCid", 243'229}}), Code::ConditionsNotMet);
    EXPECT_EQ(get("World.getGovernCountInfo")["countInfoList"].size(), 48u);
    // Both indices count, so 0 to 9 asks for ten cities at most.
    const Json::Value page = get("World.getGovernCityList", {{"startIndex", 0}, {"endIndex", 9}});
    EXPECT_LE(page["cityList"].size(), 10u);
}

}  // namespace
}  // namespace sandbox
