/*
 * Runs battles that are fought round by round while lords give orders, from the opening to the
 * reports. A battle is opened by a march reaching a city or as a field battle between two given
 * sides, and both ways end in `keepLiveBattle`, which puts it in the realm's `live` list. A round
 * is played by `playRound` once both sides have ended it or the deadline has passed, from
 * `endRound` or from the regular `runLiveBattles`. When the fight is decided or the rounds run
 * out, `finish` settles loot, losses, the march and the reports. Each side keeps its opening
 * numbers in `soldiers` and its present ones in `left`, and the settling needs both.
 */
#include "sandbox/game/LiveBattles.h"

#include <algorithm>
#include <cmath>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/Plunder.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/tables/Amounts.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

using parts::battle::Live;
using parts::battle::Side;

constexpr int kFirstLiveBattleId = 9000;
// The battle is ended after this many rounds even if both armies still stand.
constexpr int kMostRounds = 8;
constexpr int kForward = 1;
// The highest target an order may name. Lower numbers are soldier types, 1 to 12, and above them
// defences, 12 plus their kind.
constexpr int kTargetWall = 18;
constexpr int kDefenceTypeBase = 12;
constexpr int kSoldierTypes = 12;
/// The server id that the cross-server battle's user ids carry, as the login tells the client.
constexpr int kServerId = 1;
// Room for the server id in the last three digits of a cross-server user id.
constexpr int kServerIdDigits = 1000;
constexpr int kExperiencePerRound = 40;
/// The share of the defender's stock that winners carry off.
constexpr double kSpoilsShare = 0.05;

int typeOf(int sid) {
    // Soldier ids repeat their types every twelve: 1 and 13 are both type 1, 12 and 24 both type
    // 12. An id below 1 is treated as 1, so the result stays between 1 and 12.
    return (std::max(sid, 1) - 1) % kSoldierTypes + 1;
}

int countIn(const Counts& counts, int key) {
    // Looks up without adding an entry, and a missing key counts as 0. The lists below rely on
    // that where a group has no position or order.
    const auto at = counts.find(key);
    return at == counts.end() ? 0 : at->second;
}

Counts living(const Counts& counts) {
    Counts alive;
    for (const auto& [sid, count] : counts) {
        if (count > 0) alive[sid] = count;
    }
    return alive;
}

BattleSetup setupOf(const Live& battle) {
    // Builds the state of the battle as it stands now, from what is left and not from the opening
    // numbers. It is a copy: whatever a round changes in it has to be written back, as `playRound`
    // does.
    return {.attack = battle.attack.left,
            .attackPos = battle.attackPos,
            .resist = battle.resist.left,
            .resistPos = battle.resistPos,
            .defences = battle.defencesLeft,
            .wallLevel = battle.wallLevel,
            .wallHp = battle.wallHpLeft,
            .fieldRange = battle.fieldRange,
            .attackActions = battle.attackActions,
            .attackTargets = battle.attackTargets,
            .resistActions = battle.resistActions,
            .resistTargets = battle.resistTargets};
}

/// Each kind goes forward at the first kind of the other side, the attackers at the wall when nobody stands before it.
void giveFirstOrders(Live& battle) {
    // The target is the type of the enemy's first entry, not its sid: facing sid 14 first, a group
    // aims at type 2.
    const auto firstType = [](const Counts& enemy, int otherwise) {
        return enemy.empty() ? otherwise : typeOf(enemy.begin()->first);
    };
    // Only attackers can be sent at the wall. With neither an enemy nor a wall the target is 0,
    // which `orderGroup` would not take from a player.
    const int wallOrNone = battle.wallLevel > 0 ? kTargetWall : 0;
    for (const auto& [sid, count] : battle.attack.left) {
        battle.attackActions[sid] = kForward;
        battle.attackTargets[sid] = firstType(battle.resist.left, wallOrNone);
    }
    for (const auto& [sid, count] : battle.resist.left) {
        battle.resistActions[sid] = kForward;
        battle.resistTargets[sid] = firstType(battle.attack.left, 0);
    }
}

