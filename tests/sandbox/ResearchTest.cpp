/*
 * Drives the college's research through client requests: listing, starting, stopping, and
 * finishing at once for gold. The fixture logs in to a developed city, where technology 9 is
 * already being researched, so a test that wants to start another has to stop that one first.
 * Costs and times are compared with the sandbox's own tables and price function, and the server's
 * clock is moved by hand to let a research end.
 */
#include <cmath>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

class SandboxResearch : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
        server->withPlayer([&](Player& player) { college_ = buildingOf(player.city, Bid::College).id; });
    }
    Json::Value techList() { return get("Building.getBuildingInfo", {{"uniqueId", college_}})["techList"]; }
    // Returns a reference into the list, so the list must outlive its use. A temporary list serves
    // within one expression; to keep the entry longer, copy it.
    static const Json::Value& techOf(const Json::Value& list, int tid) {
        for (const Json::Value& tech : list)
            if (tech["tid"] == tid) return tech;
        // An unknown tid gives a null value, whose fields read as null, so the caller's
        // expectation fails instead of the lookup.
        static const Json::Value none;
        return none;
    }
    Json::Value stock() { return get("City.synchCityResource")["cityRes"]; }

    int college_ = 0;
};

TEST_F(SandboxResearch, TheCollegeListsEveryTechnologyWithItsNeedsAndTheRunningOne) {
    const Json::Value list = techList();
    ASSERT_EQ(list.size(), technicKinds().size());
    EXPECT_GE(list.size(), 19u);
    const Json::Value& running = techOf(list, 9);
    EXPECT_EQ(running["state"], 1);
    EXPECT_GT(running["stateEndtime"].asInt(), kStartTime);
    EXPECT_FALSE(techOf(list, 1)["canUpgrade"].asBool()) << "one research at a time in a city";
    const Json::Value& food = techOf(list, 1);
    // The need is that of the next level: at level 3 it is 4 * 800 = 3200 wood.
    EXPECT_EQ(food["woodNeed"], (food["level"].asInt() + 1) * 800);
    EXPECT_EQ(food["conditions"][0]["upgradeNeedName"], "College");
    EXPECT_TRUE(food["conditions"][0]["collegeBuilding"].asBool());
}

TEST_F(SandboxResearch, OneResearchRunsAtATimeAndAStopGivesBackHalf) {
    EXPECT_EQ(refusal("Technic.startUpgradeTechnic", {{"tid", 1}}), Code::NotAllowed);
    const double woodBefore = stock()["wood"].asDouble();
    const Json::Value stopped = get("Technic.stopUpgradeTechnic", {{"tid", 9}});
    EXPECT_EQ(stopped["stopedTid"], 9);
    EXPECT_EQ(techOf(stopped["techList"], 9)["state"], 0);
    const int level = techOf(stopped["techList"], 9)["level"].asInt();
    // Half of the next level's wood comes back: at level 3, 4 * 800 / 2 = 1600.
    EXPECT_NEAR(stopped["cityResource"]["wood"].asDouble(), woodBefore + (level + 1) * 800 / 2, 1.0);
    EXPECT_EQ(refusal("Technic.stopUpgradeTechnic", {{"tid", 9}}), Code::NotFound);

    const Json::Value started = get("Technic.startUpgradeTechnic", {{"tid", 1}});
    const Json::Value& queue = started["queue"];
    EXPECT_EQ(queue["tid"], 1);
    const int next = techOf(started["techList"], 1)["level"].asInt() + 1;
    EXPECT_EQ(queue["stateEndtime"].asInt() - queue["stateStarttime"].asInt(), technicKind(1).secondsOf(next));
    EXPECT_EQ(techOf(started["techList"], 1)["state"], 1);

    // Passes exactly the research's length, so the check of the queue meets it at its very end.
    pass(technicKind(1).secondsOf(next));
    get("User.checkAQueue", {{"queueType", toJson(QueueKind::Research)}, {"queueId", queue["id"]}});
    EXPECT_EQ(techOf(techList(), 1)["level"], next) << "the research ends on the server's clock";
}

TEST_F(SandboxResearch, FinishingByGoldTakesOnlyThePriceTheClientShows) {
    get("Technic.stopUpgradeTechnic", {{"tid", 9}});
    // Emptied after the stop, which gives resources back. With no food in stock, the whole need
    // has to be paid for in gold.
    server->withPlayer([](Player& player) { player.city.stock.food = 0; });
    const Json::Value tech = techOf(techList(), 2);
    const int level = tech["level"].asInt();
    // The price of the time plus that of the food, which is rounded up to a multiple of 5. A need
    // of 7200 food gives 7200 / 10 / 100 / 5 = 1.44, rounded up to 2, times 5 = 10 gold.
    const int price = priceOfBuildingTime(tech["upgradeTime"].asInt()) +
                      static_cast<int>(std::ceil(tech["foodNeed"].asDouble() / 10 / 100 / 5) * 5);
    // One gold below the price is refused, which pins the server's sum to the one worked out here.
    EXPECT_EQ(refusal("Technic.upgradeTechnicImmediatelyByGoldWhenLacRes",
                      {{"cid", tech["cid"]}, {"tid", 2}, {"clientMoneyCost", price - 1}}),
              Code::NotAllowed);

    int money = 0;
    server->withPlayer([&](const Player& player) { money = player.user.money; });
    const Json::Value done = get("Technic.upgradeTechnicImmediatelyByGoldWhenLacRes",
                                 {{"cid", tech["cid"]}, {"tid", 2}, {"clientMoneyCost", price}});
    EXPECT_EQ(done["money"], money - price);
    EXPECT_EQ(techOf(done["techList"], 2)["level"], level + 1);
}

}  // namespace
}  // namespace sandbox
