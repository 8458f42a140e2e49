/*
 * Trades on the sandbox's market from a developed city: with the merchant, who deals at once, and
 * with other cities, whose goods travel by caravan. A trade between cities goes from an open
 * offer, state 0, to a bought one on its way, state 1, and leaves the list when the caravan
 * arrives. Gold changes hands at the purchase, the goods at the arrival. The fixture's helpers
 * wrap the requests and fill in the player's city, which SetUp takes from the login.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Market.h"

namespace sandbox {
namespace {

using testing::SizeIs;

class SandboxMarket : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        server->setSwitches({.botPaceSeconds = 0});
        cid_ = login()["city"]["cid"].asInt();
    }
    Json::Value stock() { return get("City.synchCityResource")["cityRes"]; }
    Json::Value trades() { return get("Market.doGetCityTrade", {{"cityId", cid_}})["tradingList"]; }
    // Asks for ten offers from start onwards. A resType of -1 lists all resources; 0 to 3 are
    // food, wood, rock and iron.
    Json::Value page(int resType, int start) {
        return get(
            "Market.getUserBuyList",
            {{"cityId", cid_}, {"resType", resType}, {"startIndex", start}, {"endIndex", start + 9}, {"onlyUnion", 0}});
    }
    // The gold is the price of the whole lot, not of one unit. The full reply comes back, so a
    // test can read either the refusal in ret or the new trade.
    Json::Value offer(int resType, int count, double gold) {
        return ask("Market.sellToUser", {{"cityId", cid_},
                                         {"resType", resType},
                                         {"resCount", count},
                                         {"gold", gold},
                                         {"hour", 12.0},
                                         {"unionSel", 0}});
    }
    // pair is the name of the request and decides whether the city buys or sells; the four amounts
    // mean the same for both.
    Json::Value merchant(const char* pair, int food, int wood, int rock, int iron) {
        return ask(pair, {{"cityId", cid_}, {"food", food}, {"wood", wood}, {"rock", rock}, {"iron", iron}});
    }
    Code merchantRefusal(const char* pair, int food, int wood, int rock, int iron) {
        return static_cast<Code>(merchant(pair, food, wood, rock, iron)["ret"].asInt());
    }
    int money() {
        int gems = 0;
        server->withPlayer([&](Player& player) { gems = player.user.money; });
        return gems;
    }

    int cid_ = 0;
};

TEST_F(SandboxMarket, TheMerchantTradesAtItsPricesUpToTheCapForAFee) {
    const Json::Value before = stock();
    const int gems = money();
    // 10 food and 7 stone cost 1 and 1.4, so 2 gold in all; the fee is in gems.
    const Json::Value after = merchant("Market.buyFromMerchant", 10, 0, 7, 0)["cityResource"];
    // The stored gold falls by 3, so a price with a fraction, 1 + 1.4 here, is rounded up against
    // the buyer.
    EXPECT_DOUBLE_EQ(after["gold"].asDouble(), before["gold"].asDouble() - 3);
    EXPECT_DOUBLE_EQ(after["food"].asDouble(), before["food"].asDouble() + 10);
    EXPECT_EQ(money(), gems - kMerchantFee);

    // The developed city's market is at level 6: 600,000 gold at most.
    EXPECT_EQ(merchantRefusal("Market.buyFromMerchant", 6'000'010, 0, 0, 0), Code::NotAllowed);
    // Iron sells at 400 for 100 gold, so this lot would bring 25,000,000, far above the cap. The
    // next one would bring 500,000, within the cap, and fails for want of iron. The city has
    // neither amount, so the cap is checked before the stock.
    EXPECT_EQ(merchantRefusal("Market.sellToMerchant", 0, 0, 0, 100'000'000), Code::NotAllowed);
    EXPECT_EQ(merchantRefusal("Market.sellToMerchant", 0, 0, 0, 2'000'000), Code::NotEnoughResources);
    EXPECT_EQ(merchantRefusal("Market.buyFromMerchant", -10, 0, 0, 0), Code::BadRequest);

    const Json::Value sold = merchant("Market.sellToMerchant", 0, 0, 0, 400)["cityResource"];
    // Measured against the purchase above, which also shows that the refused trades in between
    // moved no gold or iron.
    EXPECT_DOUBLE_EQ(sold["gold"].asDouble(), after["gold"].asDouble() + 100);
    EXPECT_DOUBLE_EQ(sold["iron"].asDouble(), after["iron"].asDouble() - 400);
}

TEST_F(SandboxMarket, BotsOfferInPagesAndABoughtOffersCaravanBringsItsGoodsOnTheClock) {
    const Json::Value first = page(-1, 0);
    const int total = first["totalCount"].asInt();
    EXPECT_GT(total, 20) << "enough to page";
    EXPECT_THAT(first["tradeList"], SizeIs(10));
    EXPECT_EQ(first["lastItemIndex"], 9);
    // Asks for ten offers where only two are left; the index stops at the last one.
    EXPECT_EQ(page(-1, total - 2)["lastItemIndex"], total - 1);
    for (const Json::Value& iron : page(3, 0)["tradeList"]) EXPECT_EQ(iron["restype"], 3);

    const Json::Value bought = first["tradeList"][0];
    const Json::Value before = stock();
    const int sellerCid = bought["cid"].asInt();
    double sellerGold = 0;
    server->withRealm([&](Realm& realm) { sellerGold = realm.findCity(sellerCid).city->stock.gold; });
    const Json::Value trade = get("Market.buyFromUser", {{"cityId", cid_}, {"tradeId", bought["id"]}})["trade"];
    // Offers list a price per unit, and the total is rounded down: 1,001 units at 0.5 would cost
    // 500.
    const double price = std::floor(bought["count"].asDouble() * bought["price"].asDouble());
    EXPECT_DOUBLE_EQ(stock()["gold"].asDouble(), before["gold"].asDouble() - price);
    // The seller gets the whole price at once, while the caravan is still on its way.
    server->withRealm(
        [&](Realm& realm) { EXPECT_DOUBLE_EQ(realm.findCity(sellerCid).city->stock.gold, sellerGold + price); });
    EXPECT_EQ(trade["state"], 1);
    EXPECT_EQ(trade["endtime"].asInt() - trade["starttime"].asInt(), caravanSeconds(sellerCid, cid_));
    EXPECT_EQ(page(-1, 0)["totalCount"], total - 1);
    // An offer can be bought once; the second try finds it taken.
    EXPECT_EQ(refusal("Market.buyFromUser", {{"cityId", cid_}, {"tradeId", bought["id"]}}), Code::NotAllowed);
    ASSERT_THAT(trades(), SizeIs(1));

    // One second past the arrival the trade must be gone from the list and its goods in the stock.
    pass(trade["endtime"].asInt() - trade["starttime"].asInt() + 1);
    EXPECT_THAT(trades(), SizeIs(0));
    // The order matters: restype is used as the index into these names.
    const char* stocks[] = {"food", "wood", "rock", "iron"};
    const char* resource = stocks[bought["restype"].asInt()];
    // At least the bought amount, since the city also produces while the caravan travels.
    EXPECT_GE(stock()[resource].asDouble(), before[resource].asDouble() + bought["count"].asDouble());
}

TEST_F(SandboxMarket, AnOfferHoldsItsResourcesUntilCancelledOrABotBuysIt) {
    const double food = stock()["food"].asDouble();
    // 100,000 gold for 1,000 food is 100 a unit; the 150 accepted below is 0.15.
    EXPECT_EQ(offer(0, 1000, 100000.0)["ret"], toJson(Code::BadRequest)) << "above the price band";
    EXPECT_EQ(offer(0, 0, 0.0)["ret"], toJson(Code::BadRequest));
    const Json::Value offered = offer(0, 1000, 150.0)["trade"];
    EXPECT_EQ(offered["state"], 0);
    // The food leaves the stock when the offer is made, so it can't be spent twice. Cancelling
    // gives all of it back.
    EXPECT_DOUBLE_EQ(stock()["food"].asDouble(), food - 1000);
    EXPECT_EQ(get("Building.getBuildingState", {{"cityId", cid_}})["market"]["myCount"], 1);
    get("Market.cancelSell", {{"cityId", cid_}, {"tradeId", offered["id"]}});
    EXPECT_DOUBLE_EQ(stock()["food"].asDouble(), food);
    EXPECT_THAT(trades(), SizeIs(0));

    const Json::Value again = offer(1, 2000, 300.0)["trade"];
    // Read after the offer is made, so the rise below is the buyer's payment alone.
    const double gold = stock()["gold"].asDouble();
    // Runs a bot's turn on demand instead of waiting for one on the clock.
    const Server::BotTurn turn = server->botTurn("Godric");
    (void)turn;
    const Json::Value list = trades();
    ASSERT_THAT(list, SizeIs(1));
    EXPECT_EQ(list[0]["id"], again["id"]);
    EXPECT_EQ(list[0]["state"], 1);
    EXPECT_NE(list[0]["buycid"], 0);
    EXPECT_DOUBLE_EQ(stock()["gold"].asDouble(), gold + 300);
    // Once bought, the goods belong to the buyer's caravan, so only an open offer can be
    // withdrawn.
    EXPECT_EQ(refusal("Market.cancelSell", {{"cityId", cid_}, {"tradeId", again["id"]}}), Code::NotAllowed);
}

TEST_F(SandboxMarket, TheSpeedUpGoodsHalveACaravansTimeLeft) {
    const Json::Value bought = page(-1, 0)["tradeList"][0];
    const Json::Value trade = get("Market.buyFromUser", {{"cityId", cid_}, {"tradeId", bought["id"]}})["trade"];
    const Members speedUp{{"cityId", cid_}, {"tradeId", trade["id"]}};
    // Sets the goods to exactly 0, whatever the start gave, and later to 1, so that the two calls
    // differ in nothing else.
    server->withPlayer([](Player& player) { player.goods[kCaravanSpeedUpGid] = 0; });
    EXPECT_EQ(refusal("Market.accelerateSell", speedUp), Code::NotEnoughGoods);
    server->withPlayer([](Player& player) { player.goods[kCaravanSpeedUpGid] = 1; });
    get("Market.accelerateSell", speedUp);
    // The clock still stands at the start time, so this is the whole way. Half of it is rounded
    // down: 301 seconds would leave 150.
    const int left = trade["endtime"].asInt() - kStartTime;
    EXPECT_EQ(trades()[0]["endtime"], kStartTime + left / 2);
    // The first arrival time is kept beside the shortened one.
    EXPECT_EQ(trades()[0]["originalEndtime"], trade["originalEndtime"]);
}

}  // namespace
}  // namespace sandbox
