/*
 * Turns fights from the battle simulator into stored reports and into the JSON that a client
 * replays. A setup is fought out, its outcome is joined with the two sides' identities into one
 * `Fought`, and that record goes to the end of the player's own list. The describing functions
 * only read such a record, so a replay shows the stored round texts and fights nothing again.
 * Filing also raises the player's kill count, so each battle must be filed just once.
 */
#include "sandbox/game/Battles.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

using parts::battle::Fought;
using parts::battle::Side;

constexpr int kFirstBattleId = 7000;

/// "count,key,value,key,value..."
std::string countedText(const Counts& counts) {
    // Kinds come in ascending order, as the map keeps them: {4: 1500, 6: 1200} gives
    // "2,4,1500,6,1200", and an empty map gives "0".
    std::string text = std::to_string(counts.size());
    for (const auto& [key, value] : counts) text += fmt::format(",{},{}", key, value);
    return text;
}

/// The defences travel as "count,kind,number,level...".
std::string defenceText(const Counts& counts) {
    // Each defence takes three figures, and the level is always 1: {1: 60, 2: 40} gives
    // "2,1,60,1,2,40,1".
    std::string text = std::to_string(counts.size());
    for (const auto& [kind, number] : counts) text += fmt::format(",{},{},1", kind, number);
    return text;
}

// Goes by the kinds that began the battle; one that is missing from `left` counts as wiped out. A
// third of the losses, rounded down, are shown as wounded: 100 soldiers of whom 39 remain lost 61,
// so 20 are wounded.
Json::Value resultList(const Counts& before, const Counts& left) {
    Json::Value list = array();
    for (const auto& [sid, count] : before) {
        const auto at = left.find(sid);
        const int remaining = at == left.end() ? 0 : at->second;
        list.append(object({{"sid", sid},
                            {"originalCount", count},
                            {"leftCount", remaining},
                            {"woundedCount", (count - remaining) / 3}}));
    }
    return list;
}

// The prefix sets the two sides' keys apart, "attackuid" from "resistuid", so that both fit into
// one flat header.
Json::Value describeSide(const Side& side, const std::string& prefix) {
    Json::Value header = object();
    const auto put = [&](const char* key, Json::Value value) { header[prefix + key] = std::move(value); };
    put("uid", side.uid);
    put("cid", side.cid);
    put("user", side.user);
    put("city", side.city);
    put("hero", side.hero);
    put("heroLevel", side.heroLevel);
    put("userFace", 1);
    put("heroFace", 1);
    put("heroStar", 2);
    put("soldiers", countedText(side.soldiers));
    put("pos", countedText(side.positions));
    return header;
}

}  // namespace

// Leaves soldiers, positions and losses empty, since `fileBattle` fills them from the setup and
// the outcome. The hero's name comes from the march itself; only the level needs the lord's hero
// list, and it is 0 when no hero there has the march's `hid`.
Side marchSide(const Player& lord, const March& march) {
    const Hero* hero = findBy(lord.heroes, &Hero::hid, march.hid);
    return {.uid = lord.user.uid,
            .cid = march.cid,
            .user = lord.user.name,
            .city = march.fromcity,
            .hero = march.heroname,
            .heroLevel = hero ? hero->level : 0};
}

const Fought& recordBattle(Player& player, bool attacked, Side attack, Side resist, const BattleSetup& setup) {
    // Numbered by how many battles the player already keeps: the first is 7001, and with three
    // kept the next is 7004.
    const int battleId = kFirstBattleId + static_cast<int>(player.parts.battle.battles.size()) + 1;
    return fileBattle(player, attacked, std::move(attack), std::move(resist), setup, fightBattle(setup), battleId);
}

Fought& fileBattle(Player& player, bool attacked, Side attack, Side resist, const BattleSetup& setup,
                   const BattleOutcome& outcome, int battleId) {
    auto& battles = player.parts.battle.battles;
    // The report's number comes from the player's own counter and is independent of `battleId`,
    // which the caller chooses.
    Fought fought{.reportId = player.nextId(),
                  .battleId = battleId,
                  .attacked = attacked,
                  .result = outcome.result == 2 ? 2
                            : attacked          ? outcome.result
                                                : 1 - outcome.result,
                  .time = player.now,
                  .attack = std::move(attack),
                  .resist = std::move(resist),
                  .defences = setup.defences,
                  .defencesLeft = outcome.defencesLeft,
                  .wallLevel = setup.wallLevel,
                  .wallHp = setup.wallHp,
                  .wallHpLeft = outcome.wallHpLeft,
                  .fieldRange = setup.fieldRange,
                  .rounds = outcome.rounds};
    // These lines replace whatever counts and positions the caller put into the sides, so the
    // report always agrees with the setup that was fought.
    fought.attack.soldiers = setup.attack;
    fought.attack.positions = setup.attackPos;
    fought.attack.left = outcome.attackLeft;
    fought.resist.soldiers = setup.resist;
    fought.resist.positions = setup.resistPos;
    fought.resist.left = outcome.resistLeft;
    // What fell of another lord's side counts to the owner's kills; a monster's band is nobody's.
    const Side& other = attacked ? fought.resist : fought.attack;
    if (other.uid != 0 && other.uid != player.user.uid) {
        // A kind missing from `left` fell to the last man, so 300 of it add 300 kills; a kind that
        // somehow grew adds none.
        for (const auto& [sid, count] : other.soldiers) {
            const auto left = other.left.find(sid);
            player.parts.battle.kills += std::max(0, count - (left == other.left.end() ? 0 : left->second));
        }
    }
    // The move comes last because `other` refers into `fought`, which the kill count above still
    // reads.
    return battles.emplace_back(std::move(fought));
}