Player* playerOf(Realm& realm, int uid) {
    return realm.find(uid);
}

bool isBot(Realm& realm, int uid) {
    // A uid that the realm does not know counts as a bot, so a battle does not wait for orders
    // that nobody here can give.
    const Player* player = playerOf(realm, uid);
    return !player || player->bot.isBot;
}

/// A side that no one at a client commands has ended its round as soon as it begins. A field battle that no one
/// commands is played by the clock, so that it can be watched.
void beginRound(Realm& realm, Live& battle, Time now) {
    // A `marchId` of 0 marks a battle that no march opened. When bots hold both sides of one,
    // neither is marked as ended, and so each round lasts until its deadline. With a march, two
    // bots have both ended at once and the next run plays the round.
    const bool watchedOnly = battle.marchId == 0 && isBot(realm, battle.attack.uid) && isBot(realm, battle.resist.uid);
    battle.attackEnded = !watchedOnly && isBot(realm, battle.attack.uid);
    battle.resistEnded = !watchedOnly && isBot(realm, battle.resist.uid);
    // Counted from `now`, so each round has its full time even if the one before was played late.
    battle.deadline = now + kRoundSeconds;
}

/// Both lords and every watcher.
void tellEveryone(Realm& realm, const Live& battle, Push kind, const Json::Value& body) {
    // The uids are gathered first so that lords and watchers pass the same test: bots and uids
    // unknown to the realm are left out.
    std::vector<int> uids{battle.attack.uid, battle.resist.uid};
    uids.insert(uids.end(), battle.observers.begin(), battle.observers.end());
    for (int uid : uids) {
        if (Player* player = playerOf(realm, uid); player && !player->bot.isBot) push(*player, kind, body);
    }
}

Json::Value groupList(const Counts& left, const Counts& positions, const Counts& actions, const Counts& targets) {
    Json::Value list = array();
    // Goes through the soldiers that are left; their positions, actions and targets are looked up
    // in the other maps by the same sid.
    for (const auto& [sid, count] : left) {
        list.append(object({{"position", countIn(positions, sid)},
                            {"action", countIn(actions, sid)},
                            {"target", countIn(targets, sid)},
                            {"sid", sid},
                            {"type", typeOf(sid)},
                            {"count", count},
                            {"hp", soldierKind(sid).hp}}));
    }
    return list;
}

Json::Value defenceList(const Live& battle) {
    Json::Value list = array();
    for (const auto& [kind, count] : battle.defencesLeft) {
        // Defences take no orders and do not move, so position, action and target are 0. Their
        // type lies above the twelve soldier types: kind 2 is sent as 14.
        list.append(object({{"position", 0},
                            {"action", 0},
                            {"target", 0},
                            {"sid", kind},
                            {"type", kDefenceTypeBase + kind},
                            {"count", count},
                            {"hp", defenceKind(kind).hp}}));
    }
    return list;
}

Json::Value describeLists(const Live& battle) {
    return object({{"attackSoldierList",
                    groupList(battle.attack.left, battle.attackPos, battle.attackActions, battle.attackTargets)},
                   {"resistSoldierList",
                    groupList(battle.resist.left, battle.resistPos, battle.resistActions, battle.resistTargets)},
                   {"defenceList", defenceList(battle)}});
}

Json::Value describeResults(const Counts& before, const Counts& left) {
    Json::Value list = array();
    // Goes through the opening counts and not the remaining ones, so that a kind that was wiped
    // out is still listed, with 0 left.
    for (const auto& [sid, count] : before) {
        const int remaining = countIn(left, sid);
        // A third of the fallen, rounded down as in `woundedOf`: of 100 with 40 left, 60 fell and
        // 20 are told as wounded.
        list.append(object({{"sid", sid},
                            {"originalCount", count},
                            {"leftCount", remaining},
                            {"woundedCount", (count - remaining) / 3}}));
    }
    return list;
}

