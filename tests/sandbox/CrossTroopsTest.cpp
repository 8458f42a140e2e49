/*
 * Drives the cross-server battle's messages through a sandbox server and checks how a troop moves
 * between its states. A fixture launches the developed start, logs in and collects what the tests
 * need: the home city, the camp, idle heroes, soldier kinds and the troop already stationed. Tests
 * then send messages as a client would, let time pass, and check again, since the check is what
 * settles a leg that has run out. The states met are 0 on the way to the camp, 4 holding a place,
 * 2 waiting for a battle, 3 fighting and 1 going back. Where messages cannot arrange or show
 * something, the tests reach into the player or the realm directly.
 */
#include <fmt/format.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Player.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

// Troop lists keep the seeded troop at index 0, so a troop that a test stations itself is found at
// index 1.
class SandboxCrossTroops : public SandboxTest {
protected:
    // The order matters: the player can be read once login has happened, and the request for idle
    // heroes needs the home city read just before it. A fatal assertion here keeps the test body
    // from running, so the tests may index the first two heroes and kinds without checking.
    void SetUp() override {
        launch(Start::Developed);
        login();
        server->withPlayer([&](Player& player) {
            home = player.city.cid;
            camp = crossTiles::campOf(player);
            for (const auto& [sid, count] : player.city.soldiers) {
                // The threshold matches the default count of station(), so that a kind picked here
                // can fill a troop of 100 by itself.
                if (count >= 100 && sid != 3) kinds.push_back(sid);
            }
        });
        const Json::Value info = get("Ground.getStartTroopInfo", {{"cityId", home}});
        for (const Json::Value& hero : info["heroList"]) heroes.push_back(hero["hid"].asInt());
        ASSERT_GE(heroes.size(), 2u);
        seeded = troops()[0]["id"].asInt();
        ASSERT_GE(kinds.size(), 2u);
    }

    // Returns the whole reply, so that a caller can check ret for success or for a refusal. The
    // soldiers go as text, one pair of kind and count after the leading 1: 100 soldiers of kind 4
    // are "1,4,100".
    Json::Value station(std::int64_t hid, int count = 100) {
        return ask("CrossBattle.stayNewTroop",
                   {{"cityId", home}, {"hid", hid}, {"takeSoldiers", fmt::format("1,{},{}", kinds[0], count)}});
    }
    Json::Value troops() { return get("CrossBattle.getAllTroopQueue")["troopQueueList"]; }
    Json::Value check(int id) { return get("CrossBattle.checkTroopQueue", {{"queueId", id}}); }
    // Reads the count from the server's own state and not from a reply, so it shows what a message
    // really took from the city or gave back.
    int soldiersAtHome(int sid) {
        int count = 0;
        server->withPlayer([&](Player& player) { count = countOf(player.city.soldiers, sid); });
        return count;
    }
    /// Lets the troop's leg run out, and checks it.
    Json::Value finishLeg(int id) {
        // The first check may itself move the troop on, so the times waited for are those of the
        // leg that it reports. The whole length passes, however much of it is already over, plus
        // one to get beyond the end: a leg from 1000 to 1600 passes 601. The second check then
        // settles the leg and returns the troop in its next state.
        const Json::Value troop = check(id)["troopQueue"];
        pass(static_cast<int>(troop["endtime"].asInt64() - troop["starttime"].asInt64()) + 1);
        return check(id)["troopQueue"];
    }

    int home = 0;
    int camp = 0;
    /// The troop that the developed start stations.
    int seeded = 0;
    // Idle heroes at the time of SetUp; one that a test sends out stays in this list though the
    // server no longer offers it.
    std::vector<int> heroes;
    std::vector<int> kinds;
};

// The limit of two counts the seeded troop, so one more can be stationed and the next is refused.
TEST_F(SandboxCrossTroops, TwoTroopsAtMostGoToTheCampTheirHeroesBusyAndTheirSoldiersTaken) {
    EXPECT_EQ(troops()[0]["state"], 4) << "the developed start's troop holds its camp";
    const int before = soldiersAtHome(kinds[0]);
    // Sent first, with the same hero as the successful request below: the refusal must neither use
    // up the free place nor make the hero busy.
    EXPECT_EQ(static_cast<Code>(station(heroes[0], 0)["ret"].asInt()), Code::NotAllowed) << "no soldiers";
    EXPECT_EQ(station(heroes[0])["ret"], 0);
    EXPECT_EQ(soldiersAtHome(kinds[0]), before - 100);
    // A different, still idle hero is sent, so the busy one cannot be the cause of the refusal.
    EXPECT_EQ(static_cast<Code>(station(heroes[1])["ret"].asInt()), Code::QueueFull);

    const Json::Value list = troops();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["state"], 0);
    EXPECT_EQ(list[1]["targetcid"], camp);
    EXPECT_EQ(list[1]["soldiers"], fmt::format("1,{},100", kinds[0]));
    // Asked again after the stationing, as the list that SetUp read still holds the hero who left.
    const Json::Value idle = get("Ground.getStartTroopInfo", {{"cityId", home}})["heroList"];
    for (const Json::Value& hero : idle) EXPECT_NE(hero["hid"].asInt(), heroes[0]) << "the hero is away";
}

