/*
 * Drives the realm's computer-led lords and checks what they leave behind. The first test is a
 * table of turns played in order on one realm: each row prepares the realm, copies the bot, lets
 * it take one turn, copies it again and hands both copies to a check. Later rows rely on marches,
 * applications and scouting done by earlier ones, so rows cannot be moved freely. The other tests
 * cover raids on the player as the clock runs, training, and the way from scouting a city to
 * plundering it.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {
namespace {

using parts::chat::Channel;
using testing::Each;
using testing::Eq;
using testing::Field;
using testing::Key;
using testing::Lt;
using testing::Pair;
using testing::SizeIs;

class SandboxBots : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
        // The table compares a bot just before and just after one botTurn call, so a turn taken at
        // any other moment would upset its counts. The tests that need raids by the clock set the
        // switches again themselves.
        server->setSwitches({.botPaceSeconds = 0});
    }

    // Returns a copy taken while the realm is held, so a later turn cannot alter it; that is what
    // makes a comparison of before and after possible. The name must exist, since the result of
    // the search is dereferenced.
    Player bot(const std::string& name) {
        Player found;
        server->withRealm([&](Realm& realm) { found = *realm.findByName(name); });
        return found;
    }
    // The count picks the next action, and the values used here for one action of one bot lie a
    // multiple of six apart: 1 and 7 both give Hrothgar a raid, 18 and 24 give Godric an alliance
    // turn, 20 and 32 give Wynn one.
    void setTurns(const std::string& name, int turns) {
        server->withRealm([&](Realm& realm) { realm.findByName(name)->bot.turns = turns; });
    }
};

/// What a turn must leave: the realm after it, the bot before it and after it.
using Leaves = std::function<void(Realm&, const Player& before, const Player& after)>;

// The reference points into the realm, so it is for use inside withRealm, and there must be at
// least one line.
const parts::chat::Line& lastLine(const Realm& realm) {
    return realm.parts.chat.lines.back();
}

const std::string& lastChronicle(const Realm& realm) {
    return realm.parts.alliance.chronicle.back().content;
}

/// The march that the turn started.
const March& newMarch(const Player& before, const Player& after) {
    // An EXPECT, because googletest allows ASSERT only in functions that return void. New marches
    // are appended, so the last one is the turn's own. The reference lives as long as the copy
    // passed as after.
    EXPECT_THAT(after.marches, SizeIs(before.marches.size() + 1));
    return after.marches.back();
}

// What a refused turn must leave alone. The cities are compared through their JSON form, which
// catches a spent resource or a begun order without naming every field.
void unchanged(Realm&, const Player& before, const Player& after) {
    EXPECT_EQ(toJson(after.city), toJson(before.city));
    EXPECT_EQ(after.marches.size(), before.marches.size());
    EXPECT_EQ(after.user.unionId, before.user.unionId);
    EXPECT_EQ(after.parts.world.stamina, before.parts.world.stamina);
}

/// A march led by the bot's captain, never its chief, with soldiers that have left the city.
void ledByCaptain(const Player& before, const Player& after, const March& march) {
    // A hid of 0 means that nobody leads the march, as with the scouts further down.
    EXPECT_NE(march.hid, 0);
    EXPECT_NE(march.hid, after.city.chiefhid);
    // Checks that soldiers moved and were not made: with 100 at home and 20 on the march, 80 must
    // remain. at() throws if the city has dropped the entry for a kind that marched.
    for (const auto& [sid, count] : march.soldiers)
        EXPECT_EQ(after.city.soldiers.at(sid), before.city.soldiers.at(sid) - count);
}

TEST_F(SandboxBots, EachTurnCallsThePlayersRulesAndLeavesItsMarkOnTheRealm) {
    // Both are filled in by Morwen's rows, through lambdas that capture them by reference, and
    // read by later rows and by the plunder check after the loop.
    int scouted = 0;
    int hunted = 0;
    const struct {
        const char* bot;
        /// The count of turns that it has taken, which chooses its action; -1 as it stands.
        int turns;
        // Runs before the first copy of the bot is taken, so its changes to the realm do not count
        // as the turn's work. It may be null.
        std::function<void()> first;
        // The name of the action that the turn must report, followed by " refused" when the rules
        // turned it down.
        const char* tried;
        Leaves leaves;
    } kTurns[] = {
        {"Morwen", -1, nullptr, "chat",
         [](Realm& realm, const Player&, const Player&) {
             EXPECT_EQ(lastLine(realm).userName, "Morwen");
             EXPECT_EQ(lastLine(realm).channel, Channel::World);
         }},
        {"Morwen", -1, nullptr, "alliance",
         [&](Realm& realm, const Player&, const Player& after) {
             EXPECT_THAT(realm.parts.alliance.applications,
                         testing::Contains(testing::AllOf(Field(&parts::alliance::Application::uid, after.user.uid),
                                                          Field(&parts::alliance::Application::unionId, 1))));
         }},
        // Without an alliance there is nobody to help, and the building that it began is undone.
        {"Morwen", -1,
         [&] {
             get("Union.loadUnionInfo");
             get("Union.loadUnionInfo");
             // Pushes are gathered while the client reads replies, so the requests above give this
             // one the chance to arrive before it is looked at.
             EXPECT_EQ(client->pushes[2053]["applyMemberCount"], 12)
                 << "the player, an officer, hears of hers and the lords'";
         },
         "help refused", unchanged},
        {"Morwen", -1, nullptr, "hunt",
         [&](Realm& realm, const Player& before, const Player& after) {
             const March& march = newMarch(before, after);
             EXPECT_EQ(march.task, March::Task::Monster);
             ledByCaptain(before, after, march);
             const std::optional<Monster> prey = monsterAt(realm, march.targetcid);
             ASSERT_TRUE(prey.has_value());
             // Morwen has beaten none so far, so her prey is of level 1; Isolde, set to 2 further
             // down, goes for level 3.
             EXPECT_EQ(prey->level, 1) << "the level above the highest that it has beaten";
             EXPECT_EQ(after.parts.world.stamina, before.parts.world.stamina - 10);
             // Kept for the row that plays an hour later and looks for the report of this very
             // hunt.
             hunted = march.targetcid;
         }},
        // Another captain leads its gatherers, and one stays at home for its raids on the players.
        {"Morwen", -1, nullptr, "gather",
         [](Realm& realm, const Player& before, const Player& after) {
             const March& march = newMarch(before, after);
             EXPECT_EQ(march.task, March::Task::Occupy);
             ledByCaptain(before, after, march);
             // The front march is the hunt from the row above, still under way, so its captain
             // cannot lead this one as well.
             EXPECT_NE(march.hid, before.marches.front().hid);
             EXPECT_TRUE(isFieldTile(realm, march.targetcid));
         }},
        {"Morwen", -1, nullptr, "raid",
         [&](Realm& realm, const Player& before, const Player& after) {
             const March& march = newMarch(before, after);
             EXPECT_EQ(march.task, March::Task::Scout);
             EXPECT_EQ(march.hid, 0);
             // The scouting party is made of one kind of soldier, id 3, and nothing else.
             EXPECT_THAT(march.soldiers, testing::ElementsAre(Key(3)));
             const Realm::Found target = realm.findCity(march.targetcid);
             ASSERT_NE(target.player, nullptr);
             EXPECT_TRUE(target.player->bot.isBot);
             // The remembered city is what turns a later raid from scouting into plunder, so it
             // must match the march's target.
             EXPECT_EQ(after.bot.scoutedCid, march.targetcid);
             scouted = march.targetcid;
         }},
        {"Isolde", -1,
         [&] { server->withRealm([](Realm& realm) { realm.findByName("Isolde")->parts.world.monstersBeaten = 2; }); },
         "hunt",
         [](Realm& realm, const Player& before, const Player& after) {
             // With 2 beaten, the next level is 3. The optional is dereferenced directly, so the
             // march must point at a tile where a monster stands.
             EXPECT_EQ(monsterAt(realm, newMarch(before, after).targetcid)->level, 3);
         }},
        {"Isolde", -1, nullptr, "gather",
         [](Realm&, const Player& before, const Player& after) {
             EXPECT_EQ(newMarch(before, after).task, March::Task::Occupy);
         }},
        {"Isolde", -1, nullptr, "raid",
         [](Realm& realm, const Player& before, const Player& after) {
             const Player& target = *realm.findCity(newMarch(before, after).targetcid).player;
             EXPECT_NE(target.user.unionId, after.user.unionId) << "not an ally";
         }},
        {"Isolde", -1, nullptr, "chat",
         [](Realm& realm, const Player&, const Player&) { EXPECT_EQ(lastLine(realm).userName, "Isolde"); }},
        // The leader takes Morwen in and welcomes her.
        {"Isolde", -1, nullptr, "alliance",
         [](Realm& realm, const Player&, const Player&) {
             // This rests on Morwen's application in the second row: without it there would be
             // nobody to take in.
             EXPECT_EQ(realm.findByName("Morwen")->user.unionId, 1);
             EXPECT_EQ(lastChronicle(realm), "Morwen joined the alliance.");
             EXPECT_EQ(lastLine(realm).text, "Welcome among us, Morwen!");
             EXPECT_EQ(lastLine(realm).unionId, 1);
         }},
        // A plain member leaves now and then, with a word to his allies.
        {"Godric", 18, nullptr, "alliance",
         [](Realm& realm, const Player&, const Player& after) {
             EXPECT_EQ(after.user.unionId, 0);
             EXPECT_EQ(lastChronicle(realm), "Godric left the alliance.");
             EXPECT_EQ(lastLine(realm).userName, "Godric");
             // The farewell carries the alliance that he left, although his own unionId is already
             // 0 when the turn ends. Without that his former allies would not be the ones to hear
             // it.
             EXPECT_EQ(lastLine(realm).unionId, 1);
         }},
        // The player invites him back, and he comes.
        {"Godric", 24,
         [&] {
             get("Union.inviteUser", {{"username", "Godric"}});
         },
         "alliance",
         [](Realm& realm, const Player&, const Player& after) {
             EXPECT_EQ(after.user.unionId, 1);
             // Accepting uses the invitation up, so a later alliance turn cannot answer it again.
             EXPECT_EQ(invitationCount(realm, after.user.uid), 0);
             EXPECT_EQ(lastChronicle(realm), "Godric joined the alliance.");
             EXPECT_EQ(lastLine(realm).channel, Channel::Alliance);
         }},
        // Another leaves, and founds an alliance of his own once his city is rich enough.
        {"Wynn", 20, nullptr, "alliance",
         [](Realm&, const Player&, const Player& after) { EXPECT_EQ(after.user.unionId, 0); }},
        {"Wynn", 32, nullptr, "alliance",
         [](Realm& realm, const Player&, const Player& after) {
             // The player's new unionId must lead to a real alliance. The assertion stops the
             // lambda before the null pointer would be used.
             const parts::alliance::Alliance* founded = findAlliance(realm, after.user.unionId);
             ASSERT_NE(founded, nullptr);
             EXPECT_EQ(founded->leaderUid, after.user.uid);
             EXPECT_EQ(after.user.unionPos, kLeader);
             EXPECT_EQ(lastChronicle(realm), "Wynn founded the alliance.");
             EXPECT_EQ(lastLine(realm).channel, Channel::World);
             EXPECT_THAT(lastLine(realm).text, testing::HasSubstr(founded->name));
         }},
        // A hunt takes stamina as the player's does, and there is too little.
        {"Hrothgar", 5,
         [&] { server->withRealm([](Realm& realm) { realm.findByName("Hrothgar")->parts.world.stamina = 5; }); },
         "hunt refused", unchanged},
        // It holds one field at a time, and its last free captain stays at home.
        {"Morwen", 10, nullptr, "gather refused", unchanged},
        {"Morwen", 9, nullptr, "hunt refused", unchanged},
        // Its hunt over and its captain home, Morwen plunders the city that she scouted.
        {"Morwen", 11,
         [&] {
             // An hour is long enough for the scouts to reach their city and for the hunt to be
             // fought and its captain to come home, which frees him for the raid.
             pass(3600);
             server->withRealm([&](Realm& realm) {
                 // Her scouts were there: each lord has his report of it.
                 const auto scoutedBy = [&](const Player& lord, int kind) {
                     // Report kinds tell the two sides apart: 5 goes to the lord who scouted and
                     // 12 to the lord whose city was seen. The search runs over the whole list
                     // because other battles may have been added since.
                     return std::ranges::any_of(lord.parts.battle.battles, [&](const parts::battle::Fought& report) {
                         return report.kind == kind && report.resist.cid == scouted;
                     });
                 };
                 EXPECT_TRUE(scoutedBy(*realm.findByName("Morwen"), 5));
                 EXPECT_TRUE(scoutedBy(*realm.findCity(scouted).player, 12));
                 // Her hunt has beaten its band, which left the map (and is back, after an hour).
                 const auto& battles = realm.findByName("Morwen")->parts.battle.battles;
                 EXPECT_TRUE(std::ranges::any_of(battles, [&](const parts::battle::Fought& report) {
                     return report.kind == 34 && report.result == 0 && report.resist.cid == hunted;
                 }));
                 EXPECT_EQ(realm.findByName("Morwen")->parts.world.monstersBeaten, 1);
                 // And she told her allies what she carries home from it.
                 const auto& lines = realm.parts.chat.lines;
                 // Looks through the kept lines instead of only the last, because others may have
                 // spoken during the hour.
                 EXPECT_TRUE(std::ranges::any_of(lines, [](const parts::chat::Line& line) {
                     return line.userName == "Morwen" && line.channel == Channel::Alliance &&
                            line.text.starts_with("My troop won at the Brigands' camp at (") &&
                            line.text.find(" and carries home ") != std::string::npos;
                 }));
                 // Its garrison has marched away.
                 realm.findCity(scouted).city->soldiers.clear();
             });
         },
         "raid",
         [&](Realm& realm, const Player& before, const Player& after) {
             const March& march = newMarch(before, after);
             EXPECT_EQ(march.task, March::Task::Plunder);
             EXPECT_EQ(march.targetcid, scouted);
             ledByCaptain(before, after, march);
             EXPECT_TRUE(march.soldiers.contains(9)) << "carts for the loot";
             // Cleared once used, so her next raid has to begin with scouting again.
             EXPECT_EQ(after.bot.scoutedCid, 0);
             EXPECT_EQ(lastLine(realm).userName, "Morwen");
             EXPECT_EQ(lastLine(realm).channel, Channel::Alliance);
         }},
    };
    for (const auto& turn : kTurns) {
        SCOPED_TRACE(std::string(turn.bot) + " " + turn.tried);
        // A negative number leaves the bot's own count in place, so rows in succession follow its
        // natural cycle; a number of 0 or more jumps straight to the action wanted.
        if (turn.turns >= 0) setTurns(turn.bot, turn.turns);
        if (turn.first) turn.first();
        // Taken after the preparation and right before the turn, so the difference between the two
        // copies is the turn alone.
        const Player before = bot(turn.bot);
        const Server::BotTurn taken = server->botTurn(turn.bot);
        // A turn that was done gives the bare name, such as "hunt"; one turned down gives "hunt
        // refused".
        EXPECT_EQ(taken.action + (taken.done ? "" : " refused"), turn.tried);
        const Player after = bot(turn.bot);
        server->withRealm([&](Realm& realm) { turn.leaves(realm, before, after); });
    }

    // The plunder arrives: what the city loses the march carries home, and both lords have their report.
    double held = 0;
    // Read before the march arrives, as the mark that the stock must fall below.
    server->withRealm([&](Realm& realm) { held = realm.findCity(scouted).city->stock.food; });
    pass(3600);
    server->withRealm([&](Realm& realm) {
        const Player& morwen = *realm.findByName("Morwen");
        const Player& plundered = *realm.findCity(scouted).player;
        ASSERT_FALSE(morwen.parts.battle.battles.empty());
        const parts::battle::Fought& report = morwen.parts.battle.battles.back();
        EXPECT_EQ(report.kind, 7);
        EXPECT_EQ(report.result, 0);
        EXPECT_GT(report.loot.food, 0);
        EXPECT_LT(realm.findCity(scouted).city->stock.food, held);
        // The two lords get reports of different kinds, 7 for the one who plunders and 13 for the
        // one plundered, but the food in both must be the same amount.
        EXPECT_EQ(plundered.parts.battle.battles.back().kind, 13);
        EXPECT_EQ(plundered.parts.battle.battles.back().loot.food, report.loot.food);
    });
}

TEST_F(SandboxBots, OnTheirClockForAnEveningTheBotsStillHaveACaptainAndSoldiersForEachRaidOnThePlayer) {
    constexpr int kRaidMinutes = 10;
    // 65 / 10 is 6 in whole numbers, so six raids are expected. The five minutes over the hour
    // leave the sixth one time to show up.
    constexpr int kMinutes = 65;
    server->setSwitches({.botPaceSeconds = 5, .botRaidSeconds = kRaidMinutes * 60});
    // Each bot numbers its own marches.
    std::set<std::pair<std::string, int>> raids, before;
    // The developed start may already have hostile marches on their way; they are noted so that
    // they are not counted as raids of this evening.
    server->withRealm([&](Realm& realm) {
        for (const auto& hostile : realm.find(realm.lastLoginUid)->parts.troops.hostiles)
            before.emplace(hostile.user, hostile.id);
    });
    for (int minute = 0; minute < kMinutes; ++minute) {
        // A turn for each bot every five seconds: twelve a minute, hunts, fields and raids on each other among them.
        for (int turn = 0; turn < 12; ++turn) {
            pass(5);
            get("User.getCityInfo");
        }
        server->withRealm([&](Realm& realm) {
            // The list is sampled once a minute, and the set counts a march only once however many
            // samples it appears in.
            for (const auto& hostile : realm.find(realm.lastLoginUid)->parts.troops.hostiles) {
                if (!before.contains({hostile.user, hostile.id})) raids.emplace(hostile.user, hostile.id);
            }
        });
    }
    EXPECT_EQ(raids.size(), static_cast<std::size_t>(kMinutes / kRaidMinutes)) << "each raid came";
    // This set leaves the names out. If two raids by different bots had the same number, it would
    // be smaller than the set of pairs.
    std::set<int> alarms;
    for (const auto& [user, id] : raids) alarms.insert(id);
    EXPECT_EQ(alarms.size(), raids.size()) << "each with a number of its own";
}

TEST_F(SandboxBots, TwoBotsWhoRaidThePlayerRaiseTwoAlarmsThoughTheyNumberTheirMarchesAlike) {
    server->withRealm([](Realm& realm) {
        for (Player& player : realm.players) {
            // Puts every bot at the same point in its numbering, so their next marches would get
            // equal numbers. This is the clash that the test is about.
            if (player.bot.isBot) player.lastId = 5000;
        }
        // Starts from an empty list, so that the sizes below count the new alarms and nothing
        // older.
        realm.find(realm.lastLoginUid)->parts.troops.hostiles.clear();
    });
    const auto hostiles = [&] {
        std::vector<parts::troops::Hostile> held;
        server->withRealm([&](Realm& realm) { held = realm.find(realm.lastLoginUid)->parts.troops.hostiles; });
        return held;
    };
    server->setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 60});
    // One second more than the interval, so the first raid is due; the 60 seconds further down
    // make the second one due.
    pass(61);
    get("User.getCityInfo");
    ASSERT_THAT(hostiles(), SizeIs(1));
    // The first raider has no fighters left at home: another bot raids next.
    const std::string first = hostiles()[0].user;
    // Takes away the first raider's soldiers at home, so that the second alarm has to come from
    // somebody else.
    server->withRealm([&](Realm& realm) { realm.findByName(first)->city.soldiers.clear(); });
    pass(60);
    get("User.getCityInfo");
    const auto raids = hostiles();
    ASSERT_THAT(raids, SizeIs(2));
    EXPECT_NE(raids[0].user, raids[1].user);
    // The march numbers were made alike, so the ids in the player's list must be told apart in
    // some other way than by the bot's own count.
    EXPECT_NE(raids[0].id, raids[1].id);
}

TEST_F(SandboxBots, ABotTrainsWhatItsArmyLacksInItsBarracksWithWhatItHasAndNoMore) {
    Amounts stockBefore;
    server->withRealm([&](Realm& realm) {
        Player& bot = *realm.findByName("Hrothgar");
        // With none of this kind left, it becomes the gap that the training has to fill first.
        bot.city.soldiers.erase(8);
        stockBefore = bot.city.stock;
    });
    server->botTurn("Hrothgar");
    const Player trained = bot("Hrothgar");
    ASSERT_THAT(trained.city.orders, SizeIs(1));
    const Order& order = trained.city.orders.front();
    EXPECT_EQ(order.kind, QueueKind::Training);
    EXPECT_EQ(order.subject, 8) << "the iron cavalry, of which it lacks most";
    // Three people to a soldier fit this number: 33 take 99 of the hundred, and a 34th would need
    // 102. The iron below falls by 33 * 1000, which is 33,000.
    EXPECT_EQ(order.count, 33) << "as many as its hundred idle people make";
    EXPECT_DOUBLE_EQ(trained.city.stock.iron, stockBefore.iron - 33 * 1000);
    pass(24 * 3600);
    get("User.getCityInfo");
    server->botTurn("Hrothgar");
    // Exactly 33 means that the first order was delivered in full and that the one begun by this
    // turn has added nothing yet.
    EXPECT_EQ(bot("Hrothgar").city.soldiers.at(8), 33) << "trained, and the next order under way";

    // With nothing in its stock it trains nothing.
    server->withRealm([&](Realm& realm) {
        // The local name hides the fixture's bot() inside this lambda, which is why copies are
        // fetched outside it.
        Player& bot = *realm.findByName("Hrothgar");
        // Emptying the queue as well makes the missing stock the one change that can hold the
        // training back; a busy queue would give the same result for the wrong reason.
        bot.city.orders.clear();
        bot.city.stock = {};
    });
    server->botTurn("Hrothgar");
    EXPECT_THAT(bot("Hrothgar").city.orders, SizeIs(0));
}

TEST_F(SandboxBots, ABotPlundersAWeakCityThatItsScoutsCountedAndTellsTheRealmWhatItCarriesHome) {
    // Hrothgar's raid turns, which scout first.
    setTurns("Hrothgar", 1);
    server->botTurn("Hrothgar");
    // A copy and not a reference, because bot() returns a temporary whose marches are gone at the
    // end of the statement.
    const March scouting = bot("Hrothgar").marches.back();
    ASSERT_EQ(scouting.task, March::Task::Scout);
    const int target = scouting.targetcid;
    // Sets the soldiers and strips the defences and the wall, so that the bot's choice and the
    // battle turn on the soldiers alone. It has to run before raidTurn, whose hour is when the
    // scouts arrive and count them.
    const auto garrison = [&](const Counts& soldiers) {
        server->withRealm([&](Realm& realm) {
            City& city = *realm.findCity(target).city;
            city.soldiers = soldiers;
            city.defences.clear();
            std::erase_if(city.buildings, [](const Building& building) { return building.bid == Bid::Wall; });
        });
    };
    // Lets the last march arrive and report, then plays a raid turn on that news. The count of 7
    // picks the same action as the 1 above.
    const auto raidTurn = [&] {
        pass(3600);
        get("User.getCityInfo");
        setTurns("Hrothgar", 7);
        server->botTurn("Hrothgar");
        return bot("Hrothgar").marches.back();
    };

    // A garrison that outweighs half its fighters, as the scouts saw it: it scouts again, and leaves it alone.
    garrison({{8, 5000}});
    // The scouts sent at the start have now seen 5000, so the turn sends new scouts instead of a
    // plunder. Those scouts are the ones that will see the small garrison below.
    EXPECT_EQ(raidTurn().task, March::Task::Scout);
    EXPECT_THAT(bot("Hrothgar").parts.battle.battles.back().seen.soldiers, testing::Contains(Pair(8, 5000)));

    // A handful: a fifth of its fighters go, and win.
    garrison({{1, 20}});
    const March plunder = raidTurn();
    ASSERT_EQ(plunder.task, March::Task::Plunder);
    // What stays at home is four fifths, so a quarter of it equals the fifth that left: of 100, 20
    // go, 80 stay, and 80 / 4 is 20.
    EXPECT_EQ(plunder.soldiers.at(8), bot("Hrothgar").city.soldiers.at(8) / 4) << "a fifth of what it had";
    pass(3600);
    get("User.getCityInfo");
    server->withRealm([&](Realm& realm) {
        const Player& raider = *realm.findByName("Hrothgar");
        const parts::battle::Fought& report = raider.parts.battle.battles.back();
        ASSERT_EQ(report.kind, 7);
        EXPECT_EQ(report.result, 0);
        const parts::chat::Line& told = lastLine(realm);
        EXPECT_EQ(told.userName, "Hrothgar");
        EXPECT_EQ(told.channel, Channel::World) << "the realm hears of a plunder";
        // The name is looked up in the realm, so the check does not depend on how the city that
        // was picked is called.
        EXPECT_THAT(told.text,
                    testing::StartsWith("My troop won at " + realm.findCity(target).city->name + " and carries home "));
        EXPECT_THAT(told.text, testing::HasSubstr(" food"));
    });
}

}  // namespace
}  // namespace sandbox