Json::Value describeHeroOf(Realm& realm, int uid, std::int64_t hid) {
    Player* player = playerOf(realm, uid);
    // The result still needs a value for the hero, so an unknown lord, or a hero id that none of
    // his heroes has, gives an empty object.
    if (!player) return object();
    for (const Hero& hero : player->heroes) {
        if (hero.hid == hid) return describeHero(*player, hero);
    }
    return object();
}

// The battle keeps the id of its march and no pointer, since the list of marches can change
// between rounds. Callers must expect null, as a battle need not have a march.
March* marchOf(Realm& realm, const Live& battle) {
    Player* attacker = playerOf(realm, battle.attack.uid);
    if (!attacker) return nullptr;
    for (March& march : attacker->marches) {
        if (march.id == battle.marchId) return &march;
    }
    return nullptr;
}

/// The winners carry off a share of the defender's stock; a plunder takes as much as it can carry of what the
/// warehouses do not hide.
Amounts spoils(Realm& realm, const Live& battle, int result) {
    Amounts taken;
    // A result of 0 is the attackers' victory, the only one that brings spoils. Cross-server
    // battles are left out before the city is looked up, because their tile numbers could match a
    // city of this world.
    if (result != 0 || battle.cross) return taken;
    Realm::Found defender = realm.findCity(battle.resist.cid);
    if (!defender.city) return taken;
    March* march = marchOf(realm, battle);
    Player* attacker = playerOf(realm, battle.attack.uid);
    if (march && attacker && march->task == March::Task::Plunder) {
        // What it carries comes home with it.
        march->soldiers = living(battle.attack.left);
        return takeLoot(*attacker, *march, *defender.player, *defender.city);
    }
    for (const Resource& resource : kResources) {
        // A reference into the city, so the share is taken from the real stock. Of 1010 food, 5
        // percent is 50.5; 50 are taken and 960 stay. What leaves the city is exactly what is
        // reported as taken.
        double& stock = defender.city->stock.*resource.amount;
        const double share = std::floor(stock * kSpoilsShare);
        stock -= share;
        taken.*resource.amount = share;
    }
    return taken;
}

