/*
 * Plays the shop and the use of goods as a client would, starting from a developed city with a
 * known stock. The fixture logs in and remembers the money at that moment; the tests then buy or
 * use things and compare money, stock and end times with that start. Refused requests are mixed in
 * between, so the totals also show that a refusal costs nothing. Tests that need a state no
 * request can set up reach into the player directly, and the last one checks the goods table
 * without a server.
 */
#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

class SandboxShop : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        money_ = login()["user"]["money"].asInt();
    }
    // Money spent since SetUp, not since the last call: the sum grows over a test, so 300 is
    // followed by 700 and not by 400.
    int spent() { return money_ - get("User.getCityInfo")["user"]["money"].asInt(); }
    // Counts include the stock that the developed start already holds.
    int owned(int gid) { return get("Goods.getSingleGoods", {{"gid", gid}})["goods"]["count"].asInt(); }
    // Type 0 is the tab of offers, with both the goods on offer and the VIP list.
    Json::Value offersTab() { return get("Shop.getShopInfoByType", {{"goodsType", 0}}); }

    // Set once after the login and left alone, as spent measures from it.
    int money_ = 0;
};

// Returns a pointer into the given list, or null if no entry matches. The list must outlive the
// pointer, so callers keep the reply in a variable or use the result within the same expression.
const Json::Value* withMember(const Json::Value& list, const char* key, int value) {
    for (const Json::Value& entry : list) {
        if (entry[key] == value) return &entry;
    }
    return nullptr;
}

TEST_F(SandboxShop, OffersSellAtTheirPriceOnlyOnTheirTabAndUpToTheirLimit) {
    const Json::Value tab = offersTab();
    const Json::Value* boxes = withMember(tab["goodsList"], "gid", 43);
    ASSERT_NE(boxes, nullptr);
    // The offer sells at 150 instead of 200, and buycnt is the number that may still be bought.
    EXPECT_EQ((*boxes)["price"], 150);
    EXPECT_EQ((*boxes)["oriPrice"], 200);
    EXPECT_EQ((*boxes)["buycnt"], 3);

    get("Shop.buyGoods", {{"id", 43}, {"count", 2}, {"buyType", 0}});
    EXPECT_EQ(spent(), 300);
    // One of three is left, so an order for two is refused as a whole and not cut down to one.
    EXPECT_EQ(refusal("Shop.buyGoods", {{"id", 43}, {"count", 2}, {"buyType", 0}}), Code::NotAllowed);
    EXPECT_EQ((*withMember(offersTab()["goodsList"], "gid", 43))["buycnt"], 1);
    // Bought from its own tab it costs its own price, and no limit holds.
    get("Shop.buyGoods", {{"id", 43}, {"count", 2}, {"buyType", 5}});
    // Two at the offer's 150 make 300, and two at the full 200 make 400 more.
    EXPECT_EQ(spent(), 700);
    // Three were in stock at the start; the refused order added none.
    EXPECT_EQ(owned(43), 3 + 4);
}

TEST_F(SandboxShop, VipOffersHaveWindowsLevelsAndLimits) {
    const Json::Value vip = offersTab()["vipShopList"];
    EXPECT_EQ(vip.size(), 6U);
    const Json::Value* yesterday = withMember(vip, "sid", 5);
    ASSERT_NE(yesterday, nullptr);
    // The offer is still listed although its time is over, so the purchase itself has to check the
    // window.
    EXPECT_LE((*yesterday)["endtime"].asInt64(), kStartTime);
    EXPECT_EQ(refusal("Shop.buyVipGoods", {{"sid", 5}, {"count", 1}}), Code::NotAllowed);
    // The window of this offer is not the obstacle; the player fails its condition, which has a
    // code of its own.
    EXPECT_EQ(refusal("Shop.buyVipGoods", {{"sid", 3}, {"count", 1}}), Code::ConditionsNotMet);

    const Json::Value bought = get("Shop.buyVipGoods", {{"sid", 2}, {"count", 2}});
    // Two at 45 each. They use up the limit, so buycnt drops to 0 and one more is refused.
    EXPECT_EQ(bought["moneyCost"], 90);
    EXPECT_EQ(bought["goods"]["buycnt"], 0);
    EXPECT_EQ(bought["goods"]["extra"]["gid"], 42);
    EXPECT_EQ(refusal("Shop.buyVipGoods", {{"sid", 2}, {"count", 1}}), Code::NotAllowed);
}

TEST_F(SandboxShop, BoxesMedalsAndQuestItems) {
    const Json::Value opened = get("Goods.useGoods", {{"gid", 42}});
    std::vector<int> gems;
    for (const Json::Value& gem : opened["goodsList"]) gems.push_back(gem["gid"].asInt());
    EXPECT_EQ(gems, (std::vector<int>{33, 34, 35}));

    const Json::Value medal = get("Goods.useGoods", {{"gid", 117}});
    EXPECT_EQ(medal["nobilityInfo"]["name"], "Baron");
    // The medal holds for three days, 259,200 seconds, from the moment of use. Goods 124 has not
    // been used, so its end time is 0.
    EXPECT_EQ(medal["goods"]["endtime"].asInt64(), kStartTime + 3 * 24 * 3600);
    EXPECT_EQ(get("Goods.getSingleGoods", {{"gid", 124}})["goods"]["endtime"], 0);
    EXPECT_EQ(refusal("Goods.useGoods", {{"gid", 24}}), Code::NotAllowed);

    const Json::Value things = get("User.loadUserTaskGoods")["thingList"];
    ASSERT_EQ(things.size(), 2U);
    EXPECT_EQ(things[0]["name"], "Sealed Letter");
    EXPECT_EQ(things[0]["count"], 2);
}