// Follows one troop through the states 0, 4, 3, 1 and back to 4, with finishLeg() ending each leg
// that takes time.
TEST_F(SandboxCrossTroops, ACheckAdvancesADueTroopThroughPlunderAndBackToItsCamp) {
    station(heroes[0]);
    const int id = troops()[1]["id"].asInt();
    // No time has passed since the stationing, so this check must leave the troop as it is.
    const Json::Value early = check(id);
    EXPECT_EQ(early["troopQueue"]["state"], 0) << "not due yet";
    EXPECT_FALSE(early["needTry"].asBool());
    EXPECT_EQ(finishLeg(id)["state"], 4);

    const int target = 40 * 1000 + 40;
    // The troop's own camp is no target for plunder. The refusal must leave the troop free, as the
    // next request sends the same troop out.
    EXPECT_EQ(static_cast<Code>(ask("CrossBattle.plunderCamp", {{"troopId", id}, {"targetCid", camp}})["ret"].asInt()),
              Code::NotAllowed);
    EXPECT_EQ(get("CrossBattle.plunderCamp", {{"troopId", id}, {"targetCid", target}})["ret"], 0);
    EXPECT_EQ(static_cast<Code>(ask("CrossBattle.moveTroop", {{"troopId", id}, {"targetCid", target}})["ret"].asInt()),
              Code::NotAllowed)
        << "in battle already";
    EXPECT_EQ(check(id)["troopQueue"]["state"], 3) << "at the camp at once: the picker shows no time on the way";
    // This leg is the battle itself; its end turns the troop back to its camp, and a further leg
    // brings it there.
    const Json::Value back = finishLeg(id);
    EXPECT_EQ(back["state"], 1);
    EXPECT_EQ(back["targetcid"], camp);
    EXPECT_EQ(finishLeg(id)["state"], 4);
    // The score is read after the return, so it has to outlast the battle that earned it.
    EXPECT_GT(get("CrossBattle.getTroopQueue", {{"queueId", id}})["troopQueue"]["score"].asInt(), 0);
}