/// The armies go home or stay with what is left, both lords get their report, and everyone hears the result.
void finish(Realm& realm, Live& battle, Time now) {
    // The battle stays in the list after its end, where it can still be looked up. This flag keeps
    // `runLiveBattles` from playing it on and `ordersOf` from taking orders.
    battle.ended = true;
    const BattleSetup setup = setupOf(battle);
    const int result = battleResult(setup);
    // Spoils come first, while the march still has its task and the city its stock; everything
    // after this only hands out or reports `taken`.
    const Amounts taken = spoils(realm, battle, result);
    if (March* march = marchOf(realm, battle)) {
        // In a plunder `takeLoot` was given the march itself, so its load is left as it is here.
        if (march->task != March::Task::Plunder) march->load = taken;
        // Must be set before `carryWounded` below, which reads from it whether anyone is left to
        // bring the wounded home.
        march->soldiers = living(battle.attack.left);
        march->state = March::State::Back;
        // The way back takes as long as the way out, counted from the end of the battle.
        march->work = Work::lasting(now, march->pathtime);
        if (Player* attacker = playerOf(realm, battle.attack.uid)) {
            // A third of the fallen ride home wounded, as at a battle fought at once.
            if (!battle.cross) carryWounded(*attacker, *march, woundedOf(battle.attack.soldiers, battle.attack.left));
            push(*attacker, Push::TroopChanged, object({{"troop", describe(*march)}}));
        }
    }
    // The cross-server map's tiles are no cities of the world, whatever their numbers.
    if (Realm::Found defender = realm.findCity(battle.resist.cid); defender.city && !battle.cross) {
        // Both the opening and the remaining counts are passed, because the battle worked on its
        // own copy of the garrison and the city has not yet felt the losses.
        loseDefenders(*defender.player, *defender.city, battle.resist.soldiers, battle.resist.left, battle.defences,
                      battle.defencesLeft);
    }
    // `setup` holds the numbers at the end, while a report starts from the beginning. So the
    // counts of soldiers and defences and the strength of the wall are put back to their opening
    // values.
    BattleSetup start = setup;
    start.attack = battle.attack.soldiers;
    start.resist = battle.resist.soldiers;
    start.defences = battle.defences;
    start.wallHp = battle.wallHp;
    const BattleOutcome outcome{.rounds = battle.rounds,
                                .attackLeft = battle.attack.left,
                                .resistLeft = battle.resist.left,
                                .defencesLeft = battle.defencesLeft,
                                .wallHpLeft = battle.wallHpLeft,
                                .result = result};
    // Looked up again because the pointer above lives only inside its own block. It may be null,
    // and the hero id is then given as 0.
    const March* march = marchOf(realm, battle);
    const bool plundered = march && march->task == March::Task::Plunder;
    // Grows with the length of the fight whoever wins: six rounds are told as 240 for the attacker
    // and 120 for the defender.
    const int experience = kExperiencePerRound * battle.round;
    Json::Value body =
        object({{"battleId", battle.battleId},
                {"result", object({{"result", result},
                                   {"attackName", battle.attack.user},
                                   {"resistName", battle.resist.user},
                                   {"attackUid", battleUid(battle, battle.attack.uid)},
                                   {"resistUid", battleUid(battle, battle.resist.uid)},
                                   {"attackHero", describeHeroOf(realm, battle.attack.uid, march ? march->hid : 0)},
                                   {"attackHeroExpAdd", experience},
                                   {"resistHeroExpAdd", experience / 2},
                                   {"food", static_cast<int>(taken.food)},
                                   {"wood", static_cast<int>(taken.wood)},
                                   {"stone", static_cast<int>(taken.rock)},
                                   {"iron", static_cast<int>(taken.iron)},
                                   {"gold", static_cast<int>(taken.gold)},
                                   {"attackSoldierList", describeResults(battle.attack.soldiers, battle.attack.left)},
                                   {"resistSoldierList", describeResults(battle.resist.soldiers, battle.resist.left)},
                                   {"defenceList", describeResults(battle.defences, battle.defencesLeft)},
                                   {"captiveHeroList", array()},
                                   {"attackDropGoodsList", array()},
                                   {"resistDropGoodsList", array()}})}});
    // Kept for the watchers, who have no report of their own. It stays 0 when the attacker is not
    // a lord of this realm.
    int attackersReport = 0;
    for (const bool attacked : {true, false}) {
        Player* lord = playerOf(realm, attacked ? battle.attack.uid : battle.resist.uid);
        if (!lord) continue;
        // Each lord gets his own report with his own id, filed from his side of the battle. The
        // loot can only be added afterwards, through the returned reference.
        parts::battle::Fought& report =
            fileBattle(*lord, attacked, battle.attack, battle.resist, start, outcome, battle.battleId);
        if (plundered) {
            markPlunderReport(*lord, report, taken);
        } else {
            report.loot = taken;
        }
        const int reportId = report.reportId;
        if (attacked) attackersReport = reportId;
        // A bot has its report filed like anyone else; only the push is left out.
        if (lord->bot.isBot) continue;
        // The same body serves every receiver, and only the report id is replaced before each
        // push.
        body["reportId"] = reportId;
        push(*lord, Push::BattleEnded, body);
    }
    body["reportId"] = attackersReport;
    for (int uid : battle.observers) {
        if (Player* watcher = playerOf(realm, uid)) push(*watcher, Push::BattleEnded, body);
    }
}