TEST_F(SandboxShop, ACityMovesWithItsGoodsOnlyToAFreePlaceAllowed) {
    const int from = get("User.getCityInfo")["city"]["cid"].asInt();
    const Json::Value provinces = get("World.getProvinceInfoList")["provinceList"];
    EXPECT_EQ(provinces.size(), 13U);

    const int moved = get("Goods.changeCityPosition", {{"province", 13}})["targetCid"].asInt();
    EXPECT_NE(moved, from);
    // The remainder by 1000 is the column of the new place, which has to lie within province 13.
    EXPECT_GE(moved % 1000, 376);
    EXPECT_EQ(owned(24), 2);

    // The same place is refused for two reasons: the first kind of move does not allow it, while
    // the second would but lacks its goods. Column 0 is a bad request even without the goods, so
    // the place is checked first.
    EXPECT_EQ(refusal("Goods.changeCityPositionPointing", {{"xpos", 10}, {"ypos", 10}}), Code::NotAllowed);
    EXPECT_EQ(refusal("Goods.changeCityPositionPointingNoLimit", {{"xpos", 10}, {"ypos", 10}}), Code::NotEnoughGoods);
    EXPECT_EQ(refusal("Goods.changeCityPositionPointingNoLimit", {{"xpos", 0}, {"ypos", 10}}), Code::BadRequest);
    get("Shop.buyGoods", {{"id", 84}, {"count", 1}, {"buyType", 1}});
    // Row 12 and column 10 give 12 * 1000 + 10 = 12010.
    EXPECT_EQ(get("Goods.changeCityPositionPointingNoLimit", {{"xpos", 10}, {"ypos", 12}})["targetCid"], 12'010);
    EXPECT_EQ(get("User.getCityInfo")["city"]["cid"], 12'010);
}

TEST_F(SandboxShop, AFieldChangesKindWithTheGoodsOfItsLevel) {
    int field = 0;
    server->withPlayer([&](Player& player) {
        for (Building& building : player.city.buildings) {
            // Takes the last farm of level 9 or lower. The field stays 0 if there is none, which
            // the assertion below catches.
            if (building.bid == Bid::Farm && building.level <= 9) field = building.id;
        }
    });
    ASSERT_NE(field, 0);
    EXPECT_EQ(refusal("Goods.changeResourceBuilding", {{"buildingId", field}, {"targetType", 6}}), Code::NotAllowed);
    const Json::Value changed = get("Goods.changeResourceBuilding", {{"buildingId", field}, {"targetType", 4}});
    EXPECT_EQ(changed["targetType"], 4);
    EXPECT_EQ(owned(131), 2);
}

TEST_F(SandboxShop, TheMonthCardPaysOnceADayUntilItEnds) {
    EXPECT_EQ(get("Shop.getMonthCardInfo")["leftDays"], 0);
    EXPECT_EQ(refusal("Shop.getMonthCardReward"), Code::NotAllowed);
    EXPECT_TRUE(server->creditPurchase(1, "month_card"));
    const Json::Value card = get("Shop.getMonthCardInfo");
    EXPECT_EQ(card["leftDays"], 30);
    // True means that today's reward can still be collected, as the next request does.
    EXPECT_EQ(card["todayGetReward"], true);
    EXPECT_EQ(client->pushes[4004]["user"]["money"], money_ + 300);
    // The purchase brought 300 at once and the day's reward adds 100.
    EXPECT_EQ(get("Shop.getMonthCardReward")["money"], money_ + 400);
    EXPECT_EQ(refusal("Shop.getMonthCardReward"), Code::NotAllowed);
    pass(24 * 3600);
    EXPECT_EQ(get("Shop.getMonthCardInfo")["leftDays"], 29);
    get("Shop.getMonthCardReward");
}

TEST(SandboxGoodsTable, OnlyRedPacketsTakeTheNumbersThatTheClientReadsAsRedPackets) {
    constexpr int kFirstRedPacket = 200, kLastRedPacket = 399;
    for (const GoodsKind& kind : goodsKinds()) {
        // Numbers outside 200 to 399 are free for other goods and are skipped.
        if (kind.gid < kFirstRedPacket || kind.gid > kLastRedPacket) continue;
        EXPECT_THAT(kind.name, testing::HasSubstr("Red Packet"));
        EXPECT_EQ(kind.use, Use::OwnScreen) << kind.name;
        EXPECT_EQ(currentGid(kind.gid), kind.gid) << kind.name << " keeps its number in a saved state";
    }
    // 202 is an old number that is translated to 612 when a saved state uses it; a number that was
    // not moved, such as 67, comes back as it is.
    EXPECT_EQ(currentGid(202), 612);
    EXPECT_EQ(currentGid(67), 67);
}

}  // namespace
}  // namespace sandbox
