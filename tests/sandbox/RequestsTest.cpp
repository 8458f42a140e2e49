// Every request that the client can send has its reply in the sandbox, so that no screen meets "does not serve".

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/replies/Dispatch.h"

namespace sandbox {
namespace {

/// Requests that the sandbox cannot answer as the game's server would, each with its reason. Empty is the aim.
const std::map<std::string, std::string> kUnserved = {};

/// "Type.action" of every request type of the client's protocol, listed from its headers as the tests are built.
std::vector<std::string> clientRequests() {
    // A file that cannot be opened gives an empty list and no error here; the count check in the
    // first test catches that.
    std::ifstream file(CLIENT_REQUESTS);
    std::vector<std::string> pairs;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) pairs.push_back(line);
    }
    return pairs;
}

TEST(RequestsTest, EveryRequestOfTheClientIsServed) {
    const auto pairs = clientRequests();
    // With an empty or cut list the loop below would find nothing unserved and the test would pass
    // without having checked anything.
    ASSERT_GT(pairs.size(), 100u) << CLIENT_REQUESTS << " lists too few requests";
    std::vector<std::string> unserved;
    for (const std::string& pair : pairs) {
        if (!serves(pair) && !kUnserved.contains(pair)) unserved.push_back(pair);
    }
    // All the missing requests are gathered into one message, so a single run names every one of
    // them.
    std::string named;
    for (const std::string& pair : unserved) named += "\n  " + pair;
    EXPECT_TRUE(unserved.empty()) << unserved.size() << " requests of the client are not served:" << named;
}

TEST(RequestsTest, AnUnservedRequestIsOneThatTheClientSendsAndTheSandboxDoesNot) {
    const auto pairs = clientRequests();
    // Keeps the table of exceptions from going stale: an entry fails once the client no longer
    // sends the request or the sandbox has come to serve it. While the table is empty the loop
    // does nothing.
    for (const auto& [pair, reason] : kUnserved) {
        EXPECT_TRUE(std::ranges::find(pairs, pair) != pairs.end()) << pair << " is not a request of the client";
        EXPECT_FALSE(serves(pair)) << pair << " is served now";
    }
}

class SandboxRequests : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
    // Reads the money from the server's own state, so a price is checked against what was really
    // taken and not against what a reply claims.
    int money() {
        int held = 0;
        server->withPlayer([&held](Player& player) { held = player.user.money; });
        return held;
    }
};

TEST_F(SandboxRequests, ARumourOfAHeroTellsWhereHeServesOnceItsPriceIsPaidAndOnlyOnce) {
    const Json::Value list = get("Hotel.getRumorList");
    ASSERT_FALSE(list["rumors"].empty()) << "the bots' heroes are talked of";
    const Json::Value rumour = list["rumors"][0];
    // A cid of 0 stands for a place not yet told. After the payment the same field of the list
    // carries the city of the hero's lord.
    EXPECT_EQ(rumour["cid"], 0) << "where he is, is not told for nothing";
    EXPECT_EQ(get("Hotel.getRumor", {{"rumorId", rumour["id"]}})["hasDetailInfo"], 0);

    const int before = money();
    const Json::Value told = get("Hotel.askDetail", {{"rumorId", rumour["id"]}});
    EXPECT_EQ(money(), before - rumour["price"].asInt());
    int lordsCity = 0;
    // The expected city is looked up in the realm by the lord's name from the reply, independently
    // of the heroInCid that the reply gives.
    server->withRealm([&](Realm& realm) { lordsCity = realm.findByName(told["heroUserName"].asString())->city.cid; });
    EXPECT_EQ(told["heroInCid"], lordsCity);
    EXPECT_EQ(get("Hotel.getRumor", {{"rumorId", rumour["id"]}})["hasDetailInfo"], 1);
    EXPECT_EQ(get("Hotel.getRumorList")["rumors"][0]["cid"], lordsCity);

    EXPECT_EQ(refusal("Hotel.askDetail", {{"rumorId", rumour["id"]}}), Code::NotAllowed);
    EXPECT_EQ(refusal("Hotel.askDetail", {{"rumorId", 5}}), Code::NotFound);
    // Neither refused request costs anything. With 1000 held and a price of 50, the money is 950
    // after the first question and still 950 here.
    EXPECT_EQ(money(), before - rumour["price"].asInt());
}