// Uses the seeded troop, which already holds its camp and can be sent out without a march there
// first. It takes a slot by battle, gives it up by moving, and takes it again unopposed.
TEST_F(SandboxCrossTroops, AnInvasionFightsForAHeldSlotAndTheStrongPointThenNamesItsNewHolder) {
    const int id = seeded;
    // The first strong point of the map whose slots another server's player holds.
    struct {
        int cid = 0;
        int slots = 0;
    } point;
    Json::Value slots;
    int held = 0;
    server->withRealm([&](Realm& realm) {
        for (const int cid : cross::strongPoints(realm)) {
            // The scan does not stop at a match; cid 0 stands for none found yet, and testing it
            // keeps the first match from being overwritten.
            if (cross::holderOf(realm, cid) && point.cid == 0)
                point = {cid, static_cast<int>(cross::slotsOf(realm, cid).size())};
        }
    });
    ASSERT_NE(point.cid, 0);
    slots = get("CrossBattle.getStrongPointInfo", {{"targetCid", point.cid}})["troopsInfoList"];
    // The reply lists empty slots too, with uid 0, so its length equals the number of slots and
    // not of holders. The search for a held slot relies on that.
    ASSERT_EQ(slots.size(), static_cast<unsigned>(point.slots));
    while (held < point.slots && slots[held]["uid"].asInt() == 0) ++held;
    ASSERT_LT(held, point.slots) << "another server's player holds a slot";
    EXPECT_TRUE(slots[held]["hero"].isMember("name"));
    // The slot's number is taken from the reply and not from its index in the list, because the
    // invasion names the slot by this number.
    const int position = slots[held]["positon"].asInt();

    const auto invade = [&](int cid, int slot) {
        return ask("CrossBattle.invadeStroingPoint",
                   {{"troopId", id}, {"targetTroopId", 0}, {"targetPosition", slot}, {"targetCid", cid}});
    };
    // Two targets that do not exist: a slot number beyond the last, and the tile next to the
    // strong point with a valid slot number. Both are refused before the army is changed, and the
    // troop must still be free to invade afterwards.
    EXPECT_EQ(static_cast<Code>(invade(point.cid, point.slots + 1)["ret"].asInt()), Code::NotFound);
    EXPECT_EQ(static_cast<Code>(invade(point.cid + 1, position)["ret"].asInt()), Code::NotFound);
    // An army that is sure to win.
    server->withPlayer([&](Player& player) {
        // Written straight into the seeded troop, 13000 soldiers in three kinds, without taking
        // them from the city.
        player.parts.crossBattle.troops.at(0).soldiers = {{4, 6000}, {6, 4000}, {7, 3000}};
    });
    EXPECT_EQ(invade(point.cid, position)["ret"], 0);
    EXPECT_EQ(check(id)["troopQueue"]["state"], 2) << "there at once, waiting for the battle";

    // The battle waits for the player's orders under the cross-server battle's messages, and the troop with it.
    const Json::Value fighting = finishLeg(id);
    // The end of the waiting leg opens the battle, where the plunder above was in battle at the
    // first check.
    EXPECT_EQ(fighting["state"], 3);
    EXPECT_EQ(fighting["battleOperation"], 1);
    const int battleId = fighting["battleid"].asInt();
    pass(5);
    const Json::Value again = check(id);
    // needTry is true while the battle goes on; it was false for a troop not yet due and is false
    // again once the slot is held.
    EXPECT_TRUE(again["needTry"].asBool());
    EXPECT_EQ(again["troopQueue"]["state"], 3) << "its leg lasts as long as the battle";
    // The battle's id is known to the CrossBattleOp messages and not to the ordinary Battle ones.
    EXPECT_EQ(refusal("Battle.getBattleData", {{"battleId", battleId}}), Code::NotFound);
    EXPECT_EQ(refusal("CrossBattle.callBackTroop", {{"troopId", id}}), Code::NotAllowed);
    int uid = 0;
    server->withPlayer([&](Player& player) { uid = player.user.uid; });
    const auto battle = [&] { return get("CrossBattleOp.getBattleData", {{"battleId", battleId}}); };
    // A cross-server id joins the uid and the server's number in one figure: uid * 1000 plus the
    // number's last three digits. Player 7 of server 10002 would be 7 * 1000 + 2 = 7002.
    EXPECT_EQ(battle()["attackUid"], uid * 1000 + kHomeServerId) << "the player's cross-server id";
    const int enemy = slots[held]["uid"].asInt();
    EXPECT_EQ(battle()["resistUid"], enemy * 1000 + cross::foreignerOf(enemy)->server % 1000) << "and the enemy's";
    EXPECT_TRUE(battle()["resistEndCurrentRound"].asBool()) << "the other server's player is no one at a client";
    // Each pass commands the round that the battle is in at that moment, so the number is fetched
    // anew. The loop ends when a check finds the troop out of battle; the cap of ten keeps an
    // endless battle from hanging the test, and the state checked below would then fail.
    for (int round = 0; round < 10 && check(id)["troopQueue"]["state"] == 3; ++round) {
        get("CrossBattleOp.endCurrentRoundCommand", {{"battleId", battleId},
                                                     {"round", battle()["round"].asInt()},
                                                     {"stypes", "4"},
                                                     {"actions", "1"},
                                                     {"targets", "4"}});
    }

    // Won, the troop holds the slot; the report of the event tells of the battle, whose rounds the replay finds.
    const Json::Value holding = check(id);
    EXPECT_FALSE(holding["needTry"].asBool());
    EXPECT_EQ(holding["troopQueue"]["state"], 4);
    EXPECT_EQ(holding["troopQueue"]["battleOperation"], 0);
    const Json::Value after = get("CrossBattle.getStrongPointInfo", {{"targetCid", point.cid}})["troopsInfoList"];
    // The slots keep their order between replies, so the index found before the battle still
    // points at the same slot.
    EXPECT_EQ(after[held]["uid"], uid);
    EXPECT_EQ(after[held]["id"], id);
    EXPECT_EQ(after[held]["serverId"], kHomeServerId);
    const Json::Value report =
        get("CrossBattle.getReport", {{"reportType", 5}, {"subType", 0}, {"startIndex", 0}, {"endIndex", 0}});
    ASSERT_EQ(report["reports"].size(), 1u);
    EXPECT_EQ(report["reports"][0]["battleid"], battleId) << "the newest first";
    // 0 is the result of a battle won; the lost plunder in the next test gives 1.
    EXPECT_EQ(report["reports"][0]["actionResult"], 0);
    EXPECT_EQ(report["reports"][0]["happencid"], point.cid);
    EXPECT_GT(get("CrossBattle.getReportDetail", {{"battleId", battleId}, {"reportId", 0}})["reports"].size(), 0u);

    // Moved on, the troop gives the slot up; an empty slot that it then comes to is its own at once, and listed so.
    const int taken = get("CrossBattle.getStrongPointInfo", {{"targetCid", point.cid}})["troopCount"].asInt();
    get("CrossBattle.moveTroop", {{"troopId", id}, {"targetCid", 30 * 1000 + 20}});
    // No time passes between the move and this request: the slot is free as soon as the troop sets
    // out.
    const Json::Value left = get("CrossBattle.getStrongPointInfo", {{"targetCid", point.cid}});
    EXPECT_EQ(left["troopsInfoList"][held]["uid"], 0);
    EXPECT_EQ(left["troopCount"], taken - 1);
    // The troop is already under way to another place, and the invasion turns it round without a
    // call back first.
    EXPECT_EQ(invade(point.cid, position)["ret"], 0);
    EXPECT_EQ(check(id)["troopQueue"]["state"], 4) << "nobody to fight there";
    const Json::Value back = get("CrossBattle.getStrongPointInfo", {{"targetCid", point.cid}});
    EXPECT_EQ(back["troopsInfoList"][held]["uid"], uid);
    EXPECT_EQ(back["troopsInfoList"][held]["id"], id);
    EXPECT_EQ(back["troopCount"], taken);
}

