/*
 * Plays the national war through the server, partly by client requests and partly by reaching into
 * the realm. The request-driven cases follow a player's order: join, name a support city, convene,
 * dispatch soldiers, call them back. The others build a war with scheduleWar and enter, force a
 * phase with setPhase, and then step the clock themselves with runWar or go on by requests. A
 * status found through the realm ties these together, since it holds the alliance's phase, army,
 * commander and battle id. Later steps rest on earlier ones, so the order of the calls within a
 * case matters.
 */
#include <algorithm>

#include <fmt/format.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/Starts.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {
namespace {

/// The developed lord, vice leader of his alliance, with a second city; the war begins in two hours.
class SandboxNationalWar : public SandboxTest {
protected:
    // The outpost is founded after login because foundOutpost needs the player, who is found
    // through lastLoginUid. With two cities the cases can tell the supported city from another one
    // of his.
    void SetUp() override {
        launch(Start::Developed);
        home = login()["city"]["cid"].asInt();
        server->withRealm([&](Realm& realm) { outpost = foundOutpost(realm, *realm.find(realm.lastLoginUid)).cid; });
    }

    int home = 0;
    int outpost = 0;
};

TEST_F(SandboxNationalWar, TheLeaderJoinsAheadAndAMemberSupportsItFromACityOfHis) {
    const Json::Value shown = get("Event.getLoginShowInfo")["nationalWarShowInfo"];
    EXPECT_EQ(shown["starttime"].asInt64(), kStartTime + 2 * 3600);
    EXPECT_EQ(shown["hasJoin"], 0);
    EXPECT_EQ(login()["nationalWar"], 1);

    // The same call with the same city succeeds a few lines on, so the refusal here comes from the
    // missing join alone. After joining, an id that is no city of his is still turned down.
    EXPECT_EQ(refusal("NationalWar.setSupportCity", {{"cityId", outpost}}), Code::NotAllowed) << "not joined";
    const Json::Value joined = get("NationalWar.joinTheWar")["nationalWarShowInfo"];
    EXPECT_EQ(joined["hasJoin"], 1);
    EXPECT_EQ(joined["state"], war::kBeforeConvene);
    EXPECT_EQ(refusal("NationalWar.setSupportCity", {{"cityId", 123'456}}), Code::NotAllowed) << "not his";
    const Json::Value supported = get("NationalWar.setSupportCity", {{"cityId", outpost}});
    EXPECT_EQ(supported["supportCid"], outpost);
    EXPECT_EQ(supported["nationalWarInfo"]["state"], war::kBeforeConvene);

    // The clock now stands exactly at the war's start time. The ranking is asked for at that
    // second, so the rivals must be entered at the start itself and not a step later.
    pass(2 * 3600);
    const Json::Value ranks = get("NationalWar.getNationalWarRank")["rankList"];
    EXPECT_GE(ranks.size(), 9U) << "the rivals go to war as it begins";
}

TEST_F(SandboxNationalWar, ConvenedSoldiersLeaveTheSupportedCityAndReachTheCampOnTime) {
    get("NationalWar.joinTheWar");
    get("NationalWar.setSupportCity", {{"cityId", home}});
    const int uid = login()["user"]["uid"].asInt();
    EXPECT_EQ(refusal("NationalWar.startConvene", {{"commanderUid", uid}}), Code::NotAllowed) << "before the start";
    // One second past the start, because startConvene was refused before it. The pass near the end
    // of this case has to reckon with that extra second.
    pass(2 * 3600 + 1);
    get("NationalWar.startConvene", {{"commanderUid", uid}});
    get("NationalWar.getNationalWarInfo");
    // The push is read after one further request, getNationalWarInfo, has been answered, and not
    // straight after startConvene.
    EXPECT_EQ(client->pushes[2074]["state"], war::kConvene) << "the alliance hears of it";

    // The first soldier kind and its count are read from the city instead of being written down,
    // so the case holds for whatever army the developed start gives. The count is the base for
    // both later checks: ten fewer once dispatched, and the full number again after the recall.
    const Json::Value before = get("Ground.getStartTroopInfo", {{"cityId", home}})["soldierList"][0];
    const int sid = before["sid"].asInt();
    const int owned = before["count"].asInt();
    // The soldier text is the number of kinds followed by pairs of sid and count, so "1,sid,10" is
    // one kind with ten men, and "0" is no soldiers at all.
    EXPECT_EQ(refusal("NationalWar.startConveneDispatch",
                      {{"cityId", outpost}, {"reqSoldiers", fmt::format("1,{},10", sid)}}),
              Code::NotAllowed)
        << "not from the supported city";
    const Json::Value troop = get("NationalWar.startConveneDispatch",
                                  {{"cityId", home}, {"reqSoldiers", fmt::format("1,{},10", sid)}})["troop"];
    EXPECT_GT(troop["endtime"].asInt64(), kStartTime + 2 * 3600);
    EXPECT_EQ(get("Ground.getStartTroopInfo", {{"cityId", home}})["soldierList"][0]["count"], owned - 10);

    // The camp lists the sender as soon as his troop is under way, with the troop's end time,
    // while the camp's own soldiers are still none. Both have to be looked at before the clock
    // moves on.
    Json::Value camp = get("NationalWar.getConveneInfo")["conveneCampInfo"];
    ASSERT_EQ(camp["userSoldierList"].size(), 1U);
    EXPECT_EQ(camp["userSoldierList"][0]["lastTroopEndTime"], troop["endtime"]);
    EXPECT_EQ(camp["campSoldiers"], "0") << "nothing has arrived";

    // The clock stands at the start plus 7,201 seconds, so this lands one second after the troop's
    // end. With an end at start plus 7,500, it passes 300 and stands at 7,501.
    pass(static_cast<int>(troop["endtime"].asInt64() - kStartTime - 2 * 3600));
    camp = get("NationalWar.getConveneInfo")["conveneCampInfo"];
    EXPECT_EQ(camp["userSoldierList"][0]["lastTroopEndTime"], 0) << "arrived, so the camp stops reloading";
    EXPECT_EQ(camp["campSoldiers"], fmt::format("1,{},10", sid));

    get("NationalWar.calBackConveneTroop", {{"targetUid", uid}});
    EXPECT_EQ(get("NationalWar.getConveneInfo")["conveneCampInfo"]["userSoldierList"].size(), 0U);
    EXPECT_EQ(get("Ground.getStartTroopInfo", {{"cityId", home}})["soldierList"][0]["count"], owned);
}

TEST_F(SandboxNationalWar, TheCapitalStandsWhereTheWarsArmiesMarch) {
    // The lookup gives an optional, which is empty where no such city stands, so it is asserted
    // before it is dereferenced.
    const std::optional<NpcCity> capital = npcCityAt(tileAt(230, 225));
    ASSERT_TRUE(capital);
    EXPECT_EQ(capital->type, 4);
    EXPECT_EQ(capital->name, "Roma");
}

TEST_F(SandboxNationalWar, TheClockCarriesTheRivalsThroughTheirPhasesIntoBattle) {
    server->withRealm([](Realm& realm) {
        constexpr Time kStart = kStartTime + 1000;
        // The war is driven by hand inside the realm, in steps of five seconds, with no player's
        // request in between. The phases add up to 22 minutes, or 1,320 seconds, and the loop runs
        // to 1,325, one step beyond the last change. Each alliance must by then be battling and
        // have a battle of its own.
        war::scheduleWar(realm, kStart, kStart + 4 * 3600);
        // Convening starts a minute in and lasts ten, the wait five, the march four and the search two.
        for (Time now = kStart; now <= kStart + (1 + 10 + 5 + 4 + 2) * 60 + 5; now += 5) war::runWar(realm, now);
        ASSERT_GE(realm.parts.nationalWar.alliances.size(), 9U);
        for (const war::Status& status : realm.parts.nationalWar.alliances) {
            EXPECT_EQ(status.phase, war::kBattling) << status.unionId;
            EXPECT_GT(status.battleId, 0);
        }
    });
}

TEST_F(SandboxNationalWar, ReinforcementsWaitInThePoolUntilSentInAndTheArmyFightsALiveBattle) {
    int uid = 0;
    server->withRealm([&](Realm& realm) {
        Player& player = *realm.find(realm.lastLoginUid);
        uid = player.user.uid;
        // The war is set to have begun a minute ago, so it is already running at the player's
        // present time. The alliance is then entered, given its commander and put straight into
        // the search phase, which spares the case the convening and the march.
        war::scheduleWar(realm, player.now - 60, player.now + 4 * 3600);
        war::Status& status = war::enter(realm, player.user.unionId, player.now);
        status.commanderUid = uid;
        war::setPhase(realm, status, war::kFind, player.now, 600);
        player.parts.nationalWar = {.joined = true, .supportCid = home};
    });
    EXPECT_EQ(get("NationalWar.getUnionReinforce")["userRankList"].size(), 0U);
    const int sid = get("Ground.getStartTroopInfo", {{"cityId", home}})["soldierList"][0]["sid"].asInt();
    get("NationalWar.reinforce", {{"cityId", home}, {"reqSoldiers", fmt::format("1,{},40", sid)}});
    const Json::Value pool = get("NationalWar.getUnionReinforce");
    ASSERT_EQ(pool["userRankList"].size(), 1U);
    EXPECT_EQ(pool["userRankList"][0]["force"], 40);
    EXPECT_EQ(pool["reinforcements"], fmt::format("1,{},40", sid));

    // Three ways to ask wrongly: no soldiers at all, 41 out of a pool of 40, and a text that
    // announces two kinds but carries one pair. The last is malformed and so a bad request, while
    // the first two are well formed but not allowed.
    EXPECT_EQ(refusal("NationalWar.sendInReinforcements", {{"reqSoldiers", "0"}}), Code::NotAllowed);
    EXPECT_EQ(refusal("NationalWar.sendInReinforcements", {{"reqSoldiers", fmt::format("1,{},41", sid)}}),
              Code::NotAllowed);
    EXPECT_EQ(refusal("NationalWar.sendInReinforcements", {{"reqSoldiers", "2,1,5"}}), Code::BadRequest);
    get("NationalWar.sendInReinforcements", {{"reqSoldiers", fmt::format("1,{},15", sid)}});
    // The pool held 40 and 15 were sent in, so 25 remain, and the same 15 show up as the army. No
    // soldier is counted in both places.
    EXPECT_EQ(get("NationalWar.getUnionReinforce")["reinforcements"], fmt::format("1,{},25", sid));
    EXPECT_EQ(get("NationalWar.getNationalWarInfo")["nationalWarInfo"]["campSoldiers"], fmt::format("1,{},15", sid))
        << "in the army";

    int battleId = 0;
    server->withRealm([&](Realm& realm) {
        war::Status& status = *war::statusOf(realm, realm.find(uid)->user.unionId);
        // Entering the battling phase is what gives the status its battle, so the id is read after
        // setPhase. The player and his status are looked up afresh, as the references of the first
        // block ended with it.
        war::setPhase(realm, status, war::kBattling, realm.find(uid)->now, 180);
        battleId = status.battleId;
    });
    const Json::Value battle = get("Battle.getBattleData", {{"battleId", battleId}});
    EXPECT_EQ(battle["attackUid"], uid) << "the commander leads the army";
    EXPECT_EQ(get("Battle.enterBattleByObserver", {{"battleId", battleId}})["battleId"], battleId);
}

TEST_F(SandboxNationalWar, ABattleForTheCapitalIsFoughtOutItsWinnerTakesItAndTheLogOpensItsReport) {
    int unionId = 0;
    int battleId = 0;
    const Counts army{{4, 9000}, {6, 6000}, {7, 4000}};
    // A copy of the status is kept outside the realm's block, so that the checks below can look at
    // it after the block has ended.
    war::Status after;
    server->withRealm([&](Realm& realm) {
        Player& player = *realm.find(realm.lastLoginUid);
        unionId = player.user.unionId;
        war::scheduleWar(realm, player.now - 60, player.now + 4 * 3600);
        war::Status& status = war::enter(realm, unionId, player.now);
        status.commanderUid = player.user.uid;
        status.commandHid = player.heroes.front().hid;
        status.army = army;
        war::setPhase(realm, status, war::kBattling, player.now, 180);
        battleId = status.battleId;
        // Nobody commands it: each round is played at its deadline, and the phase waits for the battle's end.
        for (Time at = player.now; at < player.now + 40 * 31 && war::statusOf(realm, unionId)->phase == war::kBattling;
             at += 31) {
            // The battle moves first and the war second, so a battle that ends in this step is
            // seen by the war in the same step. The loop stops as soon as the phase changes, and
            // its limit of 40 steps of 31 seconds turns a battle that never ends into a failed
            // check instead of an endless test.
            runLiveBattles(realm, at);
            war::runWar(realm, at);
        }
        after = *war::statusOf(realm, unionId);
    });
    EXPECT_NE(after.phase, war::kBattling);
    EXPECT_TRUE(after.holdsCapital) << "the army beat the garrison";
    ASSERT_EQ(after.fights.size(), 1u);
    EXPECT_EQ(after.fights[0].battleId, battleId);
    EXPECT_EQ(after.fights[0].result, 0);
    // The army goes on with who is left of it; the alliance scores for the win and for the garrison that it slew.
    server->withRealm([&](Realm& realm) {
        // A battle that is over is still found in the live list, marked as ended, with the
        // soldiers each side brought and those left to it.
        const auto& battle = *std::ranges::find(realm.parts.battle.live, battleId, &parts::battle::Live::battleId);
        ASSERT_TRUE(battle.ended);
        Counts left;
        // Kinds that were wiped out may stand in the battle's list with a count of zero, while the
        // army drops them. Without the filter {4: 7000, 6: 0} would not equal {4: 7000}, though
        // both mean the same army.
        for (const auto& [sid, count] : battle.attack.left) {
            if (count > 0) left[sid] = count;
        }
        EXPECT_EQ(after.army, left);
        int slain = 0;
        for (const auto& [sid, count] : battle.resist.soldiers) slain += count - countOf(battle.resist.left, sid);
        EXPECT_GT(slain, 0);
        // The win gives 12,000, the slain a tenth of their number rounded down, and holding the
        // capital 2,500. With 3,456 slain that is 12,000 + 345 + 2,500 = 14,845.
        EXPECT_EQ(after.score, 12'000 + slain / 10 + 2'500) << "and for holding the capital as the phase ended";
    });

    const Json::Value log = get("NationalWar.getNationalWarLog")["logList"];
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["res"], 0);
    EXPECT_EQ(log[0]["targetUnionName"], "Garrison of Roma");
    // The log's row carries the report's id in contentId, and the same id must lead the player's
    // mail list. So the log and the mailbox open one report and not two copies.
    const Json::Value report = get("Report.getReportDetail", {{"reportId", log[0]["contentId"]}});
    EXPECT_EQ(report["battleMainInfo"]["battleid"], battleId) << "the log's row opens this battle's report";
    const Json::Value mail =
        get("Report.getReport", {{"reportType", 0}, {"subType", 0}, {"startIndex", 0}, {"endIndex", 0}});
    ASSERT_GT(mail["reports"].size(), 0u);
    EXPECT_EQ(mail["reports"][0]["id"], log[0]["contentId"]);
    EXPECT_EQ(mail["reports"][0]["title"], 100) << "the national war's report";
}

}  // namespace
}  // namespace sandbox
