/*
 * Runs a server on a state folder, replaces it by a second server on the same folder, and compares
 * what both answer. The first test uses a developed start with purchases and waits under way; the
 * second follows a new player whose city changes its id after the relaunch. Everything is read
 * through client requests, so the state is compared as the client sees it. The readings have to be
 * taken before the relaunch, because that destroys the first server.
 */
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kMoraleGoods = 58;

/// A sandbox that keeps its state in a folder, and starts again from it as the desktop game does on a relaunch.
class SandboxRelaunch : public SandboxTest {
protected:
    ~SandboxRelaunch() override { std::filesystem::remove_all(folder); }

    /// Stops the server and starts another on the state file, as much later on the clock as the first had come to.
    void relaunch(const char* passport = "passport") {
        // Read before launch() destroys the old server. kStartTime is in seconds, and the product
        // needs 64 bits. After passes of 3000 and 720 seconds this gives 3,720,000 ms.
        const auto elapsed = server->nowMillis() - std::int64_t{kStartTime} * 1000;
        // The start kind is New even where the first server was Developed, so a developed city
        // seen afterwards can only have come from the folder.
        launch(Start::New, folder);
        // The new server's clock begins at kStartTime again. It is moved on before the login, so
        // that the first request already meets the later time.
        server->advanceClock(std::chrono::milliseconds(elapsed));
        login(passport);
    }

    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "valtorre-relaunch-" + std::to_string(::getpid());
};

TEST_F(SandboxRelaunch, WhatThePlayerPaidForOrWaitsOnIsAsItWasAfterARelaunch) {
    launch(Start::Developed, folder);
    const int home = login()["city"]["cid"].asInt();
    const Members city{{"cityId", home}};
    // Near the turn of an hour, which the relaunch comes after.
    pass(50 * 60);
    get("City.levyResource", {{"cityId", home}, {"resourceId", 2}});
    get("City.pacifyPeople", {{"cityId", home}, {"pacifyAction", 1}});
    get("Goods.useGoods", {{"gid", kMoraleGoods}, {"cityId", 0}});
    get("Shop.buyGoodsAndUse", {{"id", 602}, {"count", 1}, {"buyType", 1}, {"cityId", 0}, {"hid", 0}});

    // The readers call get(), which looks up the current client at each call. The same list can
    // therefore question the server before and after the relaunch.
    struct Kept {
        std::string name;
        std::function<Json::Value()> read;
    };
    const std::vector<Kept> kept = {
        {"morale and complaint",
         [&] {
             const Json::Value resources = get("City.synchCityResource", city)["cityRes"];
             return array({resources["morale"], resources["complaint"]});
         }},
        {"the levy", [&] { return get("City.getLevyInfo", city)["levyInfo"]; }},
        {"the pacifying", [&] { return get("City.getPacifyPeopleInfo", city)["pacifyInfo"]; }},
        {"the morale goods' wait",
         [&] {
             return get("Goods.getGoodsCdTime", {{"gid", kMoraleGoods}})["cdTime"];
         }},
        {"the food boost",
         [&] {
             return get("Buffer.getUserBufferByType", {{"bufType", 1}})["buffer"];
         }},
        {"the stratagems on the city", [&] { return get("Buffer.getCityBuffer", city)["cityBufferList"]; }},
        {"the production and its sources", [&] { return get("City.getCityProduct", city)["productInfo"]; }},
        {"the events and the festival", [&] { return get("Event.getEventList")["eventList"]; }},
        {"the festival's own list", [&] { return get("Event.getOneYearEventList")["eventList"]; }},
        {"the top bar's times",
         [&] {
             const Json::Value shown = get("Event.getLoginShowInfo");
             return array({shown["eventTimeList"], shown["goldShopExpireTime"], shown["oneYearEventIsShow"]});
         }},
        {"the offers' countdowns",
         [&] {
             const Json::Value offers = get("User.getPayInfo")["moneyShopList"];
             Json::Value ends = array();
             for (const Json::Value& offer : offers) ends.append(offer["expireTime"]);
             return ends;
         }},
    };
    std::vector<Json::Value> before;
    for (const Kept& each : kept) before.push_back(each.read());

    // kStartTime falls on a full hour, so the readings were taken at minute 50 and the relaunch
    // comes at minute 62.
    pass(12 * 60);
    relaunch();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // This wait is told as seconds left, so it shrinks by the 720 that passed: 3600 would
        // become 2880. The other entries have to stay equal. The entry is picked by its name,
        // which must match the list above.
        if (kept[i].name == "the morale goods' wait") {
            EXPECT_EQ(kept[i].read().asInt64(), before[i].asInt64() - 12 * 60) << kept[i].name;
        } else {
            EXPECT_EQ(kept[i].read(), before[i]) << kept[i].name;
        }
    }
    // The resource and the pacifying action differ from those used before the relaunch, so the
    // refusals show that the wait holds for the whole city and not for one choice.
    EXPECT_EQ(refusal("City.levyResource", {{"cityId", home}, {"resourceId", 1}}), Code::NotAllowed);
    EXPECT_EQ(refusal("City.pacifyPeople", {{"cityId", home}, {"pacifyAction", 0}}), Code::NotAllowed);
    EXPECT_EQ(refusal("Goods.useGoods", {{"gid", kMoraleGoods}, {"cityId", 0}}), Code::NotAllowed);
}

TEST_F(SandboxRelaunch, ACityThatMovesKeepsItsMoraleCooldownsAndFields) {
    launch(Start::New, folder);
    login("newcomer");
    const int unplaced = createRole()["city"]["cid"].asInt();
    get("City.pacifyPeople", {{"cityId", unplaced}, {"pacifyAction", 1}});
    get("City.levyResource", {{"cityId", unplaced}, {"resourceId", 1}});
    const Json::Value morale = get("City.synchCityResource", {{"cityId", unplaced}})["cityRes"]["morale"];
    const Json::Value levy = get("City.getLevyInfo", {{"cityId", unplaced}})["levyInfo"];

    // The newcomer's city takes its place on the map at the next launch, once the tutorial is behind him.
    relaunch("newcomer");
    const int placed = get("City.dummyChangePosition")["targetCid"].asInt();
    // Without a new id the checks below would pass on a city that had never moved.
    ASSERT_NE(placed, unplaced);
    EXPECT_EQ(get("City.synchCityResource", {{"cityId", placed}})["cityRes"]["morale"], morale);
    EXPECT_EQ(get("City.getLevyInfo", {{"cityId", placed}})["levyInfo"], levy);
    EXPECT_EQ(refusal("City.levyResource", {{"cityId", placed}, {"resourceId", 1}}), Code::NotAllowed);
    EXPECT_EQ(refusal("City.pacifyPeople", {{"cityId", placed}, {"pacifyAction", 2}}), Code::NotAllowed);
}

}  // namespace
}  // namespace sandbox
