/*
 * Plays out production boosts, goods and warehouse shares against a developed city, and checks the
 * figures in the replies. SetUp launches and logs in before each test, so goods used or hours
 * passed in one test do not carry into another. Requests go through get where the reply matters
 * and through refusal where an error code is expected, while withPlayer reaches the player's state
 * directly.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

class SandboxCityAdmin : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
    Json::Value product() { return get("City.getCityProduct")["productInfo"]; }
    // The bonuses are percentages that add up before they are applied, so 10 and 25 give 35 and
    // are not compounded.
    static int totalFoodBonus(const Json::Value& product) {
        return product["foodAddRateTechnic"].asInt() + product["foodAddRateVip"].asInt() + product["chiefAdd"].asInt() +
               product["cityResAdd"]["fieldFoodAdd"].asInt() + product["cityResAdd"]["goodsFoodAdd"].asInt();
    }
};

TEST_F(SandboxCityAdmin, ABoughtBoostRaisesProductionForItsTimeAndShowsAsABuff) {
    const Json::Value before = product();
    EXPECT_EQ(before["cityResAdd"]["goodsFoodAdd"], 0);
    EXPECT_EQ(get("Buffer.getUserBufferByType", {{"bufType", 1}})["buffer"]["endtime"], 0);
    // With none in stock, the goods must still be listed as a way to speed production, and the
    // purchase below has to supply the one that is used.
    server->withPlayer([](Player& player) { player.goods[602] = 0; });
    const Json::Value speeds = get("Goods.getProductSpeedGoods", {{"speedType", 0}})["goodsList"];
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_EQ(speeds[0]["gid"], 602);
    get("Shop.buyGoodsAndUse", {{"id", 602}, {"count", 1}, {"buyType", 1}, {"cityId", 0}, {"hid", 0}});
    const Json::Value after = product();
    EXPECT_EQ(after["cityResAdd"]["goodsFoodAdd"], 25);
    // The base comes from the earlier reply, so the boost may only act through the percentages: a
    // base of 1000 with 25 percent in all gives 1250, rounded down.
    EXPECT_EQ(after["foodAddFinal"].asInt(), before["foodAddBase"].asInt() * (100 + totalFoodBonus(after)) / 100);
    EXPECT_GT(get("Buffer.getUserBufferByType", {{"bufType", 1}})["buffer"]["endtime"].asInt64(), 0);
    // One second beyond the full day, so that the boost is over and not just at its last moment.
    pass(24 * 3600 + 1);
    EXPECT_EQ(product()["cityResAdd"]["goodsFoodAdd"], 0);
}

TEST_F(SandboxCityAdmin, ThePacksAreSortedByResourceAndTheMoraleGoodsWaitAnHourInACity) {
    const Json::Value packs = get("Goods.getResourcePackList");
    ASSERT_FALSE(packs["goodsList"].empty());
    for (const Json::Value& pack : packs["goodsList"]) EXPECT_GE(pack["subType"].asInt(), 2001);
    EXPECT_EQ(packs["goodsList"].size(), packs["shopList"].size());

    EXPECT_EQ(get("Goods.getGoodsCdTime", {{"gid", 58}})["cdTime"], 0);
    get("Goods.useGoods", {{"gid", 58}, {"cityId", 0}});
    EXPECT_EQ(get("City.synchCityResource")["cityRes"]["morale"], 90);
    EXPECT_EQ(get("Goods.getGoodsCdTime", {{"gid", 58}})["cdTime"], 3600);
    EXPECT_EQ(refusal("Goods.useGoods", {{"gid", 58}, {"cityId", 0}}), Code::NotAllowed);
}

TEST_F(SandboxCityAdmin, StorageSharesAreKeptWithinTheWhole) {
    int x = 0;
    int y = 0;
    server->withPlayer([&](Player& player) {
        for (const Building& building : player.city.buildings) {
            if (building.bid != Bid::Warehouse) continue;
            // The place is packed in decimal digits: 123 gives x 2 and y 3, and the hundreds are
            // dropped.
            x = building.xy / 10 % 10;
            y = building.xy % 10;
        }
    });
    const Json::Value kept =
        get("Store.modifyStoreRate",
            {{"x", x}, {"y", y}, {"foodRate", 40}, {"woodRate", 30}, {"rockRate", 20}, {"ironRate", 10}});
    EXPECT_EQ(kept["storeInfo"]["foodRate"], 40);
    // One point more on food makes 101 in all, and that alone must turn the accepted request into
    // a bad one.
    EXPECT_EQ(refusal("Store.modifyStoreRate",
                      {{"x", x}, {"y", y}, {"foodRate", 41}, {"woodRate", 30}, {"rockRate", 20}, {"ironRate", 10}}),
              Code::BadRequest);
}

}  // namespace
}  // namespace sandbox