// The counterpart of the commanded battle: no rounds are ordered, and the outcome comes once the
// battle's leg has run out.
TEST_F(SandboxCrossTroops, WithLiveCommandOffATroopsBattleIsFoughtOutAtOnceAndItsLossSendsItHome) {
    get("CrossBattle.setBattleOperation", {{"npc", 0}, {"player", 0}});
    // A handful of spearmen against a camp's lord.
    int target = 0;
    // Takes the first camp that is not the player's own, since plundering that one is refused.
    server->withRealm([&](Realm& realm) {
        for (const int cid : cross::camps(realm)) {
            if (target == 0 && cid != camp) target = cid;
        }
    });
    ASSERT_NE(target, 0);
    // Replaces the seeded troop's army with five soldiers of one kind, so that the loss is
    // certain.
    server->withPlayer([&](Player& player) { player.parts.crossBattle.troops.at(0).soldiers = {{kinds[0], 5}}; });
    EXPECT_EQ(get("CrossBattle.plunderCamp", {{"troopId", seeded}, {"targetCid", target}})["ret"], 0);
    const Json::Value fighting = check(seeded)["troopQueue"];
    EXPECT_EQ(fighting["state"], 3);
    EXPECT_EQ(fighting["battleOperation"], 0) << "not commanded";
    // Even a battle without commands needs a leg of some length, which finishLeg() waits out.
    EXPECT_GT(fighting["endtime"].asInt64(), fighting["starttime"].asInt64());
    const Json::Value back = finishLeg(seeded);
    EXPECT_EQ(back["state"], 1);
    EXPECT_EQ(back["targetcid"], camp);
    // "0" is how a troop without soldiers is written. The troop itself remains, and still has to
    // travel back to its camp.
    EXPECT_EQ(back["soldiers"], "0") << "every spearman fell";
    const Json::Value report =
        get("CrossBattle.getReport", {{"reportType", 5}, {"subType", 0}, {"startIndex", 0}, {"endIndex", 0}});
    EXPECT_EQ(report["reports"][0]["battleid"], fighting["battleid"]);
    EXPECT_EQ(report["reports"][0]["actionResult"], 1) << "lost";
    EXPECT_EQ(client->pushes[20031]["title"], 44) << "the player is told of the plunder's report";
}

