/*
 * Checks the military side of the developed city: drafting in the barracks, healing and recall,
 * battle tactics and stratagems. Requests do the work, while withPlayer reads the state behind
 * them or prepares it, so a reply can be compared with what the city really holds. Lists of
 * soldiers and barracks travel as comma-separated text that begins with the number of its entries.
 * Running work ends by the clock that pass moves, and changes to a march also reach the client as
 * pushes.
 */
#include <fmt/format.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"

namespace sandbox {
namespace {

class SandboxTroops : public SandboxTest {
protected:
    /// The developed city's barracks, as their places.
    std::vector<int> barracks() {
        std::vector<int> places;
        server->withPlayer([&](Player& player) {
            for (const Building& building : player.city.buildings) {
                if (building.bid == Bid::Barracks) places.push_back(building.xy);
            }
        });
        return places;
    }
};

TEST_F(SandboxTroops, ABarracksListsOnlyItsOwnQueuesAndTakesOneMoreThanItsLevel) {
    launch(Start::Developed);
    login();
    const std::vector<int> places = barracks();
    // The tests use the second barracks, and the batch also the third.
    ASSERT_GE(places.size(), 3u);
    int first = 0;
    int level = 0;
    server->withPlayer([&](Player& player) {
        first = buildingAt(player.city, places[1]).id;
        level = buildingAt(player.city, places[1]).level;
    });
    // The last two digits of a place are its x and y: place 134 gives x 3 and y 4.
    const int x = places[1] / 10 % 10;
    const int y = places[1] % 10;
    const Json::Value window = get("Building.getBuildingInfo", {{"uniqueId", first}});
    EXPECT_EQ(window["armys"].size(), 12u);
    for (const Json::Value& queue : window["queues"]) EXPECT_EQ(queue["xy"], places[1]);

    // Places level + 1 orders, all of which must be taken: a barracks of level 5 accepts six and
    // refuses the seventh. That only works out if its queue is empty at the start.
    for (int order = 0; order <= level; ++order)
        get("Army.startDraftQueue", {{"x", x}, {"y", y}, {"sid", 1}, {"soldierCount", 1}});
    EXPECT_EQ(refusal("Army.startDraftQueue", {{"x", x}, {"y", y}, {"sid", 1}, {"soldierCount", 1}}), Code::QueueFull);
    // The first waits behind the running one and can be cancelled; the running one cannot.
    const Json::Value queues = get("Building.getBuildingInfo", {{"uniqueId", first}})["queues"];
    // The first queue is the running one, the second the first that waits.
    EXPECT_EQ(refusal("Army.stopDraftQueue", {{"x", x}, {"y", y}, {"qid", queues[0]["qid"]}}), Code::NotAllowed);
    const Json::Value stopped = get("Army.stopDraftQueue", {{"x", x}, {"y", y}, {"qid", queues[1]["qid"]}});
    EXPECT_EQ(stopped["queues"].size(), queues.size() - 1);
}

TEST_F(SandboxTroops, ABatchQueuesInEveryBarracksItNamesAndRefusesAPlanThatDoesNotAddUp) {
    launch(Start::Developed);
    login();
    const std::vector<int> places = barracks();
    // The number of barracks comes first, followed by a place and a count for each: with places 21
    // and 34 the text is "2,21,5,34,7".
    const std::string plan = fmt::format("2,{},5,{},7", places[1], places[2]);
    const Json::Value batch =
        get("Army.startDraftQueueBatch", {{"curXy", places[1]}, {"sid", 2}, {"xyAndCount", plan}});
    // The reply lists the queues of the barracks in curXy, so its newest is the order for 5 and
    // not the one for 7.
    EXPECT_EQ(batch["queues"][batch["queues"].size() - 1]["count"], 5);
    // The text announces two barracks but names only one.
    EXPECT_EQ(refusal("Army.startDraftQueueBatch",
                      {{"curXy", places[1]}, {"sid", 2}, {"xyAndCount", fmt::format("2,{},5", places[1])}}),
              Code::NotAllowed);
}

TEST_F(SandboxTroops, TheSchoolHealsAndRecallsOnlyWhatTheCityHasAndOneRecallAtATime) {
    launch(Start::Developed);
    login();
    const Json::Value wounded = get("Ground.getWoundedSoldier");
    ASSERT_EQ(wounded["soldiers"][0]["sid"], 1);
    const int workers = wounded["soldiers"][0]["count"].asInt();
    int before = 0;
    server->withPlayer([&](Player& player) { before = player.city.soldiers[1]; });
    // One kind of soldier, sid 1, 40 men. Paying with gold heals at once, so 40 leave the wounded
    // and join the city without the clock moving.
    EXPECT_EQ(get("Ground.cureWoundedSoldierByGold", {{"soldiers", "1,1,40"}})["soldiers"], "1,1,40");
    EXPECT_EQ(get("Ground.getWoundedSoldier")["soldiers"][0]["count"], workers - 40);
    server->withPlayer([&](Player& player) { EXPECT_EQ(player.city.soldiers[1], before + 40); });
    // The old total is now 40 more than the wounded who are left, so it is refused as a whole.
    EXPECT_EQ(refusal("Ground.dismissWoundedSoldier", {{"soldiers", fmt::format("1,1,{}", workers)}}),
              Code::NotAllowed);
    // Two kinds are announced and one is given, which is a malformed request, unlike the
    // well-formed but excessive one before.
    EXPECT_EQ(refusal("Ground.dismissWoundedSoldier", {{"soldiers", "2,1,5"}}), Code::BadRequest);

    // The developed city is already calling soldiers back: a second recall waits until it is stopped.
    const Json::Value escaped = get("Ground.getEscapeSoldier");
    const int qid = escaped["escapeQueue"][0]["qid"].asInt();
    ASSERT_NE(qid, 0);
    EXPECT_EQ(refusal("Ground.callbackEscapeSoldier", {{"soldiers", "1,2,10"}}), Code::QueueFull);
    get("Ground.cancelCallbackEscapeSoldier", {{"qid", qid}});
    // A qid of 0 means that no recall is running.
    EXPECT_EQ(get("Ground.getEscapeSoldier")["escapeQueue"][0]["qid"], 0);
    EXPECT_NE(get("Ground.callbackEscapeSoldier", {{"soldiers", "1,2,10"}})["escapeQueue"]["qid"], 0);
}

TEST_F(SandboxTroops, TheSchoolsCountsHoldEveryWoundedAndFledSoldierBeforeAndAfterItsQueues) {
    launch(Start::Developed);
    login();
    // 355 wounded wait and 120 are healed; 85 fled wait and 200 are on their way back.
    const Json::Value state = get("Building.getBuildingState");
    EXPECT_EQ(state["woundedNum"], 355 + 120);
    EXPECT_EQ(state["escapedNum"], 85 + 200);
    EXPECT_EQ(state["woundedQueueNum"], 2);

    // Once the queues are done, those who still wait are counted: the school still opens on its wounded. (The
    // city's marches, whose fights would bring wounded home, are called off, and so are those against it.)
    server->withPlayer([](Player& player) { player.marches.clear(); });
    callOffMarchesOnPlayer();
    pass(60 * 60);
    // The 120 healed and the 200 recalled have left the counts with their queues, and those who
    // only waited remain: 355 and 85.
    const Json::Value after = get("Building.getBuildingState");
    EXPECT_EQ(after["woundedNum"], 355);
    EXPECT_EQ(after["escapedNum"], 85);
    EXPECT_EQ(after["woundedQueueNum"].asInt(), 0);
}

TEST_F(SandboxTroops, ACityHasNoTacticsUntilItStoresSomeAndOnlySoundOnesAreKept) {
    launch(Start::Developed);
    login();
    EXPECT_EQ(get("Ground.getResistTactics")["defences"].size(), 0u);
    EXPECT_EQ(get("Ground.getAttackTactics")["plunders"].size(), 0u);
    EXPECT_EQ(get("Ground.getBattleOperation")["battleOpration"]["field"], 0);

    Json::Value plunders = array({object({{"stype", 6}, {"action", 2}, {"target", 13}})});
    const Members attack = {{"plunders", plunders}, {"invades", array()}, {"field", array()}, {"patrolAction", 1}};
    // Target 13 makes the whole request fail; the same plan with 18 is stored.
    EXPECT_EQ(refusal("Ground.setAttackTactics", attack), Code::BadRequest) << "13 is no target";
    plunders[0]["target"] = 18;
    get("Ground.setAttackTactics",
        {{"plunders", plunders}, {"invades", array()}, {"field", array()}, {"patrolAction", 1}});
    const Json::Value kept = get("Ground.getAttackTactics");
    ASSERT_EQ(kept["plunders"].size(), 1u);
    EXPECT_EQ(kept["plunders"][0]["target"], 18);
    // The plunders are sound this time, so patrolAction 4 alone is enough to refuse the request.
    EXPECT_EQ(refusal("Ground.setAttackTactics",
                      {{"plunders", plunders}, {"invades", array()}, {"field", array()}, {"patrolAction", 4}}),
              Code::BadRequest);

    Members switches = {{"plunderNpcCity", 1},   {"plunderPlayerCity", 0}, {"antiPlunder", 1}, {"invadeNpcCity", 0},
                        {"invadePlayerCity", 0}, {"antiInvade", 0},        {"field", 1}};
    EXPECT_EQ(get("Ground.setBattleOperation", switches)["battleOpration"]["antiPlunder"], 1);
    EXPECT_EQ(get("Ground.getBattleOperation")["battleOpration"]["field"], 1);
}

TEST_F(SandboxTroops, AStratagemCostsItsPaperAndActsOnTheCityUntilItRunsOut) {
    launch(Start::Developed);
    const Json::Value game = login();
    int cid = 0;
    std::int64_t hid = 0;
    int paper = 0;
    server->withPlayer([&](Player& player) {
        cid = player.city.cid;
        hid = player.heroes.front().hid;
        paper = countOf(player.goods, 13);
    });
    const Json::Value list = get("Trick.getTrickList");
    EXPECT_EQ(list["trickList"].size(), 12u);
    EXPECT_EQ(list["trickPoint"]["count"], paper);
    // The tables of the login describe the same ones, as a stratagem on a troop is described from them.
    EXPECT_EQ(game["cfgTrick"], list["trickList"]);

    // Stratagem 3 is for the player's own city; 6 for another's.
    EXPECT_EQ(refusal("Trick.useTrick", {{"hid", hid}, {"trickId", 6}, {"trickTarget", cid}}), Code::NotAllowed);
    get("Trick.useTrick", {{"hid", hid}, {"trickId", 3}, {"trickTarget", cid}});
    // Stratagem 3 costs two sheets of paper, which are goods 13. The refused stratagem before it
    // cost none.
    EXPECT_EQ(get("Trick.getTrickList")["trickPoint"]["count"], paper - 2);
    const Json::Value running = get("Buffer.getCityBufferByType", {{"cityId", cid}, {"bufferType", 3}});
    EXPECT_GT(running["cityBuffer"]["endtime"].asInt64(), running["nowTime"].asInt64());

    // Two hours are enough for the effect to end; from then on its end time reads 0.
    pass(2 * 3600);
    EXPECT_EQ(get("Buffer.getCityBufferByType", {{"cityId", cid}, {"bufferType", 3}})["cityBuffer"]["endtime"], 0);
    for (const Json::Value& buffer : get("Buffer.getCityBuffer", {{"cityId", cid}})["bufferList"])
        EXPECT_NE(buffer["trickId"], 3) << "a stratagem that ran out is no longer listed";

    // Leaves a single sheet, less than stratagem 2 costs.
    server->withPlayer([&](Player& player) { player.goods[13] = 1; });
    EXPECT_EQ(refusal("Trick.useTrick", {{"hid", hid}, {"trickId", 2}, {"trickTarget", cid}}), Code::NotEnoughGoods);
}

TEST_F(SandboxTroops, AStratagemOnAMarchChangesItsArrivalAndIsListedOnItUnderTheIdsThatItsDetailReads) {
    launch(Start::Developed);
    const Json::Value game = login();
    constexpr int kForcedMarch = 1;
    constexpr int kTurnBack = 10;
    constexpr int kSwiftFeet = 13;
    // One table: the login's, by which the detail names what works on a march, and the stratagem list.
    const Json::Value list = get("Trick.getTrickList")["trickList"];
    ASSERT_EQ(game["cfgTrick"].size(), list.size());
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) EXPECT_EQ(game["cfgTrick"][i], list[i]);

