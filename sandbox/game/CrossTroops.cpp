/*
 * Runs a player's troops on the cross-server map as a small state machine: state 0 is marching
 * out, 1 going back to camp, 2 waiting before a held slot, 3 in battle and 4 stationed. Orders
 * check the troop, give up the slot it holds, set a new leg with march() and then walk the
 * timeline with nextLeg(). Nothing here runs on a timer: settleCrossTroops() catches up on the
 * legs that have ended by the player's clock, so it has to run before a troop's state is read as
 * current. Slots live in the realm and troops in the player, and the two are tied by tile, slot
 * number and uid. The describe functions at the end turn both into the client's records.
 */
#include "sandbox/game/CrossTroops.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Pushes.h"

namespace sandbox {

using Goal = CrossTroop::Goal;
using parts::battle::Fought;
using parts::crossBattle::Slot;

namespace crossTiles {
namespace {

constexpr int kRow = 1000;

constexpr int tile(int x, int y) {
    return y * kRow + x;
}

}  // namespace

// The tile follows from the uid alone, so it is computed anew wherever it is needed and never
// stored. Uid 25 gives index 25, so x = 4 + 5 = 9 and y = 21 + 2 = 23, tile 23009. Uids that are
// 40 apart get the same tile, and a negative uid counts as 0.
int campOf(const Player& player) {
    // Camps lie in two rows of the west, one a player, between the strong points' rows.
    const int index = std::max(player.user.uid, 0) % 40;
    return tile(4 + index % 20, 21 + 2 * (index / 20));
}

}  // namespace crossTiles

namespace {

constexpr Time kSecondsToStart = 5;
constexpr double kSecondsPerTile = 2.0;
// How long a troop stands before a held slot until its battle begins.
constexpr Time kWaitSeconds = 5;
// The length of state 3 for a battle that is fought out at once or that meets nobody; a commanded
// battle lasts as long as it is fought.
constexpr Time kBattleSeconds = 10;
constexpr int kPlunderScore = 50;
constexpr int kInvadeScore = 100;
/// From the attacker's view, as the battles' results are kept.
constexpr int kWon = 0;
/// The reports of the event: battles are catalogue 5, those the player began sub-type 1; their titles tell a plunder
/// from an invasion.
constexpr int kBattleCatalogue = 5;
constexpr int kAttackReport = 1;
constexpr int kPlunderTitle = 44;
constexpr int kInvadeTitle = 46;

// Straight-line distance at two seconds a tile on top of the fixed start, with fractions cut off.
// From 21004 to 24008 the distances are 4 and 3, so 5 tiles and 5 + 10 = 15 seconds. A march to
// the same tile still takes 5.
int marchSeconds(int from, int to) {
    const double dx = from % 1000 - to % 1000;
    const double dy = from / 1000 - to / 1000;
    return static_cast<int>(kSecondsToStart + std::hypot(dx, dy) * kSecondsPerTile);
}

// Zero seconds makes an open leg: its end is 0, which the settling loops skip, so the troop stays
// in that state until something else moves it. The planned end keeps the length first set, while
// hastenCrossTroop() shortens only the end.
void beginLeg(CrossTroop& troop, int state, Time now, Time seconds) {
    troop.state = state;
    troop.start = now;
    troop.end = seconds > 0 ? now + seconds : 0;
    troop.plannedEnd = troop.end;
}

// Starts an outward leg from the tile of the last target, which for a stationed troop is where it
// stands. It overwrites the state, tile and slot that leaveSlot() reads, so leaveSlot() has to
// come first. The slot is reset to 0, so an invasion sets its slot afterwards.
void march(const Player& player, CrossTroop& troop, int targetCid, const std::string& name, int task, Goal goal) {
    troop.cid = troop.targetcid;
    troop.targetcid = targetCid;
    troop.targetName = name;
    troop.task = task;
    troop.goal = goal;
    troop.slot = 0;
    beginLeg(troop, 0, player.now, marchSeconds(troop.cid, targetCid));
}

/// A troop that leaves the strong point where it holds a slot gives the slot up, so that the strong point's holders
/// are those who are there.
void leaveSlot(Realm& realm, const Player& player, CrossTroop& troop) {
    // Only a stationed troop holds a slot, and slot 0 means none. The tile's kind is checked
    // before slotsOf() is called, as that refuses any tile that is not a strong point.
    if (troop.state != 4 || troop.slot <= 0 || !cross::isStrongPoint(cross::gridAt(realm, troop.cid).kind)) return;
    std::vector<Slot>& slots = cross::slotsOf(realm, troop.cid);
    if (troop.slot > static_cast<int>(slots.size())) return;
    Slot& held = slots[static_cast<std::size_t>(troop.slot - 1)];
    // The slot may have passed to another holder since the troop took it, so it is cleared only
    // while it still bears this player's uid.
    if (held.uid == player.user.uid) held = {};
}

// Ends the journey at the target with an open leg. The troop's slot number is kept, since
// leaveSlot() and the list of slots match the troop to its place by it.
void station(CrossTroop& troop, Time now) {
    troop.cid = troop.targetcid;
    beginLeg(troop, 4, now, 0);
}

/// Slots are numbered from 1 on the wire; the map keeps them from 0.
parts::crossBattle::Slot& slotAt(Realm& realm, int cid, int slot) {
    // The reference points into the realm's own slots, so writing through it changes the holder. A
    // tile that is no strong point is refused by slotsOf(), a slot below 1 or past the last one
    // here.
    std::vector<parts::crossBattle::Slot>& slots = cross::slotsOf(realm, cid);
    require(slot >= 1 && slot <= static_cast<int>(slots.size()), Code::NotFound, "The strong point has no such place.");
    return slots[static_cast<std::size_t>(slot - 1)];
}

/// The soldiers that a player of another server keeps in a strong point's slot or in his camp.
Counts garrisonOf(const Slot& holder) {
    // Worked out from the slot's level and score, so the list of slots and the battle show the
    // same army without storing it. Level 30 with score 500 gives 800 + 600 = 1400 of soldier 4
    // and 300 + 50 = 350 of soldier 7.
    return {{4, 800 + holder.heroLevel * 20}, {7, 300 + holder.score / 10}};
}

/// Whom the troop fights where its march ended: the holder of the slot that it invades, or the lord of the camp that
/// it plunders; nobody (uid 0) on an empty tile.
Slot enemyOf(Realm& realm, const CrossTroop& troop) {
    if (troop.goal == Goal::Invade) return slotAt(realm, troop.targetcid, troop.slot);
    return cross::campGuardOf(realm, troop.targetcid);
}

// The player's side is placed at his camp, not at the tile of the battle. If the hero is no longer
// among the player's heroes, the side goes without a name and with level 0.
parts::battle::Side sideOf(const Player& player, const CrossTroop& troop) {
    const auto hero = std::ranges::find(player.heroes, troop.hid, &Hero::hid);
    const bool known = hero != player.heroes.end();
    return {.uid = player.user.uid,
            .cid = crossTiles::campOf(player),
            .user = player.user.name,
            .city = player.city.name,
            .hero = known ? hero->name : "",
            .heroLevel = known ? hero->level : 0,
            .soldiers = troop.soldiers};
}

// A slot has one name for its holder, which serves as both user and city.
parts::battle::Side sideOf(const Slot& enemy, int cid) {
    return {.uid = enemy.uid,
            .cid = cid,
            .user = enemy.name,
            .city = enemy.name,
            .hero = enemy.heroName,
            .heroLevel = enemy.heroLevel,
            .soldiers = garrisonOf(enemy)};
}

/// The troop meets its enemy. The player commands it round by round when his switch for battles against players is
/// on; else it is fought out at once and the troop stays in battle for the usual while. The leg of a battle that is
/// commanded ends with the battle, so it is due from its start: each check answers it until then.
void beginBattle(Realm& realm, Player& player, CrossTroop& troop, Time at) {
    // The troop now stands on the target tile, from which endBattle() later measures the way back.
    // The battle id is cleared first because 0 is how endBattle() knows that nobody was met.
    troop.cid = troop.targetcid;
    troop.battleId = 0;
    const Slot enemy = enemyOf(realm, troop);
    // With nobody there the troop still spends the usual ten seconds in state 3, and endBattle()
    // then counts it as won.
    if (enemy.uid == 0) return beginLeg(troop, 3, at, kBattleSeconds);
    const parts::battle::Side attack = sideOf(player, troop);
    const parts::battle::Side resist = sideOf(enemy, troop.targetcid);
    if (player.parts.crossStanding.player > 0) {
        // The leg may have ended well before the player's clock when it is settled late, so a
        // commanded battle starts no earlier than now; otherwise its rounds would begin in the
        // past.
        troop.battleId = openFieldBattle(realm, attack, resist, std::max(at, player.now), true).battleId;
        troop.live = true;
        beginLeg(troop, 3, at, 0);
        // beginLeg() with 0 seconds left the end at 0, which the settling loops would skip for
        // good. Setting it to the start keeps the leg due, so each settling asks nextLeg() whether
        // the battle is over.
        troop.end = troop.plannedEnd = at;
        return;
    }
    const BattleSetup setup = arrayArmies(troop.soldiers, resist.soldiers, {}, 0, 0);
    troop.battleId = recordBattle(player, true, attack, resist, setup).battleId;
    beginLeg(troop, 3, at, kBattleSeconds);
}

// A battle counts as over both when it is marked ended and when it is no longer in the realm's
// list.
bool isFoughtLive(const Realm& realm, int battleId) {
    return std::ranges::any_of(realm.parts.battle.live,
                               [&](const auto& battle) { return battle.battleId == battleId && !battle.ended; });
}

/// The latest report of the battle: ids of battles fought out at once may come again after a report is deleted.
const Fought* foughtOf(const Player& player, int battleId) {
    const auto& battles = player.parts.battle.battles;
    const auto found = std::ranges::find(battles.rbegin(), battles.rend(), battleId, &Fought::battleId);
    return found == battles.rend() ? nullptr : &*found;
}

int total(const Counts& soldiers) {
    int sum = 0;
    for (const auto& [sid, count] : soldiers) sum += count;
    return sum;
}

/// The player's report of the event for a battle of the troop, of which he is told; a fight with nobody there tells of
/// no losses.
void fileCrossReport(Player& player, const CrossTroop& troop, const Fought* fought, int score) {
    // Reads the troop's goal and target, so it must run before endBattle() points the troop back
    // to its camp. Losses are the soldiers that began the battle less those left: 1250 sent and
    // 900 left are reported as 350 lost. A foreigner of server 10003 is shown as from "Realm 3".
    auto& standing = player.parts.crossStanding;
    const int title = troop.goal == Goal::Plunder ? kPlunderTitle : kInvadeTitle;
    const cross::Foreigner* enemy = fought ? cross::foreignerOf(fought->resist.uid) : nullptr;
    standing.reports.push_back({.id = ++standing.lastReportId,
                                .catalogue = kBattleCatalogue,
                                .subType = kAttackReport,
                                .title = title,
                                .actionResult = fought ? fought->result : kWon,
                                .origincid = crossTiles::campOf(player),
                                .origincity = player.user.name,
                                .happencid = troop.targetcid,
                                .happencity = troop.targetName.empty() ? "Camp" : troop.targetName,
                                .enemy = fought ? fought->resist.user : "",
                                .enemyServer = enemy ? fmt::format("Realm {}", enemy->server - 10000) : "",
                                .battleId = fought ? fought->battleId : 0,
                                .score = score,
                                .lost = fought ? total(fought->attack.soldiers) - total(fought->attack.left) : 0,
                                .killed = fought ? total(fought->resist.soldiers) - total(fought->resist.left) : 0,
                                .time = player.now});
    push(player, Push::CrossServerReport, object({{"title", title}}));
}

/// The troop takes the slot that it came for and stays there, as the strong point's holders then list it.
void holdSlot(Realm& realm, const Player& player, CrossTroop& troop, Time at) {
    // Replaces the whole record, so whoever held the slot before is gone from it. The score copied
    // here is the troop's score at this moment, which is why endBattle() adds the new points
    // before it calls this.
    slotAt(realm, troop.targetcid, troop.slot) = {
        .uid = player.user.uid, .serverId = kHomeServerId, .name = player.city.name, .score = troop.score};
    station(troop, at);
}

/// What follows a battle: a troop that won holds the slot or carries its plunder home; one that lost goes back to its
/// camp with what is left of it.
void endBattle(Realm& realm, Player& player, CrossTroop& troop, Time at) {
    // The outcome is read from the player's kept battles by id, whether the battle was commanded
    // or fought out at once.
    const Fought* fought = troop.battleId != 0 ? foughtOf(player, troop.battleId) : nullptr;
    const bool won = troop.battleId == 0 || (fought && fought->result == kWon);
    if (fought) {
        // The survivors replace the troop's soldiers entirely, and kinds with nobody left are
        // dropped. Soldiers added during the battle would be wiped out here, so addCrossSoldiers()
        // refuses a troop in state 3.
        troop.soldiers.clear();
        for (const auto& [sid, count] : fought->attack.left) {
            if (count > 0) troop.soldiers[sid] = count;
        }
    }
    const bool holds = won && troop.goal == Goal::Invade;
    // A defeat scores 0, a won invasion 100 and a won plunder 50.
    const int score = !won ? 0 : holds ? kInvadeScore : kPlunderScore;
    fileCrossReport(player, troop, fought, score);
    troop.live = false;
    troop.score += score;
    if (holds) return holdSlot(realm, player, troop, at);
    // A won plunder and any defeat end alike: back to camp in state 1, with the way measured from
    // the battle's tile.
    troop.targetcid = crossTiles::campOf(player);
    troop.targetName.clear();
    troop.goal = Goal::Station;
    beginLeg(troop, 1, at, marchSeconds(troop.cid, troop.targetcid));
}

/// One step of the timeline: what follows the leg that has ended. False while the troop's battle is still fought.
bool nextLeg(Realm& realm, Player& player, CrossTroop& troop, Time at) {
    // The time passed in is when the last leg ended, not the current time, so legs settled late
    // keep their proper times. A plunder march that ended at 100 and is settled at 130 fights from
    // 100 to 110 and starts home at 110, as if it had been watched throughout.
    switch (troop.state) {
        case 0:
            if (troop.goal == Goal::Plunder) {
                beginBattle(realm, player, troop, at);
            } else if (troop.goal == Goal::Invade && slotAt(realm, troop.targetcid, troop.slot).uid != 0) {
                // The holder is looked up on arrival, not when the order was given. After the wait
                // beginBattle() looks again, so a slot that was emptied meanwhile is won without a
                // fight.
                troop.cid = troop.targetcid;
                beginLeg(troop, 2, at, kWaitSeconds);
            } else if (troop.goal == Goal::Invade) {
                holdSlot(realm, player, troop, at);
            } else {
                station(troop, at);
            }
            return true;
        case 2: beginBattle(realm, player, troop, at); return true;
        case 3:
            if (troop.live) {
                // The end of the leg stays in the past, and returning false is what stops the
                // settling loops from spinning on it.
                if (isFoughtLive(realm, troop.battleId)) return false;
                // The battle's end is noticed now; the troop moves on from here.
                at = std::max(at, player.now);
            }
            endBattle(realm, player, troop, at);
            return true;
        // Reached by a troop coming back in state 1, which then rests at its camp. State 4 has no
        // end and so does not come here by itself.
        default: station(troop, at); return true;
    }
}

/// The troop picker promises no time on the way (it shows 0 s), so an order on the cross-server field is carried out at
/// once: the troop is at its goal when the order is given, and only its way back to the camp takes time.
void arriveAtOnce(Realm& realm, Player& player, CrossTroop& troop) {
    // The leg began at the player's current time, so moving its end to the start makes it due at
    // once. A move or an invasion of a free slot finishes in this call. An invasion of a held slot
    // stops at the wait, and a plunder stops in battle, because those legs end later or are still
    // being fought.
    troop.end = troop.plannedEnd = troop.start;
    while (troop.end > 0 && troop.end <= player.now && nextLeg(realm, player, troop, troop.end)) {
    }
}

// A city that the player no longer has falls back to his main city, so soldiers who come home have
// somewhere to go.
City& cityOf(Player& player, int cid) {
    if (player.city.cid == cid) return player.city;
    const auto other = std::ranges::find(player.otherCities, cid, &City::cid);
    return other == player.otherCities.end() ? player.city : *other;
}

// Checks each kind before it takes any, so a refusal leaves both the city and the troop as they
// were. A count of zero or less is refused too: a negative one would add soldiers to the city. An
// empty order passes, so the callers refuse it themselves.
void takeSoldiers(City& city, const Counts& soldiers, Counts& into) {
    for (const auto& [sid, count] : soldiers) {
        require(count > 0 && countOf(city.soldiers, sid) >= count, Code::NotAllowed, "You do not have that many.");
    }
    for (const auto& [sid, count] : soldiers) {
        city.soldiers[sid] -= count;
        into[sid] += count;
    }
}

void requireStationed(const CrossTroop& troop) {
    require(troop.state == 4, Code::NotAllowed, "That troop is on its way already.");
}

// The hero's looks come from the uid and level, so they stay the same at each call. Uid 7003 with
// level 32 gives hid 4, star 1 + 2 = 3 and face 1.
Json::Value describeForeignHero(const parts::crossBattle::Slot& slot) {
    return object({{"hid", slot.uid % 100 + 1},
                   {"name", slot.heroName},
                   {"level", slot.heroLevel},
                   {"star", 1 + slot.heroLevel % 5},
                   {"face", slot.uid % 6},
                   {"npcid", 0}});
}

}  // namespace

// Gives the player a troop that already stands at its camp. Its soldiers are not taken from the
// city.
void seedCrossTroop(Player& player) {
    constexpr int kSeasonedScore = 120;
    // Searches from the back, so the last free hero in the list goes; without a free one the
    // player gets no troop.
    const auto idle = std::find_if(player.heroes.rbegin(), player.heroes.rend(),
                                   [&](const Hero& hero) { return stateOf(player, hero) == HeroState::Free; });
    if (idle == player.heroes.rend()) return;
    const int camp = crossTiles::campOf(player);
    player.parts.crossBattle.troops.push_back({.id = player.nextId(),
                                               .hid = idle->hid,
                                               .homeCid = player.city.cid,
                                               .cid = camp,
                                               .targetcid = camp,
                                               .state = 4,
                                               .soldiers = {{4, 800}, {6, 450}, {7, 300}, {10, 40}},
                                               .score = kSeasonedScore});
}

// Each troop may pass through several legs in one call, until its leg ends in the future, has no
// end, or waits on a commanded battle.
void settleCrossTroops(Realm& realm, Player& player) {
    for (CrossTroop& troop : player.parts.crossBattle.troops) {
        while (troop.end > 0 && troop.end <= player.now && nextLeg(realm, player, troop, troop.end)) {
        }
    }
}

// The pointer leads into the player's list of troops and must not be kept after a troop is added
// or removed.
CrossTroop* findCrossTroop(Player& player, int troopId) {
    auto& troops = player.parts.crossBattle.troops;
    const auto found = std::ranges::find(troops, troopId, &CrossTroop::id);
    return found == troops.end() ? nullptr : &*found;
}

CrossTroop& crossTroopOf(Player& player, int troopId) {
    CrossTroop* troop = findCrossTroop(player, troopId);
    require(troop != nullptr, Code::NotFound, "There is no such troop.");
    return *troop;
}

// A hero counts as away for as long as a troop with him exists, even while it rests at its camp.
bool isOnCrossServer(const Player& player, std::int64_t hid) {
    return std::ranges::any_of(player.parts.crossBattle.troops,
                               [&](const CrossTroop& troop) { return troop.hid == hid; });
}

// Everything is checked before the troop joins the list, and takeSoldiers() changes nothing when
// it refuses, so a failed order costs no soldiers. The reference returned holds only until the
// list next changes.
CrossTroop& stationCrossTroop(Player& player, City& city, std::int64_t hid, const Counts& soldiers) {
    auto& troops = player.parts.crossBattle.troops;
    require(troops.size() < kMostCrossTroops, Code::QueueFull, "You have two troops there already.");
    const Hero& hero = heroOf(player, hid);
    require(stateOf(player, hero) == HeroState::Free, Code::NotAllowed, "That hero is busy.");
    require(!soldiers.empty(), Code::NotAllowed, "Send some soldiers.");
    CrossTroop troop{.id = player.nextId(), .hid = hid, .homeCid = city.cid};
    takeSoldiers(city, soldiers, troop.soldiers);
    // march() takes the start from the old target, so the camp is set as target first. The leg
    // then goes from camp to camp and lasts the fixed 5 seconds. Unlike the orders on the map, it
    // is not cut short by arriveAtOnce().
    troop.targetcid = crossTiles::campOf(player);
    march(player, troop, troop.targetcid, {}, 1, Goal::Station);
    troop.cid = troop.targetcid;
    return troops.emplace_back(std::move(troop));
}

// A troop that waits before a slot may still be strengthened, as its soldiers are read only when
// the battle begins. The city need not be the troop's home, but bringCrossTroopHome() returns them
// all to the home city.
void addCrossSoldiers(City& city, CrossTroop& troop, const Counts& soldiers) {
    require(!soldiers.empty(), Code::NotAllowed, "Send some soldiers.");
    require(troop.state != 3, Code::NotAllowed, "That troop is in battle.");
    takeSoldiers(city, soldiers, troop.soldiers);
}

// All refusals come before leaveSlot(), so a refused move does not cost the troop its slot.
void moveCrossTroop(Realm& realm, Player& player, CrossTroop& troop, int targetCid) {
    require(cross::isOnMap(targetCid), Code::NotFound, "There is no such place.");
    requireStationed(troop);
    require(targetCid != troop.cid, Code::NotAllowed, "Your troop is there already.");
    leaveSlot(realm, player, troop);
    march(player, troop, targetCid, {}, 1, Goal::Station);
    arriveAtOnce(realm, player, troop);
}

// Any tile on the map but the player's own camp will do; campGuardOf() decides on arrival whether
// anyone defends it.
void plunderCrossCamp(Realm& realm, Player& player, CrossTroop& troop, int targetCid) {
    require(cross::isOnMap(targetCid), Code::NotFound, "There is no such place.");
    requireStationed(troop);
    require(targetCid != crossTiles::campOf(player), Code::NotAllowed, "That is your own camp.");
    leaveSlot(realm, player, troop);
    march(player, troop, targetCid, {}, 3, Goal::Plunder);
    arriveAtOnce(realm, player, troop);
}

void invadeCrossSlot(Realm& realm, Player& player, CrossTroop& troop, int targetCid, int slot) {
    // Does two jobs: an empty answer refuses tiles without slots, and the record supplies the name
    // that the report of the battle shows.
    const std::optional<Json::Value> point = cross::describeStrongPoint(realm, targetCid);
    require(point.has_value(), Code::NotFound, "There is no strong point there.");
    require(slotAt(realm, targetCid, slot).uid != player.user.uid, Code::NotAllowed, "That place is yours already.");
    requireStationed(troop);
    leaveSlot(realm, player, troop);
    march(player, troop, targetCid, (*point)["name"].asString(), 4, Goal::Invade);
    // Set after march(), which resets it to 0, and before arriveAtOnce(), which looks up the
    // slot's holder by it.
    troop.slot = slot;
    arriveAtOnce(realm, player, troop);
}

// Works for a troop that is marching out, waiting before a slot or stationed away from its camp.
void callCrossTroopBack(Realm& realm, Player& player, CrossTroop& troop) {
    const int camp = crossTiles::campOf(player);
    require(troop.state != 3, Code::NotAllowed, "That troop is in battle.");
    require(troop.state != 1 && !(troop.state == 4 && troop.cid == camp), Code::NotAllowed,
            "That troop is at its camp.");
    leaveSlot(realm, player, troop);
    // A troop still on its way out has its starting tile in cid, and its way back is counted from
    // there; in the other states it is already at its target.
    troop.cid = troop.state == 0 ? troop.cid : troop.targetcid;
    troop.targetcid = camp;
    troop.targetName.clear();
    troop.goal = Goal::Station;
    beginLeg(troop, 1, player.now, marchSeconds(troop.cid, camp));
}

bool isCrossTroopCommanded(const CrossTroop& troop) {
    return troop.state == 3 && troop.live;
}

bool isCrossTroopMarching(const CrossTroop& troop) {
    return (troop.state == 0 || troop.state == 1) && troop.end > 0;
}

// Cuts a share of the time that is left: with 40 seconds to go, 25 percent brings the end 10
// seconds nearer. The percentage is held between 0 and 100, and a leg that is open or already over
// stays as it is. At 100 percent the end is now, and the next settling carries the troop on.
Json::Value hastenCrossTroop(Player& player, CrossTroop& troop, int percent) {
    troop.end -= std::max<Time>(troop.end - player.now, 0) * std::clamp(percent, 0, 100) / 100;
    return describeCrossTroop(player, troop);
}

void bringCrossTroopHome(Realm& realm, Player& player, int troopId) {
    // A copy, because the stored troop is erased below. The slot is given up first, while the
    // troop's state, tile and slot number still tell where it stood.
    CrossTroop troop = crossTroopOf(player, troopId);
    leaveSlot(realm, player, troop);
    City& home = cityOf(player, troop.homeCid);
    for (const auto& [sid, count] : troop.soldiers) home.soldiers[sid] += count;
    std::erase_if(player.parts.crossBattle.troops, [&](const CrossTroop& kept) { return kept.id == troopId; });
}

// The number of kinds, then each kind with its count: 800 of soldier 4 and 300 of soldier 7 become
// "2,4,800,7,300", and no soldiers at all become "0".
std::string soldierText(const Counts& soldiers) {
    std::string text = std::to_string(soldiers.size());
    for (const auto& [sid, count] : soldiers) text += fmt::format(",{},{}", sid, count);
    return text;
}

// Reports the troop as it stands without settling it. The two end times differ once the march has
// been hastened, and battleOperation is 1 only while the player commands the battle.
Json::Value describeCrossTroop(const Player& player, const CrossTroop& troop) {
    const auto hero = std::ranges::find(player.heroes, troop.hid, &Hero::hid);
    const bool known = hero != player.heroes.end();
    return object({{"id", troop.id},
                   {"uid", player.user.uid},
                   {"username", player.user.name},
                   {"serverId", kHomeServerId},
                   {"hid", troop.hid},
                   {"heroname", known ? hero->name : ""},
                   {"heroLevel", known ? hero->level : 0},
                   {"heroStar", known ? hero->star : 0},
                   {"heroface", known ? hero->face : 0},
                   {"cid", troop.cid},
                   {"targetcid", troop.targetcid},
                   {"fromcity", player.city.name},
                   {"targetcity", troop.targetName},
                   {"task", troop.task},
                   {"state", troop.state},
                   {"starttime", troop.start},
                   {"endtime", troop.end},
                   {"originalEndtime", troop.plannedEnd},
                   {"soldiers", soldierText(troop.soldiers)},
                   {"battleid", troop.battleId},
                   {"battleOperation", isCrossTroopCommanded(troop) ? 1 : 0}});
}

// A hero who is not found is sent as an empty object, so the other fields still arrive.
Json::Value describeMyCrossTroop(const Player& player, const CrossTroop& troop) {
    const auto hero = std::ranges::find(player.heroes, troop.hid, &Hero::hid);
    return object({{"id", troop.id},
                   {"cid", troop.cid},
                   {"uid", player.user.uid},
                   {"hero", hero == player.heroes.end() ? object() : describeHero(player, *hero)},
                   {"score", troop.score},
                   {"state", troop.state},
                   {"soldiers", soldierText(troop.soldiers)}});
}

// Settles first, so the client does not see legs that have already ended.
Json::Value describeMyCrossTroops(Realm& realm, Player& player) {
    settleCrossTroops(realm, player);
    return arrayOf(player.parts.crossBattle.troops,
                   [&](const CrossTroop& troop) { return describeMyCrossTroop(player, troop); });
}

// The time is what the way from the troop's tile to the camp would take, 5 seconds when it is
// there already; nothing is started here.
Json::Value describeCrossTroopGoingHome(const Player& player, const CrossTroop& troop) {
    const Json::Value mine = describeMyCrossTroop(player, troop);
    return object({{"troopId", troop.id},
                   {"uid", player.user.uid},
                   {"hero", mine["hero"]},
                   {"time", marchSeconds(troop.cid, crossTiles::campOf(player))},
                   {"soldiers", mine["soldiers"]}});
}

Json::Value describeStrongPointSlots(Realm& realm, int cid) {
    const std::vector<parts::crossBattle::Slot>& held = cross::slotsOf(realm, cid);
    Json::Value slots(Json::arrayValue);
    for (int position = 1; position <= static_cast<int>(held.size()); ++position) {
        const parts::crossBattle::Slot& slot = held[static_cast<std::size_t>(position - 1)];
        // Each slot gets a row, taken or not; an empty one keeps just these fields, with uid 0.
        Json::Value row = object({{"id", 0}, {"uid", slot.uid}, {"cid", cid}, {"positon", position}, {"state", 4}});
        if (cross::foreignerOf(slot.uid)) {
            // The id is made from the tile's x and the position: tile 12034 with position 2 gives
            // 5000 + 340 + 2 = 5342.
            row = with(row, {{"id", 5000 + cid % 1000 * 10 + position},
                             {"serverId", slot.serverId},
                             {"cityName", slot.name},
                             {"unionName", fmt::format("Banner of {}", slot.name)},
                             {"score", slot.score},
                             {"soldiers", soldierText(garrisonOf(slot))},
                             {"heroStar", 1 + slot.heroLevel % 5},
                             {"hero", describeForeignHero(slot)}});
        } else if (Player* holder = slot.uid != 0 ? realm.find(slot.uid) : nullptr) {
            // The slot stores only the holder's uid and a few details, so the hero and soldiers
            // come from the troop of his that is stationed at this very tile and position.
            const auto& troops = holder->parts.crossBattle.troops;
            const auto troop = std::ranges::find_if(troops, [&](const CrossTroop& there) {
                return there.state == 4 && there.cid == cid && there.slot == position;
            });
            if (troop != troops.end()) {
                const Json::Value mine = describeMyCrossTroop(*holder, *troop);
                row = with(row, {{"id", troop->id},
                                 {"serverId", kHomeServerId},
                                 {"cityName", holder->city.name},
                                 {"unionName", ""},
                                 {"score", troop->score},
                                 {"soldiers", mine["soldiers"]},
                                 {"hero", mine["hero"]}});
            } else {
                // Without such a troop the row is shown as free; the slot's own record is left
                // alone.
                row["uid"] = 0;
            }
        }
        slots.append(row);
    }
    return slots;
}

// Takes the id apart: 7003002 is uid 7003 of server 10002. An uid that does not belong to that
// server gives a null value, as does an unknown player.
Json::Value describeCrossUser(Realm& realm, int crossUserId) {
    const int uid = crossUserId / 1000;
    const int server = crossUserId % 1000 + 10000;
    if (const cross::Foreigner* foreigner = cross::foreignerOf(uid)) {
        if (foreigner->server != server) return {};
        // Score and rank are worked out from the place in the uid range: uid 7003 has index 2, so
        // 12000 + 8642 = 20642 points and rank 5.
        const int index = uid - cross::kFirstForeignUid;
        return object({{"cuid", crossUserId},
                       {"face", index % 6},
                       {"name", foreigner->name},
                       {"server_id", server},
                       {"battleScore", 12000 + 4321 * index},
                       {"myRank", 3 + index}});
    }
    Player* player = server == 10000 + kHomeServerId ? realm.find(uid) : nullptr;
    if (!player) return {};
    // Sums the troops that are on the field now, so the points of a troop brought home no longer
    // count.
    int score = 0;
    for (const CrossTroop& troop : player->parts.crossBattle.troops) score += troop.score;
    return object({{"cuid", crossUserId},
                   {"face", player->user.face},
                   {"name", player->user.name},
                   {"server_id", server},
                   {"battleScore", score},
                   {"myRank", score > 0 ? 12 : 0}});
}

}  // namespace sandbox