// The troop fights no battle here, so every soldier added must come home again.
TEST_F(SandboxCrossTroops, SoldiersAreAddedATroopIsSpedUpCalledBackAndBroughtHome) {
    station(heroes[0]);
    const int id = troops()[1]["id"].asInt();
    // The second kind is added to a troop stationed with the first, so the 50 can be told apart
    // from the original 100 when they return.
    const Json::Value added =
        get("CrossBattle.addSoldier2Troop",
            {{"troopId", id}, {"cityId", home}, {"addSoldiers", fmt::format("1,{},50", kinds[1])}});
    EXPECT_EQ(added["addSoldiers"], fmt::format("1,{},50", kinds[1]));

    const Json::Value before = check(id)["troopQueue"];
    // Looks the goods up by their use and not by a fixed id; with several that fit, the last one
    // in the map is taken.
    int rapid = 0;
    server->withPlayer([&](Player& player) {
        for (const auto& [gid, count] : player.goods) {
            if (count > 0 && goodsKind(gid).use == Use::HastenMarch) rapid = gid;
        }
    });
    ASSERT_NE(rapid, 0);
    const Json::Value sped = get("Goods.useJiXingjun", {{"tid", id}, {"gid", rapid}})["queue"];
    EXPECT_LT(sped["endtime"].asInt64(), before["endtime"].asInt64());
    finishLeg(id);
    // A troop at rest in its camp has nothing to be called back from; after the move below, the
    // same request succeeds.
    EXPECT_EQ(static_cast<Code>(ask("CrossBattle.callBackTroop", {{"troopId", id}})["ret"].asInt()), Code::NotAllowed)
        << "at its camp";
    get("CrossBattle.moveTroop", {{"troopId", id}, {"targetCid", 30 * 1000 + 20}});
    EXPECT_EQ(get("CrossBattle.callBackTroop", {{"troopId", id}})["troopQueue"]["state"], 1);

    // Both troops can be brought home: the seeded one that holds its camp, and this one on its way
    // back.
    const Json::Value going = get("CrossBattle.getCrossBattleBackTroops")["crossBackTroopList"];
    ASSERT_EQ(going.size(), 2u);
    EXPECT_EQ(going[1]["troopId"], id);
    // Counted after the 50 were taken from the city, so the return must add exactly 50.
    const int atHome = soldiersAtHome(kinds[1]);
    EXPECT_EQ(get("CrossBattle.callBackCrossBattleTroop", {{"troopId", id}, {"cityId", home}})["troopId"], id);
    EXPECT_EQ(soldiersAtHome(kinds[1]), atHome + 50);
    EXPECT_EQ(troops().size(), 1u);
    // Once home, the troop is gone for good: its id finds nothing, and one of the two places is
    // free again.
    EXPECT_FALSE(check(id).isMember("troopQueue"));
}

TEST_F(SandboxCrossTroops, CardsAreFoundByCrossServerIdAndSharesCarryWhatTheyShareWithTheirComment) {
    // The second of the other servers' players is of server 10002.
    constexpr int kForeigner = cross::kFirstForeignUid + 1;
    // The uid is followed by 2, the last three digits of 10002. The same uid followed by 7 is
    // refused below, so the server's part has to match as well.
    const Json::Value foreigner = get("CrossBattle.getUserInfoShow", {{"cuid", kForeigner * 1000 + 2}})["userInfo"];
    EXPECT_EQ(foreigner["server_id"], 10002);
    EXPECT_EQ(foreigner["name"], cross::foreignerOf(kForeigner)->name);
    EXPECT_EQ(static_cast<Code>(ask("CrossBattle.getUserInfoShow", {{"cuid", kForeigner * 1000 + 7}})["ret"].asInt()),
              Code::NotFound);
    const Json::Value shared = get(
        "CrossBattle.crossServerShareSth",
        {{"shareType", 4}, {"shareId", 21035}, {"inviteContent", "Here &lt;3"}, {"channel", 4}, {"targetName", ""}});
    // The comment comes back exactly as sent, with the escaped sign neither decoded nor escaped a
    // second time.
    EXPECT_EQ(shared["inviteContent"], "Here &lt;3");
    EXPECT_EQ(shared["data"], 21035) << "the place";

    // A report goes as its row, so that whoever opens it from the chat can ask for its page; one that the player does
    // not have is refused.
    const Json::Value newest = get(
        "CrossBattle.getReport", {{"reportType", 0}, {"subType", 0}, {"startIndex", 0}, {"endIndex", 0}})["reports"][0];
    // Shares a report by its id, with no comment; the reply's data is then an object with the
    // report's fields, where a shared place gives a bare number.
    const auto share = [&](int id) {
        return ask("CrossBattle.crossServerShareSth",
                   {{"shareType", 1}, {"shareId", id}, {"inviteContent", ""}, {"channel", 4}, {"targetName", ""}});
    };
    const Json::Value report = share(newest["id"].asInt());
    EXPECT_EQ(report["shareType"], 1);
    EXPECT_EQ(report["data"]["id"], newest["id"]);
    EXPECT_EQ(report["data"]["happencid"], newest["happencid"]);
    EXPECT_EQ(report["data"]["title"], newest["title"]);
    // An id a hundred above that of the newest report belongs to no row of the player.
    EXPECT_EQ(static_cast<Code>(share(newest["id"].asInt() + 100)["ret"].asInt()), Code::NotFound);
}

}  // namespace
}  // namespace sandbox