    // The developed start's plunder of Wynn is on its way.
    March march;
    int cid = 0;
    std::int64_t free = 0;
    server->withPlayer([&](Player& player) {
        // A copy from before any stratagem. Its id, leader and first arrival are used below, while
        // later arrivals come from the replies.
        march = player.marches.front();
        cid = player.city.cid;
        // Paper for all the stratagems here, so that none is refused for want of it.
        player.goods[13] = 20;
        for (const Hero& hero : player.heroes) {
            // Looks for a hero who is free and does not lead the march, as the stratagem on the
            // city is cast by someone at home.
            if (free == 0 && hero.hid != march.hid && stateOf(player, hero) == HeroState::Free) free = hero.hid;
        }
    });
    ASSERT_NE(free, 0);
    ASSERT_EQ(march.state, March::State::Out);
    const std::int64_t now = kStartTime;
    const std::int64_t left = march.work.end - now;
    const auto use = [&](int trickId, int target, std::int64_t hid) {
        const Json::Value reply = get("Trick.useTrick", {{"hid", hid}, {"trickId", trickId}, {"trickTarget", target}});
        // The pushes follow the reply.
        get("Trick.getTrickList");
        return reply;
    };

    const Json::Value swift = use(kSwiftFeet, march.id, march.hid)["troop"];
    // The rest of the way divided by 1.3 and rounded up to a whole second: 600 seconds left become
    // 60129 / 130 = 462.
    const std::int64_t sped = now + (left * 100 + 129) / 130;
    EXPECT_EQ(swift["endtime"], sped) << "thirty percent faster for the rest of its way";
    ASSERT_EQ(swift["trickList"].size(), 1u);
    EXPECT_EQ(swift["trickList"][0]["trickId"], kSwiftFeet);
    EXPECT_EQ(swift["trickList"][0]["bufparam"], 30) << "shown as the percent";
    EXPECT_EQ(swift["trickList"][0]["endTime"], sped);
    // The march's lord is told, so that his queue and the open detail take the new arrival.
    EXPECT_EQ(client->pushes[2008]["troop"]["endtime"], sped);
    EXPECT_EQ(client->pushes[2008]["trick"]["id"], kSwiftFeet);

