/*
 * Checks what the shop offers for real money and for gems, and what a purchase changes. A payment
 * is sent as a signed record through User.userPayMoneyVerifyByMe, and its effect is read back from
 * separate requests. The steps build on one another: the payment record is made from the sale
 * reply, and the gem balance from the login serves as the base for the legend's price.
 */
#include <set>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

// Has no SetUp, so a test must launch and log in itself before its first request.
class SandboxGemPacks : public SandboxTest {};

TEST_F(SandboxGemPacks, OfferEveryKindOfCardAndTheNextTopupReward) {
    launch(Start::Developed);
    login();
    const Json::Value reply = get("User.getPayInfo");
    std::set<int> kinds;
    bool timed = false;
    bool local = false;
    for (const Json::Value& pack : reply["moneyShopList"]) {
        kinds.insert(pack["uiType"].asInt());
        timed = timed || pack["expireTime"].asInt() > 0;
        local = local || !pack["country"].asString().empty();
        EXPECT_GE(pack["unionGiftType"].asInt(), 1) << pack["id"];
    }
    // Further kinds may be offered; only these four have to be there.
    EXPECT_TRUE(kinds.contains(0) && kinds.contains(9) && kinds.contains(10) && kinds.contains(12));
    EXPECT_TRUE(timed);
    EXPECT_TRUE(local);

    const Json::Value before = reply["nextReward"];
    EXPECT_EQ(before["totalMoney"], 5000);
    EXPECT_EQ(before["goodsList"].size(), 1U);
    get("User.userPayMoneyVerifyByMe", {{"signedData", R"({"productId":"gold_1","orderId":"7"})"}, {"signature", "s"}});
    const Json::Value after = get("User.getPayInfo")["nextReward"];
    // Progress starts again at 5000, so the difference is taken modulo 5000. From 4700 to 300 it
    // is 300 - 4700 + 5000 = 600; from 1000 to 1600 it is 5600 % 5000, again 600.
    EXPECT_EQ((after["currentMoney"].asInt() - before["currentMoney"].asInt() + 5000) % 5000, 600);
}

TEST_F(SandboxGemPacks, SellTheHeroForMoneyOnceAndTheLegendsForGems) {
    launch(Start::Developed);
    const Json::Value shown = login();
    EXPECT_EQ(get("Event.getLoginShowInfo")["heroSaleInfo"]["haveBuy"], 0);
    const Json::Value sale = get("Shop.getSaleHeroInfo", {{"cityId", 0}})["saleHero"];
    EXPECT_EQ(sale["isSale"], 1);
    // The raw strings close around the key: a key of k gives {"productId":"k","orderId":"9"}.
    const std::string record = R"({"productId":")" + sale["googleKey"].asString() + R"(","orderId":"9"})";
    get("User.userPayMoneyVerifyByMe", {{"signedData", record}, {"signature", "s"}});
    EXPECT_EQ(get("Event.getLoginShowInfo")["heroSaleInfo"]["haveBuy"], 1);
    EXPECT_EQ(get("Shop.getSaleHeroInfo", {{"cityId", 0}})["saleHero"]["isSale"], 0);

    const Json::Value legends = get("Event.getOldLegendHero");
    EXPECT_TRUE(legends["firstBuyInTime"].asBool());
    const Json::Value first = legends["heroList"][0];
    // The balance dates from the login, before the hero was paid for, so the next check also
    // requires that payment to leave the gems as they were.
    const int money = shown["user"]["money"].asInt();
    EXPECT_EQ(get("Event.buyOldLegendHero", {{"heroId", first["id"]}, {"cityId", 0}})["money"],
              money - first["discountPrice"].asInt());
    EXPECT_EQ(get("Event.getOldLegendHero")["heroList"][0]["hasBuy"], 1);
    EXPECT_EQ(refusal("Event.buyOldLegendHero", {{"heroId", first["id"]}}), Code::NotAllowed);
    server->withPlayer([](Player& player) { player.user.money = 10; });
    // The second legend is tried because the first is already bought and would be refused for
    // that, whatever the balance.
    EXPECT_EQ(refusal("Event.buyOldLegendHero", {{"heroId", legends["heroList"][1]["id"]}}), Code::NotEnoughMoney);
}

}  // namespace
}  // namespace sandbox
