/*
 * Sends troops from a developed city through the Ground requests and follows them to their goal
 * and back. SetUp notes the home city and what it holds before anything leaves, and the tests
 * measure their changes against that. Time moves by pass(), in steps worked out from the pathtime
 * that the start request returns. The replies are checked together with the player's own state,
 * since soldiers and loads have to leave one place and turn up in another.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"

namespace sandbox {
namespace {

class SandboxMarches : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
        // Taken after the login and before any march of the test, so later differences are the
        // test's own doing or growth.
        server->withPlayer([&](Player& player) {
            home = player.city.cid;
            stock = player.city.stock;
            stockSoldiers = player.city.soldiers;
        });
    }

    // Tries a march without a hero to the tile three columns east of home and returns the code of
    // its refusal. Soldiers are written as the number of kinds, then kind and count: "1,4,100" is
    // one kind, 100 of kind 4. In the resources the third place is wood.
    Code refused(int task, const std::string& soldiers, const std::string& resources) {
        return refusal("Ground.startTroop", {{"cityId", home},
                                             {"targetCid", home + 3},
                                             {"hid", 0},
                                             {"task", task},
                                             {"secondAdd", 0},
                                             {"takeSoldiers", soldiers},
                                             {"takeResouces", resources}});
    }

    int home = 0;
    Amounts stock;
    Counts stockSoldiers;
};

TEST_F(SandboxMarches, TheDialogLearnsTheIdleHeroesTheFourBuffsAndTheTarget) {
    const Json::Value info = get("Ground.getStartTroopInfo", {{"cityId", home}});
    EXPECT_GT(info["soldierList"].size(), 5u);
    EXPECT_GT(info["groundBuildLevel"].asInt(), 0);
    // A hero with a state other than 0 is busy and must not be offered for another march.
    for (const Json::Value& hero : info["heroList"]) EXPECT_EQ(hero["state"].asInt(), 0);
    ASSERT_EQ(info["bufferList"].size(), 4u);
    // The clock has not been moved since the launch, so the start time is still the present.
    const Time now = kStartTime;
    EXPECT_GT(info["bufferList"][0]["endtime"].asInt64(), now) << "attack runs";
    EXPECT_LT(info["bufferList"][1]["endtime"].asInt64(), now) << "defence has run out";
    EXPECT_EQ(info["goodsList"].size(), 4u);

    // Splits the city's id into its column and row, id = posy * 1000 + posx; the reply has to lead
    // back to the same id.
    const Json::Value target = get("Ground.getStartTroopInfoByXY", {{"posx", home % 1000}, {"posy", home / 1000}});
    EXPECT_EQ(target["gridType"].asInt(), 0);
    EXPECT_EQ(target["gridInfo"]["cid"].asInt(), home);
}

TEST_F(SandboxMarches, AMarchTakesItsSoldiersAndLoadAndIsRefusedWhatItCannotCarry) {
    EXPECT_EQ(refused(3, "1,1,10", "0,0,0,0,0"), Code::NotAllowed) << "no hero";
    // This load is also far too heavy for ten soldiers, yet the answer is about the stock, so the
    // stock is checked before the carrying capacity. The next line asks for an amount that the
    // city does have, which lets the overload show.
    EXPECT_EQ(refused(1, "1,1,10", "0,0,99999999,0,0"), Code::NotEnoughResources);
    EXPECT_EQ(refused(1, "1,1,10", "0,0,100000,0,0"), Code::NotAllowed) << "overload";
    // The leading 2 promises two kinds, but only one follows.
    EXPECT_EQ(refused(1, "2,1,10", "0,0,0,0,0"), Code::BadRequest);
    EXPECT_EQ(refused(7, "1,1,10", "0,0,0,0,0"), Code::BadRequest);
    // Task 2 takes scouts alone, and kind 1 is not a scout.
    EXPECT_EQ(refused(2, "1,1,10", "0,0,0,0,0"), Code::NotAllowed) << "scouts only";

    const Json::Value started = get("Ground.startTroop", {{"cityId", home},
                                                          {"targetCid", home + 3},
                                                          {"hid", 0},
                                                          {"task", 1},
                                                          {"secondAdd", 0},
                                                          {"takeSoldiers", "1,4,100"},
                                                          {"takeResouces", "0,0,500,0,0"}});
    EXPECT_EQ(started["troop"]["resource"].asString(), "0,0,500,0,0");
    EXPECT_EQ(started["troop"]["targetcid"].asInt(), home + 3);
    server->withPlayer([&](Player& player) {
        ASSERT_FALSE(player.marches.empty());
        EXPECT_DOUBLE_EQ(player.marches.back().load.wood, 500);
        // The march took 500 wood. Asking for a drop of just over 400 leaves room for what the
        // city produces in the meantime.
        EXPECT_LT(player.city.stock.wood, stock.wood - 400);
    });
}

TEST_F(SandboxMarches, AMarchShowsItsHerosFaceStarsAndLevelAndTheLevelOfTheCityThatItMarchesOn) {
    // The developed start already has a march under way, led by the player's hero 1.
    const Json::Value marches = get("User.getAllTroopQueue")["troopQueue"];
    ASSERT_FALSE(marches.empty());
    const Json::Value& plunder = marches[0];
    server->withPlayer([&](Player& player) {
        const Hero& leader = player.heroes.at(1);
        EXPECT_EQ(plunder["heroname"], leader.name);
        EXPECT_EQ(plunder["heroface"].asInt(), leader.face);
        EXPECT_EQ(plunder["heroStar"].asInt(), leader.star);
        EXPECT_EQ(plunder["heroLevel"].asInt(), leader.level);
        EXPECT_GT(leader.face, 0);
    });
    EXPECT_GT(plunder["targetLevel"].asInt(), 0) << "the town hall of the city that it plunders";

    // Takes a hero from the dialog, which lists idle ones, and sends him to the city already being
    // plundered, so that both marches must show the same target level.
    const Json::Value hero = get("Ground.getStartTroopInfo", {{"cityId", home}})["heroList"][0];
    const Json::Value started = get("Ground.startTroop", {{"cityId", home},
                                                          {"targetCid", plunder["targetcid"]},
                                                          {"hid", hero["hid"]},
                                                          {"task", 1},
                                                          {"secondAdd", 0},
                                                          {"takeSoldiers", "1,4,100"},
                                                          {"takeResouces", "0,0,0,0,0"}})["troop"];
    EXPECT_EQ(started["heroface"], hero["face"]);
    EXPECT_EQ(started["targetLevel"], plunder["targetLevel"]);
}

TEST_F(SandboxMarches, BetweenOwnCitiesATransportUnloadsAndReturnsAndADispatchStays) {
    int outpost = 0;
    // The start has no second city to send to, so one is founded for the player who has just
    // logged in.
    server->withRealm([&](Realm& realm) { outpost = foundOutpost(realm, *realm.find(realm.lastLoginUid)).cid; });
    // Task 0 is the transport, which comes back, and task 1 the dispatch, which stays. Both take
    // 100 soldiers of kind 4, so the counts below tell them apart.
    const auto march = [&](int task, const char* resources) {
        return get("Ground.startTroop", {{"cityId", home},
                                         {"targetCid", outpost},
                                         {"hid", 0},
                                         {"task", task},
                                         {"secondAdd", 0},
                                         {"takeSoldiers", "1,4,100"},
                                         {"takeResouces", resources}})["troop"];
    };
    // Returns a copy, so that the state before the arrival can be compared with the state after
    // it.
    const auto outpostCity = [&] {
        City held;
        server->withPlayer([&](Player& player) { held = *ownCity(player, outpost); });
        return held;
    };
    const City before = outpostCity();
    const Json::Value transport = march(0, "0,0,700,0,0");
    const int dispatch = march(1, "0,0,0,0,0")["id"].asInt();
    const int pathtime = transport["pathtime"].asInt();
    ASSERT_GT(pathtime, 0);
    // An empty result means that the player no longer has a march with this id.
    const auto running = [&](int id) {
        const March* found = nullptr;
        server->withPlayer([&](Player& player) { found = findBy(player.marches, &March::id, id); });
        return found ? std::optional<March>(*found) : std::nullopt;
    };
    // One second past the arrival; this wait has to bring in both marches.
    pass(pathtime + 1);

    const City after = outpostCity();
    EXPECT_GE(after.stock.wood, before.stock.wood + 700) << "the transport's wood, and what grew meanwhile";
    // Had the transport's soldiers stayed as well, the outpost would have gained 200.
    EXPECT_EQ(countOf(after.soldiers, 4), countOf(before.soldiers, 4) + 100) << "only the dispatched soldiers stay";
    EXPECT_FALSE(running(dispatch)) << "the dispatch has ended";
    const std::optional<March> back = running(transport["id"].asInt());
    // Has to come before back is dereferenced, as an empty optional must not be read.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->state, March::State::Back);
    EXPECT_DOUBLE_EQ(back->load.wood, 0);
    // The way home takes as long as the way out.
    pass(pathtime + 1);
    EXPECT_FALSE(running(transport["id"].asInt()));
    // 200 soldiers left home and the transport's 100 have returned, so the city is short of the
    // dispatched 100.
    server->withPlayer(
        [&](Player& player) { EXPECT_EQ(countOf(player.city.soldiers, 4), countOf(stockSoldiers, 4) - 100); });
}

TEST_F(SandboxMarches, AMarchThatTurnsRoundAtItsGoalSetsOffHomeWhenItGotThereNotWhenTheRealmLooked) {
    const Json::Value troop = get("Ground.startTroop", {{"cityId", home},
                                                        {"targetCid", home + 3},
                                                        {"hid", 0},
                                                        {"task", 1},
                                                        {"secondAdd", 0},
                                                        {"takeSoldiers", "1,4,100"},
                                                        {"takeResouces", "0,0,0,0,0"}})["troop"];
    const int pathtime = troop["pathtime"].asInt();
    ASSERT_GT(pathtime, 0);
    // Looks the march up anew at each call, so every check below sees its present state; empty
    // once it has ended.
    const auto sent = [&] {
        std::optional<March> held;
        server->withPlayer([&](Player& player) {
            if (const March* march = findBy(player.marches, &March::id, troop["id"].asInt())) held = *march;
        });
        return held;
    };
    // Moves the clock to halfway through the way home. With a pathtime of 100 the march arrives at
    // 100 and is looked at at 150. Its return must still be due at 200, not at 250, as it would be
    // if the way home were counted from the look.
    pass(pathtime + pathtime / 2);
    get("City.getCitySoldier", {{"cityId", home}});
    ASSERT_TRUE(sent());
    EXPECT_EQ(sent()->state, March::State::Back);
    EXPECT_EQ(sent()->work.end, kStartTime + 2 * pathtime) << "home in as long as it took to go";

    // Two and a half pathtimes have now gone by, and the march was due home after two.
    pass(pathtime);
    get("City.getCitySoldier", {{"cityId", home}});
    EXPECT_FALSE(sent()) << "home, though nothing was asked between its arrival and its return";
    // Nobody stayed or fell, so the count is back to that of SetUp.
    server->withPlayer([&](Player& player) { EXPECT_EQ(countOf(player.city.soldiers, 4), countOf(stockSoldiers, 4)); });
}

TEST_F(SandboxMarches, AHuntNeedsItsMonster) {
    // The hunt is sent to a tile without a monster.
    const Code gone =
        refusal("Ground.startAttackMonster",
                {{"cityId", home}, {"targetCid", home + 3}, {"hid", 3}, {"task", 100}, {"takeSoldiers", "1,4,100"}});
    // The cast lets the code be compared with a plain number.
    EXPECT_EQ(static_cast<int>(gone), 1047);
}

}  // namespace
}  // namespace sandbox
