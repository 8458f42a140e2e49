/*
 * Runs a sandbox server and checks the realm behind it from both sides: what clients are told over
 * their connections, and what the Realm holds. A test launches the server and logs in, then sends
 * requests, moves the clock with pass and looks into the state through withRealm or withPlayer.
 * The tests often find their own player through lastLoginUid, so a login has to come before those
 * lookups, and a later login by another account would change whom they find. Counts that the realm
 * may start with are measured first and compared as differences.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Ne;
using testing::SizeIs;

class SandboxRealm : public SandboxTest {
protected:
    // Tests of one process share the folder's name, and copy_file fails when its target exists, so
    // the folder must go after each test. Where a test never made it, remove_all finds nothing and
    // does no harm.
    ~SandboxRealm() override { std::filesystem::remove_all(folder); }

    /// Asks on a connection of its own.
    static Json::Value askAs(BareClient& other, const std::string& pair, Members members = {}) {
        // The reply is read before the next request can be sent, so calls on two connections run
        // strictly one after the other.
        other.send(pair, members);
        return other.read();
    }

    // The pointers lead into realm.players, so use them only inside the withRealm callback that
    // supplied the realm and keep none beyond it.
    static std::vector<const Player*> bots(const Realm& realm) {
        std::vector<const Player*> found;
        for (const Player& player : realm.players) {
            if (player.bot.isBot) found.push_back(&player);
        }
        return found;
    }

    // Gives a null value unless the reply holds exactly one block, so a tile without a city can be
    // checked with isNull.
    Json::Value cityOnMap(BareClient& asker, int cid) {
        const Json::Value blocks = askAs(asker, "World.getMapGridCityInfo", {{"cids", std::to_string(cid)}})["blocks"];
        return blocks.size() == 1 ? blocks[0] : Json::Value();
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::filesystem::path folder = testing::TempDir() + "valtorre-realm-" + std::to_string(::getpid());
};

TEST_F(SandboxRealm, LoadsAStateFileOfTheFirstFormat) {
    std::filesystem::create_directories(folder);
    // The file has to be in place before launch, which is given the folder to start from.
    std::filesystem::copy_file(SANDBOX_FIXTURES "/first-format.json", folder / "sandbox.json");
    launch(Start::New, folder);

    const Json::Value veteran = login("veteran");
    EXPECT_EQ(veteran["user"]["name"], "Edmund2");
    EXPECT_EQ(veteran["sysBuildings"].size(), 71u);
    EXPECT_EQ(veteran["memCityResource"]["cid"], 200208);
    login("newcomer");
    EXPECT_EQ(get("City.synchCityResource")["cityRes"]["cid"], 600001);
    // A new account after them takes the next number, and the realm has gained its bots and its seed.
    login("third");
    server->withRealm([](Realm& realm) {
        EXPECT_EQ(realm.players.at(1).user.name, "Edmund2");
        EXPECT_THAT(bots(realm), SizeIs(6));
        EXPECT_EQ(realm.parts.world.seed, kWorldSeed);
        // Two accounts come from the file, so the third login gets uid 3 and is also the last one.
        EXPECT_EQ(realm.find(realm.lastLoginUid)->user.uid, 3);
        // The resource goods of that format had the numbers of red packets, and keep their counts under their own.
        const Counts& goods = realm.players.at(0).goods;
        // The old number must be gone as well as the new one filled, or the goods would count
        // twice.
        EXPECT_EQ(goods.count(202), 0u);
        EXPECT_EQ(goods.at(612), 1);
        EXPECT_EQ(goods.at(613), 1);
        EXPECT_EQ(goods.at(67), 5);
        EXPECT_EQ(realm.players.at(1).goods.at(611), 3);
        EXPECT_EQ(realm.players.at(1).goods.at(615), 3);
    });
    // The server is still running here, so the sections that the old format lacked must already be
    // on disk, not only in memory.
    std::ifstream saved(folder / "sandbox.json");
    Json::Value state;
    saved >> state;
    EXPECT_TRUE(state["parts"]["chat"].isObject());
    EXPECT_TRUE(state["players"][0]["parts"]["nationalWar"].isObject());
}

TEST_F(SandboxRealm, TwoPlayersAtOnceEachKeepTheirOwnCityAndSeeTheOther) {
    launch(Start::Developed);
    const int first = login("first")["city"]["cid"].asInt();
    BareClient other(server->gamePort());
    const Json::Value second = askAs(other, "User.doLogin", {{"passport", "second"}});
    const int secondCid = second["city"]["cid"].asInt();
    // The checks below mean nothing if both players share a city, so the test stops here in that
    // case.
    ASSERT_NE(first, secondCid);
    EXPECT_EQ(server->settle().connections, 2);

    // Each one's work stays his own.
    const Members market{{"inner", 1}, {"x", 5}, {"y", 0}};
    get("Building.stopUpgrade", market);
    // Both players stop work at the same place in their own city. The second stop succeeds only
    // because the first did not touch the other city's building.
    EXPECT_EQ(askAs(other, "Building.stopUpgrade", market)["ret"], 0);
    // Naming another player's city is refused; the cityId of a request reaches only the sender's
    // own cities.
    EXPECT_EQ(askAs(other, "City.synchCityResource", {{"cityId", first}})["ret"], toJson(Code::NotAllowed));

    EXPECT_EQ(cityOnMap(*client, secondCid)["userName"], "Edmund2");
    EXPECT_EQ(cityOnMap(other, first)["userName"], "Edmund");
    EXPECT_EQ(cityOnMap(other, first)["unionTag"], "TWR");
    EXPECT_TRUE(cityOnMap(other, tileAt(1, 1)).isNull());

    // The first client's frames alone: its login, its upgrade and its look at the map.
    server->leaveOutOfTraffic(second["user"]["uid"].asInt());
    // This frame comes from the player just left out, so it must not raise the count below.
    askAs(other, "City.synchCityResource");
    const Server::Traffic counted = server->settle();
    EXPECT_EQ(counted.received, 3u);
    // The second connection is still open, yet 2 has become 1: leaving a player out covers his
    // connection as well as his frames.
    EXPECT_EQ(counted.connections, 1);
    // Closing the connections must not clear or raise what was counted.
    server->dropConnections();
    EXPECT_EQ(server->settle().received, 3u);
}

TEST_F(SandboxRealm, EveryCityOnTheMapHasAFreeTileOfItsOwnAndTheWorldIsTheSameEachTime) {
    // Each call launches a new realm and logs in the same names in the same order, so two calls
    // can be compared tile by tile.
    const auto tilesOfANewRealm = [&] {
        launch(Start::Developed);
        login("first");
        login("second");
        std::vector<int> tiles;
        server->withRealm([&](Realm& realm) {
            // The bots are in realm.players too, so their cities are checked along with those of
            // the two logins.
            for (const Player& player : realm.players) tiles.push_back(player.city.cid);
            EXPECT_THAT(realm.parts.world.changed, IsEmpty());
            for (const int tile : tiles) {
                EXPECT_TRUE(isOnMap(tile)) << tile;
                EXPECT_NE(terrainOf(realm, tile), Terrain::Lake);
                EXPECT_NE(terrainOf(realm, tile), Terrain::Mountains);
            }
        });
        return tiles;
    };
    const std::vector<int> tiles = tilesOfANewRealm();
    // A set drops duplicates, so equal sizes prove that no two cities share a tile.
    EXPECT_EQ(std::set(tiles.begin(), tiles.end()).size(), tiles.size());
    EXPECT_EQ(tilesOfANewRealm(), tiles);

    // The newcomer waits off the map until the tutorial places him, on a tile that nobody holds.
    launch(Start::New);
    login();
    const int waiting = createRole()["city"]["cid"].asInt();
    EXPECT_FALSE(isOnMap(waiting));
    server->withRealm([](Realm& realm) {
        // Someone has taken the tile that would have been his.
        realm.players.front().city.cid = freeTileNear(realm, 0);
        // A second city is put on a known tile, which the newcomer's place is compared with below.
        realm.players.at(1).city.cid = tileAt(208, 200);
    });
    // The request after the placing still names the city by the number it waited under, which must
    // go on being accepted.
    const int placed = get("City.dummyChangePosition")["targetCid"].asInt();
    EXPECT_TRUE(isOnMap(placed));
    EXPECT_NE(placed, tileAt(208, 200));
    get("City.synchCityResource", {{"cityId", waiting}});
}

TEST_F(SandboxRealm, ACityNamedByARequestBecomesCurrentAndEachGoesOnWorking) {
    launch(Start::Developed);
    const int home = login()["city"]["cid"].asInt();
    int second = 0;
    server->withRealm([&](Realm& realm) {
        Player& player = *realm.find(realm.lastLoginUid);
        second = foundCityAt(realm, player, freeTileNear(realm, tileAt(100, 100)), "Eastmarch").cid;
        // The player's own tile is taken as well, so founding there is refused.
        EXPECT_THROW(foundCityAt(realm, player, home, "Twice"), Refusal);
        // The same search for a free tile served the second city a moment ago, so this refusal
        // comes from the nobility and not from the place.
        player.user.nobility = 0;
        EXPECT_THROW(foundCityAt(realm, player, freeTileNear(realm, tileAt(100, 100)), "Beyond"), Refusal);
    });
    EXPECT_EQ(cityOnMap(*client, second)["cityName"], "Eastmarch");
    EXPECT_EQ(get("User.getCityInfo")["cityList"].size(), 2u);
    const Json::Value listed = get("City.getCityList")["citys"];
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["cid"], home);
    EXPECT_EQ(listed[1]["name"], "Eastmarch");

    get("Building.upgrade",
        {{"cityId", second}, {"inner", 1}, {"x", 2}, {"y", 0}, {"buildingId", toJson(Bid::TownHall)}});
    // No city is named here. The answer is for the second one because the upgrade before it named
    // that city and so made it current.
    EXPECT_EQ(get("City.synchCityResource")["cityRes"]["cid"], second);
    EXPECT_EQ(get("City.synchCityResource", {{"cityId", home}})["cityRes"]["cid"], home);

    // A day is enough for the town hall to finish, while the city it stands in is not the current
    // one.
    pass(24 * 3600);
    get("City.synchCityResource");
    server->withRealm([&](Realm& realm) {
        const Player& player = *realm.find(realm.lastLoginUid);
        // player.city holds the current city and otherCities the rest, so the second city's
        // finished work is found in otherCities.
        EXPECT_EQ(player.city.cid, home);
        EXPECT_EQ(levelOf(player.otherCities.at(0), Bid::TownHall), 2);
    });
}

/// A turn as "what it tried", with " refused" when the rules said no.
std::string turnOf(Server& server, const std::string& bot) {
    const Server::BotTurn turn = server.botTurn(bot);
    return turn.action + (turn.done ? "" : " refused");
}

TEST_F(SandboxRealm, BotsTakeTurnsAtTheirPaceOnTheServersClock) {
    launch(Start::Developed);
    login();
    // Counts come in the order of realm.players, which lets two results be compared bot by bot.
    const auto turns = [&] {
        std::vector<int> all;
        server->withRealm([&](Realm& realm) {
            for (const Player* bot : bots(realm)) all.push_back(bot->bot.turns);
        });
        return all;
    };
    // A pace of 0 stops the bots' own turns altogether, rather than making them constant.
    server->setSwitches({.botPaceSeconds = 0});
    pass(3600);
    EXPECT_THAT(turns(), testing::Each(0));

    server->setSwitches({.botPaceSeconds = 60});
    const std::vector<int> started = turns();
    // Two steps of 30 s make one pace of 60 s, so time left over from one step must carry into the
    // next. Each bot then has exactly one turn more.
    pass(30);
    pass(30);
    std::vector<int> later = turns();
    for (int& count : later) --count;
    EXPECT_EQ(later, started);
    // Only a bot can be given a turn; a player's name throws.
    EXPECT_THROW(server->botTurn("Edmund"), std::logic_error);
}

TEST_F(SandboxRealm, BotsPlunderThePlayersCityAtTheRaidsPaceAndHeIsWarned) {
    launch(Start::Developed);
    login();
    server->setSwitches({.botPaceSeconds = 0});
    // Counts a raid at both ends: the plundering marches that bots hold against this city, and the
    // hostiles listed for its owner.
    const auto raids = [&] {
        std::size_t marches = 0, hostiles = 0;
        server->withRealm([&](Realm& realm) {
            const Player& me = *realm.find(realm.lastLoginUid);
            hostiles = me.parts.troops.hostiles.size();
            for (const Player* bot : bots(realm))
                for (const March& march : bot->marches)
                    marches += march.task == March::Task::Plunder && march.targetcid == me.city.cid;
        });
        return std::pair{marches, hostiles};
    };
    const auto [marchesBefore, hostilesBefore] = raids();
    pass(3600);
    EXPECT_EQ(raids(), std::pair(marchesBefore, hostilesBefore)) << "no raids unless asked for";

    // The call passes a whole set of switches, so the pace of 0 is given again; a field left out
    // would take its default.
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 60});
    pass(50);
    EXPECT_EQ(raids(), std::pair(marchesBefore, hostilesBefore)) << "the first comes a pace after they begin";
    // 50 + 20 = 70 s is past the first pace of 60 s but short of the second, so exactly one raid
    // is due.
    pass(20);
    EXPECT_EQ(raids(), std::pair(marchesBefore + 1, hostilesBefore + 1));
    server->withRealm([&](Realm& realm) {
        const Player& me = *realm.find(realm.lastLoginUid);
        for (const Player* bot : bots(realm)) {
            for (const March& march : bot->marches) {
                if (march.targetcid != me.city.cid) continue;
                EXPECT_NE(bot->user.unionId, me.user.unionId) << "no ally raids him";
                EXPECT_NE(march.hid, 0) << "a hero leads it";
                EXPECT_NE(march.hid, bot->city.chiefhid) << "who is not the city's chief";
                for (const auto& [sid, count] : march.soldiers) EXPECT_GE(sid, 4) << "fighters, not workers";
            }
        }
    });
    get("User.getCityInfo");
    // Stops the test if the push is absent, since the next line reads it by its number.
    ASSERT_TRUE(client->pushes.contains(2006)) << "the alarm";
    EXPECT_EQ(client->pushes[2006]["task"], 3);
    // 70 + 60 = 130 s is past the second pace at 120 s.
    pass(60);
    EXPECT_EQ(raids().first, marchesBefore + 2) << "one for each pace";
}

TEST_F(SandboxRealm, TheRaidsWaitForTheCitysWallPassOverAShieldAndTheLoginKeepsTheirAlarms) {
    launch(Start::Developed);
    login();
    server->setSwitches({.botPaceSeconds = 0});
    std::vector<Building> buildings;
    server->withPlayer([&](Player& me) {
        // The buildings are kept whole so that the same wall can be put back later.
        buildings = me.city.buildings;
        std::erase_if(me.city.buildings, [](const Building& building) { return building.bid == Bid::Wall; });
    });
    const auto hostiles = [&] {
        std::vector<parts::troops::Hostile> held;
        server->withRealm([&](Realm& realm) { held = realm.find(realm.lastLoginUid)->parts.troops.hostiles; });
        return held;
    };
    const std::size_t seeded = hostiles().size();
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 60});
    // More than three paces go by. The time must not be saved up, or a raid would set out as soon
    // as the wall stands.
    pass(200);
    EXPECT_THAT(hostiles(), SizeIs(seeded)) << "nobody raids a city without a wall";

    server->withPlayer([&](Player& me) { me.city.buildings = buildings; });
    // A short step lets the server see the wall and start the pace. The next 30 s fall short of
    // 60, and 40 more pass it.
    pass(1);
    pass(30);
    EXPECT_THAT(hostiles(), SizeIs(seeded)) << "the first raid comes a pace after the wall";
    pass(40);
    ASSERT_THAT(hostiles(), SizeIs(seeded + 1));

    // A client that comes back is told of each march still on its way, as the alarms' pushes told it.
    const parts::troops::Hostile raid = hostiles().back();
    connect();
    const Json::Value alerts = login()["attackTroopList"];
    ASSERT_EQ(alerts.size(), seeded + 1);
    // The list keeps the order of the hostiles, so the newest raid comes after the seeded ones.
    const Json::Value& last = alerts[static_cast<Json::ArrayIndex>(seeded)];
    EXPECT_EQ(last["troopId"], raid.id);
    EXPECT_EQ(last["endtime"].asInt64(), raid.end);
    EXPECT_EQ(last["task"], 3);
    int soldiers = 0;
    for (const auto& [sid, count] : raid.soldiers) soldiers += count;
    EXPECT_EQ(last["soldierCount"], soldiers);

    server->withPlayer([&](Player& me) { me.parts.player.shieldEnd = kStartTime + 10 * 3600; });
    // Two paces go by under the shield. The clock now stands at 200 + 1 + 30 + 40 + 130 = 401 s
    // after the start, the number used below to reach the raid's end; change any of these steps
    // and 401 must change too.
    pass(130);
    EXPECT_THAT(hostiles(), SizeIs(seeded + 1)) << "nor through a peace shield";
    // One that has come is no longer on its way.
    pass(std::max(1, static_cast<int>(raid.end - (kStartTime + 401)) + 1));
    connect();
    for (const Json::Value& alert : login()["attackTroopList"]) EXPECT_NE(alert["troopId"], raid.id);
}

TEST_F(SandboxRealm, BotsChatApplyAskForHelpAndHuntByThePlayersRules) {
    launch(Start::Developed);
    // With the pace at 0 the bots move only when botTurn is called, so the order of actions below
    // is fixed.
    server->setSwitches({.botPaceSeconds = 0});
    // Returns a copy, so what is kept in before does not follow the later turns.
    const auto morwen = [&] {
        Player found;
        server->withRealm([&](Realm& realm) { found = *realm.findByName("Morwen"); });
        return found;
    };
    const Player before = morwen();

    EXPECT_EQ(turnOf(*server, "Morwen"), "chat");
    EXPECT_EQ(turnOf(*server, "Morwen"), "alliance");
    // Without an alliance there is nobody to help, and the building that it began is undone.
    EXPECT_EQ(turnOf(*server, "Morwen"), "help refused");
    EXPECT_EQ(toJson(morwen().city), toJson(before.city));

    EXPECT_EQ(turnOf(*server, "Morwen"), "hunt");
    ASSERT_THAT(morwen().marches, SizeIs(1));
    EXPECT_LT(morwen().city.soldiers, before.city.soldiers);

    // The number of turns taken decides what a bot tries next, so setting it picks the action.
    // Isolde's alliance turn is what brings Morwen, who applied earlier, into alliance 1.
    server->withRealm([](Realm& realm) { realm.findByName("Isolde")->bot.turns = 4; });
    EXPECT_EQ(turnOf(*server, "Isolde"), "alliance");
    EXPECT_EQ(morwen().user.unionId, 1);

    // The same action that was refused before now succeeds, because she has an alliance to ask.
    server->withRealm([](Realm& realm) { realm.findByName("Morwen")->bot.turns = 8; });
    EXPECT_EQ(turnOf(*server, "Morwen"), "help");
    server->withRealm([&](Realm& realm) {
        // After the red packet that the realm begins with.
        EXPECT_THAT(realm.parts.chat.lines,
                    ElementsAre(Field(&parts::chat::Line::shareType, 10), Field(&parts::chat::Line::userName, "Morwen"),
                                Field(&parts::chat::Line::userName, "Isolde")));
        // Hers is gone; the lords who wait for the first alliance still wait.
        EXPECT_THAT(realm.parts.alliance.applications,
                    Each(Field(&parts::alliance::Application::uid, Ne(realm.findByName("Morwen")->user.uid))));
        // Unlike after the refused turn, the upgrade that she began stays under way and carries
        // the number of its request for help.
        const Building& hall = buildingOf(realm.findByName("Morwen")->city, Bid::TownHall);
        EXPECT_EQ(hall.state, Building::State::Upgrading);
        EXPECT_NE(hall.work.helpId, 0);
    });
}

}  // namespace
}  // namespace sandbox