Json::Value describeBattleHeader(int battleId, const Side& attack, const Side& resist, const Counts& defences,
                                 int wallLevel, int wallHp, int fieldRange) {
    // The keys set below carry no side of their own, apart from "resistdefence", which
    // `describeSide` does not write.
    Json::Value header = merged(describeSide(attack, "attack"), describeSide(resist, "resist"));
    header["battleid"] = battleId;
    header["type"] = 1;
    header["wallhp"] = wallHp;
    header["walllevel"] = wallLevel;
    header["fieldrange"] = fieldRange;
    header["resistdefence"] = defenceText(defences);
    return header;
}

Json::Value describeBattleDetail(const Fought& battle) {
    const Json::Value header = describeBattleHeader(battle.battleId, battle.attack, battle.resist, battle.defences,
                                                    battle.wallLevel, battle.wallHp, battle.fieldRange);
    Json::Value reports = array();
    for (std::size_t i = 0; i < battle.rounds.size(); ++i) {
        // Round ids are built from the battle's: round 3 of battle 7001 is 700103. They stay
        // distinct between battles as long as none has more than 99 rounds.
        reports.append(object({{"id", battle.battleId * 100 + static_cast<int>(i) + 1},
                               {"battleid", battle.battleId},
                               {"round", static_cast<int>(i) + 1},
                               {"report", battle.rounds[i]}}));
    }
    return object({{"reports", reports},
                   {"battleMainInfo", header},
                   {"attackSoldierResult", resultList(battle.attack.soldiers, battle.attack.left)},
                   {"resistSoldierResult", resultList(battle.resist.soldiers, battle.resist.left)},
                   {"defenceResult", resultList(battle.defences, battle.defencesLeft)},
                   {"result", battle.result},
                   {"reportId", battle.reportId}});
}

Json::Value describeGuideBattle(const Player& player) {
    // Below 7001, the lowest number that `recordBattle` gives, so the tutorial's battle cannot be
    // taken for a recorded one.
    constexpr int kGuideBattleId = 6999;
    const BattleSetup setup = arrayArmies({{4, 1500}, {6, 1200}}, {{7, 200}, {6, 300}}, {}, 0, 0);
    const BattleOutcome outcome = fightBattle(setup);
    // The result is fixed at 0, a win for the player, and is not read from the outcome; whoever
    // changes the armies above must check that the attackers still win. The player is const, so
    // neither reports nor kills change.
    Fought battle{.battleId = kGuideBattleId,
                  .result = 0,
                  .attack = {.uid = player.user.uid,
                             .cid = player.city.cid,
                             .user = player.user.name,
                             .city = player.city.name,
                             .soldiers = setup.attack,
                             .positions = setup.attackPos,
                             .left = outcome.attackLeft},
                  .resist = {.uid = 0,
                             .cid = 0,
                             .user = "Raiders",
                             .city = "Raiders' camp",
                             .soldiers = setup.resist,
                             .positions = setup.resistPos,
                             .left = outcome.resistLeft},
                  .fieldRange = setup.fieldRange,
                  .rounds = outcome.rounds};
    return describeBattleDetail(battle);
}

void recordStormedCity(Player& player, Side attack, Side resist) {
    // A wall of level 6 with 4000 points stands before the defenders. The armies come from here,
    // so the two sides passed in need only say who fights and from where.
    const BattleSetup setup = arrayArmies({{2, 900}, {4, 1200}, {6, 800}, {7, 400}, {8, 150}, {11, 12}, {12, 10}},
                                          {{2, 600}, {4, 700}, {5, 300}, {6, 500}, {10, 8}},
                                          {{1, 60}, {2, 40}, {3, 12}, {4, 30}, {5, 20}}, 6, 4000);
    recordBattle(player, true, std::move(attack), std::move(resist), setup);
}

}  // namespace sandbox