    // Forced March on the city: its marches under way go twice as fast for the rest of their way.
    use(kForcedMarch, cid, free);
    // Half of what the first stratagem left, again rounded up: 462 seconds become 231. No time has
    // passed, so both are counted from the start.
    const std::int64_t forced = now + (sped - now + 1) / 2;
    EXPECT_EQ(client->pushes[2008]["troop"]["endtime"], forced);
    // Stratagems are listed on the march in the order of their use, and one cast on the city
    // appears there too.
    EXPECT_EQ(client->pushes[2008]["troop"]["trickList"][1]["trickId"], kForcedMarch);

    // Turn Back: the march turns round, home within a minute.
    pass(100);
    const Json::Value back = use(kTurnBack, march.id, march.hid)["troop"];
    EXPECT_EQ(back["state"], 1);
    // The way home is counted from the moment of the turn, 100 seconds after the start, and takes
    // 60 seconds.
    EXPECT_EQ(back["endtime"], now + 100 + 60);
    EXPECT_EQ(back["trickList"][2]["trickId"], kTurnBack);
    EXPECT_EQ(back["trickList"][2]["bufparam"], 60);
    EXPECT_EQ(refusal("Trick.useTrick", {{"hid", march.hid}, {"trickId", kTurnBack}, {"trickTarget", march.id}}),
              Code::NotAllowed)
        << "on its way home already";
}

}  // namespace

}  // namespace sandbox