void playRound(Realm& realm, Live& battle, Time now) {
    // The round is fought on a copy. `fightRound` changes that copy and returns the record of what
    // happened, which is kept for the replay.
    BattleSetup setup = setupOf(battle);
    battle.rounds.push_back(fightRound(setup));
    ++battle.round;
    // Only `left` is written back. `soldiers` keeps the opening numbers, which `finish` needs to
    // work out losses and wounded.
    battle.attack.left = setup.attack;
    battle.attackPos = setup.attackPos;
    battle.resist.left = setup.resist;
    battle.resistPos = setup.resistPos;
    battle.defencesLeft = setup.defences;
    battle.wallHpLeft = setup.wallHp;
    // Before the push, so that `nextRoundTime` carries the new deadline. It also clears the ended
    // flag of each side that a client commands, or the next round would be played without his
    // orders.
    beginRound(realm, battle, now);
    tellEveryone(realm, battle, Push::BattleRound,
                 with(describeLists(battle), {{"battleId", battle.battleId},
                                              {"round", battle.round},
                                              {"oneRoundPlay", battle.rounds.back()},
                                              {"nextRoundTime", battle.deadline}}));
    // Checked after the push, so that clients have the last round before they hear the result.
    if (isBattleOver(setup) || battle.round >= kMostRounds) finish(realm, battle, now);
}

// Also serves as the check that a player may act in a battle at all: `endRound` and `shareBattle`
// call it and ignore what it returns. The reference leads into the battle itself, so writing to it
// gives the order.
Counts& ordersOf(Live& battle, const Player& player, bool actions) {
    const bool attacking = player.user.uid == battle.attack.uid;
    require(attacking || player.user.uid == battle.resist.uid, Code::NotAllowed, "You do not command this battle.");
    require(!battle.ended, Code::NotAllowed, "The battle is over.");
    if (attacking) return actions ? battle.attackActions : battle.attackTargets;
    return actions ? battle.resistActions : battle.resistTargets;
}

void requireAction(int action) {
    // The same range for a single group and for all of them; `kForward`, which every group starts
    // with, is 1.
    require(action >= 1 && action <= 3, Code::BadRequest, "There is no such action.");
}

/// Gives the battle its id and first round, and keeps it.
Live& keepLiveBattle(Realm& realm, Live battle, Time now) {
    auto& realmBattles = realm.parts.battle;
    // The orders need the arrayed armies in `battle`, so the caller must have filled both sides
    // before this.
    battle.battleId = nextBattleId(realm);
    giveFirstOrders(battle);
    beginRound(realm, battle, now);
    // The parameter has been moved from, so callers must go on with the returned reference, as
    // `openLiveBattle` does for the battle's id.
    return realmBattles.live.emplace_back(std::move(battle));
}

}  // namespace

int nextBattleId(Realm& realm) {
    // Raised before use, so the first battle is 9001. The counter lives in the realm and only goes
    // up, and ids of ended battles are not given out again.
    return kFirstLiveBattleId + ++realm.parts.battle.lastLiveId;
}

int battleUid(const Live& battle, int uid) {
    // Within one realm the uid is sent as it is. Across servers, uid 12 becomes 12007 if he is a
    // foreigner from server 7, and 12001 if he is a lord of this one.
    if (!battle.cross) return uid;
    const cross::Foreigner* foreigner = cross::foreignerOf(uid);
    return uid * kServerIdDigits + (foreigner ? foreigner->server % kServerIdDigits : kServerId);
}

