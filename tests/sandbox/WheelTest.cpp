/*
 * Plays the prize wheel through client requests and checks the replies against the player held by
 * the server. The tests read the ring first, spin, then compare chips or goods with the slot won.
 * Balances are set on the server's player directly, and pass moves the clock, so a new day's free
 * spin needs no waiting.
 */
#include <algorithm>
#include <set>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Wheel.h"

namespace sandbox {
namespace {

constexpr int kDay = 24 * 60 * 60;

class SandboxWheel : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
    int chips() {
        int held = 0;
        // The callback fills a local by reference, so the value is right because withPlayer has
        // run it before returning.
        server->withPlayer([&held](Player& player) { held = player.parts.events.wheel.chips; });
        return held;
    }
};

TEST_F(SandboxWheel, TheFirstSpinOfADayIsFreeTheNextCostChipsAndEachWinsASlotOfTheRing) {
    const Json::Value wheel = get("Event.getTurntable");
    ASSERT_EQ(wheel["goodsList"].size(), 16u);
    std::set<int> ids;
    for (const Json::Value& prize : wheel["goodsList"]) ids.insert(prize["id"].asInt());
    EXPECT_EQ(ids.size(), 16u) << "each slot has an id of its own";
    EXPECT_EQ(wheel["playCount"], 0);
    EXPECT_EQ(get("Event.getLoginShowInfo")["turnPlayFree"], true);

    const int before = wheel["mySpinCount"].asInt();
    const Json::Value free = get("Event.playTurntable");
    EXPECT_TRUE(ids.contains(free["winGoodsId"].asInt()));
    EXPECT_EQ(free["playCount"], 1);
    EXPECT_EQ(free["goodsList"].size(), 16u) << "the ring for the next spin";
    EXPECT_GE(free["mySpinCount"].asInt(), before) << "no chips taken, perhaps some won";
    EXPECT_EQ(get("Event.getLoginShowInfo")["turnPlayFree"], false);

    // One spin has been played by now, so this is the price of the second: wheelCost takes the
    // number of spins already made that day.
    const int cost = free["playCost"].asInt();
    EXPECT_EQ(cost, wheelCost(1));
    const int held = free["mySpinCount"].asInt();
    const Json::Value paid = get("Event.playTurntable");
    EXPECT_LE(paid["mySpinCount"].asInt(), held - cost + 10'000) << "the cost taken, at most the best chips won";
    EXPECT_NE(paid["mySpinCount"].asInt(), held);

    // Ten chips are less than the next spin costs, and the balance read after the refusal shows
    // that a refused spin takes nothing.
    server->withPlayer([](Player& player) { player.parts.events.wheel.chips = 10; });
    EXPECT_EQ(refusal("Event.playTurntable"), Code::NotEnoughGoods);
    EXPECT_EQ(chips(), 10);

    pass(kDay);
    EXPECT_EQ(get("Event.getTurntable")["playCount"], 0) << "a new day, a free spin";
}

TEST_F(SandboxWheel, EachSpinGivesThePrizeOfTheSlotThatItNames) {
    for (int spin = 0; spin < 12; ++spin) {
        // Read again in each round, before the spin: the spin's own reply carries the next ring,
        // and the prize has to be looked up in the one that was spun.
        const Json::Value ring = get("Event.getTurntable")["goodsList"];
        Counts goods;
        int held = 0;
        server->withPlayer([&](Player& player) {
            // The top-up comes before the snapshot, so the later differences hold nothing but the
            // spin's cost and its prize.
            player.parts.events.wheel.chips += 10'000;
            goods = player.goods;
            held = player.parts.events.wheel.chips;
        });
        const Json::Value played = get("Event.playTurntable");
        const auto won =
            std::ranges::find(ring, played["winGoodsId"], [](const Json::Value& prize) { return prize["id"]; });
        ASSERT_NE(won, ring.end()) << "spin " << spin;
        const int gid = (*won)["gid"].asInt();
        const int count = (*won)["count"].asInt();
        const int cost = spin == 0 ? 0 : wheelCost(spin);
        server->withPlayer([&](Player& player) {
            // Cost and chip prize land in one balance. With 12,000 held, a cost of 500 and a prize
            // of 1,000, the player ends with 12,500, and 12,500 - 12,000 + 500 gives the 1,000
            // back.
            if (gid == kWheelChips) {
                EXPECT_EQ(player.parts.events.wheel.chips - held + cost, count) << "spin " << spin;
            } else {
                EXPECT_EQ(player.goods[gid] - goods[gid], count) << "spin " << spin << ", goods " << gid;
                EXPECT_EQ(player.parts.events.wheel.chips, held - cost) << "spin " << spin;
            }
        });
    }
}

TEST_F(SandboxWheel, APouchOfChipsAddsToTheWheelAndTheFestiveLookIsPushed) {
    const int before = chips();
    const Json::Value bought = get("Shop.buyGoodsAndUse", {{"id", 999900}, {"count", 2}, {"buyType", 1}});
    // Two pouches add 10,000, so one holds 5,000, and the purchase opens them without a further
    // request.
    EXPECT_EQ(bought["mySpinCount"], before + 10'000);

    server->withRealm([](Realm& realm) { setWheelLook(realm, 1); });
    const Json::Value wheel = get("Event.getTurntable");
    bool festive = false;
    for (const Json::Value& prize : wheel["goodsList"]) festive |= prize["gid"] == kFestivalWheelChips;
    EXPECT_TRUE(festive) << "the ring's chips are the festival's";
    EXPECT_EQ(client->pushes[1101]["turnTableType"], 1);
}

}  // namespace
}  // namespace sandbox