TEST_F(SandboxRequests, WhatIsPaidForOnceIsDeliveredOnce) {
    struct Case {
        const char* pair;
        Members members;
        // The code with which a second, identical request is refused.
        Code again;
    };
    const Case cases[] = {
        {"Event.receivePayConsumeReward", {{"consumeMoney", 500}}, Code::NotAllowed},
        {"User.userPayMoneyVerifyByApple", {{"receipt", "r-1"}, {"productId", "gold_1"}}, Code::BadPurchase},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pair);
        // ask() is used instead of get() so that a failed first delivery can skip the repeat,
        // whose refusal would then prove nothing, and go on to the next case.
        const Json::Value first = ask(each.pair, each.members);
        if (first["ret"] != 0) {
            ADD_FAILURE() << first["msg"];
            continue;
        }
        EXPECT_EQ(refusal(each.pair, each.members), each.again);
    }
    // The code differs from that of a reward already taken: 500 was within reach and was claimed
    // above, while 2000 is not reached.
    EXPECT_EQ(refusal("Event.receivePayConsumeReward", {{"consumeMoney", 2'000}}), Code::ConditionsNotMet)
        << "more than has been spent";
}

TEST_F(SandboxRequests, TheTestersShortcutsAreRefusedUnlessTheServerIsStartedWithThem) {
    EXPECT_EQ(refusal("Qa.addResource"), Code::NotAllowed);
    EXPECT_EQ(refusal("Qa.addAllGoods"), Code::NotAllowed);
    // The switches are changed on the running server, so the same login that was refused a moment
    // ago is now served.
    server->setSwitches({.botPaceSeconds = 0, .testersShortcuts = true});
    const double before = get("User.getCityInfo")["cityResource"]["gold"].asDouble();
    EXPECT_GE(get("Qa.addResource")["resource"]["gold"].asDouble(), before + 100'000);
}

TEST_F(SandboxRequests, ATroopThatOccupiesEmptyLandFoundsACityThereWithItsSoldiers) {
    int tile = 0;
    server->withRealm([&](Realm& realm) {
        Player& player = *realm.find(realm.lastLoginUid);
        // Steps on from 12 past the player's city until a tile is both free and plain ground. The
        // tile is declared outside the lambda because the request and the later checks need it.
        for (tile = player.city.cid + 12; !isFree(realm, tile) || tileInfo(realm, tile).kind != TileKind::Ground;) {
            ++tile;
        }
        // The troop is put straight into the state as already staying on the tile, so no march has
        // to be waited for. Its 40 soldiers of kind 1 are the ones counted in the new city below.
        player.marches.push_back({.id = 777,
                                  .task = March::Task::Occupy,
                                  .state = March::State::Staying,
                                  .uid = player.user.uid,
                                  .cid = player.city.cid,
                                  .targetcid = tile,
                                  .soldiers = {{1, 40}}});
        player.user.nobility = 5;
    });
    const Json::Value wid = gridIdOf(tile);
    const Json::Value founded = get("World.createCityFromLand", {{"wid", wid}});
    EXPECT_EQ(founded["newCityInfo"]["cid"], tile);
    EXPECT_EQ(founded["enterCityTroops"][0]["id"], 777);
    server->withRealm([&](Realm& realm) {
        const Realm::Found found = realm.findCity(tile);
        // ASSERT returns from the lambda only; the request after it is still sent when the city is
        // missing.
        ASSERT_NE(found.city, nullptr);
        EXPECT_EQ(found.city->soldiers[1], 40);
        // The march has to be gone, or its 40 soldiers would exist twice, in the city and in the
        // field.
        EXPECT_TRUE(std::ranges::none_of(found.player->marches, [](const March& march) { return march.id == 777; }));
    });
    EXPECT_EQ(refusal("World.createCityFromLand", {{"wid", wid}}), Code::ConditionsNotMet);
}

TEST_F(SandboxRequests, ABotIsAlwaysOnlineAndALordWhileAClientIsLoggedInToHim) {
    EXPECT_EQ(get("Chat.isUserOnline", {{"targetName", "Godric"}})["isOnline"], true);
    EXPECT_EQ(refusal("Chat.isUserOnline", {{"targetName", "Nobody"}}), Code::NotFound);
    std::string mine;
    server->withPlayer([&](Player& player) { mine = player.user.name; });
    // A second connection under another passport does the asking, since the first one is closed
    // further down to see its player go offline.
    BareClient other(server->gamePort());
    other.send("User.doLogin", {{"passport", "other"}});
    other.read();
    other.send("Chat.isUserOnline", {{"targetName", mine}});
    EXPECT_EQ(other.read()["isOnline"], true);
    // From here on client is null, so get(), ask() and refusal() cannot be used in this test.
    client.reset();
    server->settle();
    // The server sees the connection close as it serves the next request, and knows it by the one after.
    other.send("Test.test");
    // Waiting for this reply makes sure that the request has been served before the next one asks
    // about the player.
    other.read();
    other.send("Chat.isUserOnline", {{"targetName", mine}});
    EXPECT_EQ(other.read()["isOnline"], false);
}

}  // namespace
}  // namespace sandbox