Live* openLiveBattle(Realm& realm, Player& attacker, March& march, Time now) {
    Realm::Found found = realm.findCity(march.targetcid);
    // Null means that no battle was opened and nothing was changed: there is no city, it is the
    // attacker's own, or one of the armies is empty. The caller has to settle the march itself.
    if (!found.city || found.player == &attacker) return nullptr;
    const Counts defenders = garrisonOf(*found.city);
    if (defenders.empty() || living(march.soldiers).empty()) return nullptr;
    const int wallLevel = levelOf(*found.city, Bid::Wall);
    // Kinds without soldiers are left out on the way in, so no group of 0 gets a place on the
    // field or an order.
    const BattleSetup setup = arrayArmies(living(march.soldiers), defenders, living(found.city->defences), wallLevel,
                                          wallLevel * kWallHpPerLevel);
    // Both sides start with `left` equal to `soldiers`. Defences belong to the wall: without one,
    // the battle is kept with none, whatever the city has.
    Live& opened = keepLiveBattle(realm,
                                  Live{.marchId = march.id,
                                       .attack = {.uid = attacker.user.uid,
                                                  .cid = march.cid,
                                                  .user = attacker.user.name,
                                                  .city = march.fromcity,
                                                  .hero = march.heroname,
                                                  .soldiers = setup.attack,
                                                  .positions = setup.attackPos,
                                                  .left = setup.attack},
                                       .resist = {.uid = found.player->user.uid,
                                                  .cid = found.city->cid,
                                                  .user = found.player->user.name,
                                                  .city = found.city->name,
                                                  .soldiers = setup.resist,
                                                  .positions = setup.resistPos,
                                                  .left = setup.resist},
                                       .attackPos = setup.attackPos,
                                       .resistPos = setup.resistPos,
                                       .defences = setup.wallLevel > 0 ? setup.defences : Counts{},
                                       .defencesLeft = setup.wallLevel > 0 ? setup.defences : Counts{},
                                       .wallLevel = setup.wallLevel,
                                       .wallHp = setup.wallHp,
                                       .wallHpLeft = setup.wallHp,
                                       .fieldRange = setup.fieldRange},
                                  now);
    // Ties the march to the battle until `finish` sends it back. Done before the pushes, so that
    // the troop described there already shows its new state.
    march.state = March::State::InBattle;
    march.battleid = opened.battleId;
    const Json::Value start =
        object({{"battleId", opened.battleId}, {"attackUid", opened.attack.uid}, {"resistUid", opened.resist.uid}});
    push(attacker, Push::BattleStarted, object({{"targetCid", march.targetcid}, {"battle", start}}));
    push(attacker, Push::TroopChanged, object({{"troop", describe(march)}}));
    if (!found.player->bot.isBot)
        push(*found.player, Push::BattleStarted, object({{"targetCid", march.targetcid}, {"battle", start}}));
    return &opened;
}

Live& openFieldBattle(Realm& realm, parts::battle::Side attack, parts::battle::Side resist, Time now, bool cross) {
    const BattleSetup setup = arrayArmies(living(attack.soldiers), living(resist.soldiers), {}, 0, 0);
    // Taken from the arrayed setup and not from what the caller passed, so kinds with a count of 0
    // drop out of both the opening and the present numbers.
    attack.soldiers = attack.left = setup.attack;
    attack.positions = setup.attackPos;
    resist.soldiers = resist.left = setup.resist;
    resist.positions = setup.resistPos;
    // No wall, defences or march are given. Nothing is pushed from here, so telling the lords that
    // the battle began is left to the caller.
    return keepLiveBattle(realm,
                          Live{.cross = cross,
                               .attack = std::move(attack),
                               .resist = std::move(resist),
                               .attackPos = setup.attackPos,
                               .resistPos = setup.resistPos,
                               .fieldRange = setup.fieldRange},
                          now);
}

bool runLiveBattles(Realm& realm, Time now) {
    bool changed = false;
    for (Live& battle : realm.parts.battle.live) {
        // Ended battles remain in the list, and without this they would be played and settled
        // again.
        if (battle.ended) continue;
        // One call plays at most one round of a battle, however late it comes, because the next
        // deadline is set from `now`.
        if ((battle.attackEnded && battle.resistEnded) || now >= battle.deadline) {
            playRound(realm, battle, now);
            changed = true;
        }
    }
    return changed;
}

Live& liveBattle(Realm& realm, int battleId) {
    auto& battles = realm.parts.battle.live;
    const auto found =
        std::find_if(battles.begin(), battles.end(), [&](const Live& battle) { return battle.battleId == battleId; });
    // An ended battle is still found, so those who act on it must check `ended` themselves, as
    // `ordersOf` and `watchBattle` do.
    require(found != battles.end(), Code::NotFound, "There is no such battle.");
    return *found;
}

