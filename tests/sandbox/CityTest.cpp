/*
 * Drives buildings, queues, goods and the wall through the same requests a client sends, moves the
 * clock with pass and compares stocks, queue states and pushes. Each test picks its start itself:
 * startNew creates a role in a new city, startDeveloped logs in to one whose queues are already
 * running. The order helper returns the reply even when the order is refused, so its "ret" can be
 * compared; check asks about one queue entry after time has passed. Launching has to come before
 * any request or withPlayer call.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Construction.h"

namespace sandbox {
namespace {

class SandboxCity : public SandboxTest {
protected:
    void startNew() {
        launch(Start::New);
        login();
        createRole();
    }
    Json::Value startDeveloped() {
        launch(Start::Developed);
        return login();
    }
    // Splits a packed place into the three fields the request takes: 110 becomes inner 1, x 1, y
    // 0, while 11 becomes inner 0, x 1, y 1. It uses ask, since several tests expect the order to
    // fail and read the code from the reply.
    Json::Value order(const std::string& action, Bid bid, int xy) {
        return ask("Building." + action,
                   {{"buildingId", toJson(bid)}, {"inner", xy / 100}, {"x", xy / 10 % 10}, {"y", xy % 10}});
    }
    Json::Value check(QueueKind kind, const Json::Value& id) {
        return get("User.checkAQueue", {{"queueType", toJson(kind)}, {"queueId", id}});
    }
    Json::Value resources() { return get("City.synchCityResource")["cityRes"]; }
};

// Needs no server, hence a plain TEST. The values cover no comma, one comma and two, and a sign
// and a percent mark around the number.
TEST(SandboxBuildings, EffectsWriteTheirCountsInThreesWithCommas) {
    EXPECT_EQ(kindOf(Bid::Farm).effectText(10), "Food per hour: 66,000");
    EXPECT_EQ(kindOf(Bid::Warehouse).effectText(20), "Resources kept safe: 2,100,000");
    EXPECT_EQ(kindOf(Bid::TownHall).effectText(2), "Wild fields you may hold: 2");
    EXPECT_EQ(kindOf(Bid::Inn).effectText(20), "Speed between friendly cities: +1,000%");
}

TEST_F(SandboxCity, ABuildingCostsEndsOnTimeAndProducesFromThen) {
    startNew();
    const Json::Value before = resources();
    const Json::Value started = order("upgrade", Bid::LumberMill, 11);
    EXPECT_EQ(started["cityResource"]["wood"].asInt(), before["wood"].asInt() - 100);
    // One second short of the end: the client must be told to try again later.
    pass(4);
    EXPECT_EQ(check(QueueKind::Building, started["building"]["id"])["needTry"], true);
    // The building ends inside this single jump of 3601 seconds, with no request at that moment.
    // The wood below must still come out exact, so output has to count from the true end of the
    // work and not from the next request.
    pass(1 + 3600);
    const Json::Value ended = check(QueueKind::Building, started["building"]["id"]);
    EXPECT_EQ(ended["needTry"], false);
    EXPECT_EQ(ended["building"]["level"], 1);
    EXPECT_EQ(resources()["wood"].asInt(), before["wood"].asInt() - 100 + 2 + 3000);

    EXPECT_EQ(client->pushes[2001]["taskComplete"], 1);
    const Json::Value detail = get("Task.getTaskDetail", {{"tid", 2}})["taskDetail"];
    EXPECT_EQ(detail["cfgTask"]["id"], 2);
    EXPECT_EQ(detail["goalList"][0]["state"], 1);
    get("Task.getReward", {{"tid", 2}});
    // The two refusals differ: a task whose reward was already taken is no longer found, while one
    // that is not yet fulfilled is found but its conditions are not met.
    EXPECT_EQ(refusal("Task.getReward", {{"tid", 2}}), Code::NotFound);
    EXPECT_EQ(refusal("Task.getReward", {{"tid", 399}}), Code::ConditionsNotMet);

    order("destroy", Bid::LumberMill, 11);
    pass(2);
    // Razing a level 1 building leaves nothing on the place, so the reply carries no building at
    // all instead of one at level 0.
    EXPECT_FALSE(check(QueueKind::Building, started["building"]["id"]).isMember("building"));
}

// Checks both the code and the whole player state after each refusal, so an order that takes
// resources before it fails is caught. The house begun at 100 is what makes the later orders on
// that place refusable.
TEST_F(SandboxCity, ARefusedOrderChangesNothing) {
    startNew();
    order("upgrade", Bid::House, 100);
    server->withPlayer([](Player& player) {
        player.city.stock.iron = 0;
        player.user.money = 0;
    });
    // Taken after the stocks are emptied, since the comparison must not see the test's own
    // changes.
    const Json::Value before = server->playerState();
    // Place 110 lies on inner ground and 11 on outer ground, so a house at 11 fails for its place
    // alone. With no iron the plain upgrade fails on resources, and with no money the one paid in
    // gold fails on money.
    const struct {
        const char* action;
        Bid bid;
        int xy;
        Code code;
    } cases[] = {
        {"upgrade", Bid::House, 110, Code::NotEnoughResources},
        {"upgradeImmediatelyByGoldWhenLackRes", Bid::House, 110, Code::NotEnoughMoney},
        {"finishBuilding", Bid::House, 100, Code::NotEnoughMoney},
        {"upgrade", Bid::House, 100, Code::NotAllowed},
        {"upgrade", Bid::House, 11, Code::NotAllowed},
        {"upgrade", Bid::Farm, 70, Code::NotAllowed},
        {"upgrade", Bid::TownHall, 110, Code::NotAllowed},
        {"upgrade", Bid::College, 110, Code::ConditionsNotMet},
        {"upgrade", Bid::None, 110, Code::NotFound},
        {"destroy", Bid::TownHall, kTownHallPlace, Code::NotAllowed},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(order(test.action, test.bid, test.xy)["ret"], toJson(test.code)) << test.action << test.xy;
        EXPECT_EQ(server->playerState(), before);
    }
}

// Two sites fill the queue, so the third order is refused until the goods that widen it have been
// bought and used. Buying goes by the shop's own id, which is looked up from the goods id first.
TEST_F(SandboxCity, TheExtraQueueIsBoughtAndACancelledSiteIsCleared) {
    startNew();
    order("upgrade", Bid::House, 100);
    order("upgrade", Bid::House, 110);
    EXPECT_EQ(order("upgrade", Bid::Farm, 11)["ret"], toJson(Code::QueueFull));
    EXPECT_EQ(refusal("Goods.useGoods", {{"gid", 56}}), Code::NotEnoughGoods);
    EXPECT_EQ(refusal("Shop.buyGoods", {{"id", 56}, {"count", -1}}), Code::BadRequest);
    get("Shop.buyGoods", {{"id", get("Shop.getShopInfoByGids", {{"gids", "56"}})["goodsList"][0]["id"]}, {"count", 1}});
    get("Goods.useGoods", {{"gid", 56}});
    // Read after the farm has been paid for, so the 198 below is the refund and not the difference
    // from the stock before the order.
    const int wood = order("upgrade", Bid::Farm, 11)["cityResource"]["wood"].asInt();
    EXPECT_EQ(client->pushes[2045]["maxBuildingQueue"], 3);
    EXPECT_EQ(order("stopUpgrade", Bid::Farm, 11)["cityResource"]["wood"].asInt(), wood + 198);
    // A quarry on the same place proves that the cancelled farm left neither a site nor a used
    // queue slot behind.
    EXPECT_EQ(order("upgrade", Bid::Quarry, 11)["ret"], 0);
}

TEST_F(SandboxCity, EveryKindCanBeRaisedToTheTopAndEachHallLevelOpensThreeFields) {
    startNew();
    server->withPlayer([](Player& player) { player.user.money = 1'000'000; });
    // Indexed by the numeric value of a kind's ground, so the order of these lists must match that
    // enum. Each list needs at least as many places as there are kinds on its ground, because back
    // and pop_back on an empty vector are undefined.
    std::vector<int> places[] = {openPlaces(Ground::Outer, 1), openPlaces(Ground::Inner, 1), {kWallPlace}};
    std::map<Bid, int> placeOf;
    for (const BuildingKind& kind : buildingKinds()) {
        auto& free = places[static_cast<int>(kind.ground)];
        placeOf[kind.bid] = kind.bid == Bid::TownHall ? kTownHallPlace : free.back();
        free.pop_back();
    }
    // Replies are ignored on purpose: an order whose conditions are not met yet is refused and
    // tried again in the next round. Twice the top level leaves spare rounds for kinds that wait
    // on others.
    for (int round = 0; round < 2 * kTopLevel; ++round) {
        for (const auto& [bid, xy] : placeOf) order("upgradeImmediatelyByGoldWhenLackRes", bid, xy);
    }
    server->withPlayer([](Player& player) {
        for (const BuildingKind& kind : buildingKinds())
            EXPECT_EQ(levelOf(player.city, kind.bid), kTopLevel) << kind.name;
    });
    // Level 1 opens 12 outer places, level 2 opens 15, and so on. The signed std::ssize avoids
    // comparing an unsigned size with an int.
    for (int level = 1; level <= kTopLevel; ++level)
        EXPECT_EQ(std::ssize(openPlaces(Ground::Outer, level)), 9 + 3 * level);
}

// Starts with one entry in each of the seven lists, looks in after 20 minutes when some are done,
// and again an hour later when none may be left. The first login reply is kept to compare the
// soldiers at the end.
TEST_F(SandboxCity, TheDevelopedCityRunsEveryQueueToItsEnd) {
    const Json::Value game = startDeveloped();
    const Json::Value queues = get("User.getAllQueue");
    const char* lists[] = {"buildingQueue", "soldierQueue", "defenceQueue", "technichQueue",
                           "woundedQueue",  "escapeQueue",  "troopQueue"};
    for (const char* list : lists) EXPECT_EQ(queues[list].size(), 1u) << list;
    EXPECT_EQ(get("Building.getBuildingState")["soldierQueue"].size(), 1u);

    pass(20 * 60);
    EXPECT_EQ(check(QueueKind::Training, queues["soldierQueue"][0]["qid"])["needTry"], false);
    EXPECT_EQ(client->pushes[2005]["queue"]["sid"], 4);
    EXPECT_EQ(check(QueueKind::Research, queues["technichQueue"][0]["id"])["needTry"], true);
    // The plunder has reached Fenwick and fought its garrison there, since the player commands no plunder by hand:
    // what is left of it is on its way home.
    constexpr int kBack = 1;
    EXPECT_EQ(check(QueueKind::March, queues["troopQueue"][0]["id"])["troopQueue"]["state"], kBack);

    // The march that comes against the city is called off, so that its fight takes none of the archers.
    callOffMarchesOnPlayer();
    pass(3600);
    for (const char* list : lists) EXPECT_EQ(get("User.getAllQueue")[list].size(), 0u) << list;
    // The trained come out of the barracks, and the march's survivors are home.
    constexpr int kArchers = 5;
    const int before = game["sysCitySoldiers"][kArchers]["count"].asInt();
    const int now = login()["sysCitySoldiers"][kArchers]["count"].asInt();
    // The 400 trained are certain, while up to 500 more may return from the march, so the count is
    // held between two bounds.
    EXPECT_GE(now, before + 400);
    EXPECT_LE(now, before + 400 + 500);
}

TEST_F(SandboxCity, GoodsHelpAndGoldHastenWork) {
    startDeveloped();
    const Json::Value building = get("User.getAllQueue")["buildingQueue"][0];
    const int xy = building["xy"].asInt();
    const int end = building["stateEndtime"].asInt();
    // Sends the goods to the building at xy; inner is fixed at 1, so this only fits a place on
    // inner ground.
    const auto use = [&](int gid) {
        return ask("Goods.useMojiaGoods",
                   {{"gid", gid}, {"useType", 0}, {"inner", 1}, {"x", xy / 10 % 10}, {"y", xy % 10}});
    };
    EXPECT_EQ(use(71)["ret"], toJson(Code::NotAllowed));
    const Json::Value used = use(67);
    EXPECT_EQ(used["queue"]["stateEndtime"], end - 60);
    EXPECT_EQ(used["goods"]["count"], 2);

    get("Union.askUnionHelp", {{"helpType", 1}, {"queueId", building["id"]}});
    EXPECT_EQ(refusal("Union.askUnionHelp", {{"helpType", 1}, {"queueId", building["id"]}}), Code::NotAllowed);
    pass(4);
    const int money = order("finishBuilding", Bid::Market, xy)["userMoney"].asInt();
    // The allies' help takes a minute at least; the alliance's bots may answer the call as well.
    const int helped = client->pushes[2059]["buildingList"][0]["stateEndtime"].asInt();
    // One minute comes from the goods and at least one from the help, hence 120 seconds.
    EXPECT_LE(helped, end - 120);
    // Gold is charged at 5 for each full minute left, counted from now, which is four seconds
    // after the start. With 659 seconds left, 659 / 60 gives 10, so 50 is paid and 4950 remain.
    EXPECT_EQ(money, 5000 - 5 * ((helped - 4 - kStartTime) / 60));
    EXPECT_EQ(check(QueueKind::Building, building["id"])["building"]["level"], building["level"].asInt() + 1);
}

TEST_F(SandboxCity, TheWallKeepsItsRoomAndLosesItsOrdersWhenRazed) {
    startDeveloped();
    int wall = 0;
    server->withPlayer([&](Player& player) { wall = buildingOf(player.city, Bid::Wall).id; });
    const int room = get("Building.getBuildingInfo", {{"uniqueId", wall}})["wallArea"]["leftArea"].asInt();
    EXPECT_EQ(refusal("Wall.startReinforceQueue", {{"did", 1}, {"defenceCount", room + 1}}), Code::NotAllowed);
    const Json::Value started = get("Wall.startReinforceQueue", {{"did", 2}, {"defenceCount", 10}});
    // Ten pieces take 20 from the room at once, two each, although the order is still waiting
    // behind the first.
    EXPECT_EQ(started["wallArea"]["leftArea"], room - 20);
    EXPECT_EQ(started["queues"][1]["state"], 0);
    // Stopping the running order moves the waiting one to the front and starts it, so its state
    // goes from 0 to 1.
    EXPECT_EQ(get("Wall.stopReinforceQueue", {{"qid", started["queues"][0]["qid"]}})["queues"][0]["state"], 1);
    get("Goods.useFireBarrel", {{"buildingId", wall}});
    EXPECT_EQ(get("User.getAllQueue")["defenceQueue"].size(), 0u);
}

}  // namespace
}  // namespace sandbox