Json::Value describeLiveBattle(const Realm&, const Live& battle) {
    // The header has the wall as it was at the opening, while `wallHp` beside it is what is left
    // now.
    Json::Value header = describeBattleHeader(battle.battleId, battle.attack, battle.resist, battle.defences,
                                              battle.wallLevel, battle.wallHp, battle.fieldRange);
    // Replaces the plain uids with those that `battleUid` gives, so that header and body name the
    // lords alike in a cross-server battle.
    header["attackuid"] = battleUid(battle, battle.attack.uid);
    header["resistuid"] = battleUid(battle, battle.resist.uid);
    return with(describeLists(battle), {{"battleMainInfo", header},
                                        {"round", battle.round},
                                        {"wallHp", battle.wallHpLeft},
                                        {"nextRoundTime", battle.deadline},
                                        {"roundTime", kRoundSeconds},
                                        {"attackUid", battleUid(battle, battle.attack.uid)},
                                        {"resistUid", battleUid(battle, battle.resist.uid)},
                                        {"attackEndCurrentRound", battle.attackEnded},
                                        {"resistEndCurrentRound", battle.resistEnded},
                                        {"totalObserver", static_cast<int>(battle.observers.size())},
                                        {"battleShare", battle.shared}});
}

void orderGroup(Live& battle, const Player& player, int sid, int action, int target) {
    requireAction(action);
    Counts& actions = ordersOf(battle, player, true);
    // The action map has had an entry for each group since the opening, so a missing one means
    // that this side never had such soldiers. Without the check the assignment below would add the
    // group.
    require(actions.contains(sid), Code::NotFound, "There is no such group.");
    require((target >= 1 && target <= kTargetWall), Code::BadRequest, "There is no such target.");
    // All checks lie above this, so a refused order changes neither the action nor the target.
    actions[sid] = action;
    ordersOf(battle, player, false)[sid] = target;
}

void orderAllGroups(Live& battle, const Player& player, int action) {
    requireAction(action);
    // Only the actions change; each group keeps the target it had.
    for (auto& [sid, value] : ordersOf(battle, player, true)) value = action;
}

void endRound(Realm& realm, Live& battle, const Player& player, Time now) {
    // Called only to refuse strangers and ended battles, before the flag is set below.
    ordersOf(battle, player, true);
    (player.user.uid == battle.attack.uid ? battle.attackEnded : battle.resistEnded) = true;
    // The second lord to end his round has it played at once. Against a bot, whose side has
    // already ended, that is as soon as the player is done.
    if (battle.attackEnded && battle.resistEnded) playRound(realm, battle, now);
}

void shareBattle(Live& battle, const Player& player) {
    constexpr int kLastSharedRound = 2;
    // Only a lord who commands in the battle may share it, once, and while no more than two rounds
    // have been counted.
    ordersOf(battle, player, true);
    require(!battle.shared && battle.round <= kLastSharedRound, Code::NotAllowed, "The battle cannot be shared now.");
    battle.shared = true;
}

void watchBattle(Realm& realm, Live& battle, const Player& player, bool watching) {
    const int uid = player.user.uid;
    // Leaving is still allowed after the end; only joining is refused.
    require(!watching || !battle.ended, Code::NotAllowed, "The battle is over.");
    // The two lords get every push already, and as watchers they would get each one twice.
    if (uid == battle.attack.uid || uid == battle.resist.uid) return;
    auto& watchers = battle.observers;
    const bool was = std::find(watchers.begin(), watchers.end(), uid) != watchers.end();
    // Asking again for what already holds does nothing, so no uid enters the list twice and no
    // needless push goes out.
    if (watching == was) return;
    if (watching)
        watchers.push_back(uid);
    else
        std::erase(watchers, uid);
    // Sent after the change: a new watcher hears the number that includes him, and one who has
    // left hears nothing more.
    tellEveryone(realm, battle, Push::BattleWatchers, object({{"totalObserver", static_cast<int>(watchers.size())}}));
}

}  // namespace sandbox
