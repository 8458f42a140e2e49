/// Battles and their reports.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"
#include "sandbox/tables/Amounts.h"

namespace sandbox::parts::battle {

/// One side of a fought battle, as its report tells it.
struct Side {
    int uid = 0;
    int cid = 0;
    std::string user, city, hero;
    int heroLevel = 0;
    std::map<int, int> soldiers, positions, left;
    SANDBOX_FIELDS(uid, cid, user, city, hero, heroLevel, soldiers, positions, left);
};

/// An ally's troop that stays in a city, as scouts saw it.
struct Stationed {
    std::string user, hero;
    std::map<int, int> soldiers;
    SANDBOX_FIELDS(user, hero, soldiers);
};

/// What scouts saw of a city, each part only from its depth on: 1 the stock, 2 the soldiers and the allies' troops
/// that stay there, 3 the wall and its defences, 4 the technologies and the hero. 0 when they saw nothing.
struct Seen {
    int depth = 0;
    Amounts stock;
    std::map<int, int> soldiers, defences, technics;
    int wallLevel = 0;
    std::string hero;
    int heroLevel = 0;
    std::vector<Stationed> allies;
    SANDBOX_FIELDS(depth, stock, soldiers, defences, technics, wallLevel, hero, heroLevel, allies);
};

/// A battle that has been fought, with its rounds, and the player's report of it. A scouting is kept as one, with
/// no rounds.
struct Fought {
    int reportId = 0;
    int battleId = 0;
    /// Whether the report's owner attacked.
    bool attacked = true;
    /// From the owner's view: 0 won, 1 lost, 2 neither.
    int result = 2;
    std::int64_t time = 0;
    Side attack, resist;
    std::map<int, int> defences, defencesLeft;
    int wallLevel = 0, wallHp = 0, wallHpLeft = 0, fieldRange = 0;
    std::vector<std::string> rounds;
    /// The report's kind, as the mail titles it; 0 for an attack of before kinds were kept.
    int kind = 0;
    /// What the winners carried off.
    Amounts loot;
    Seen seen;
    /// A strike at the world boss: the blood that it took, and the blood that the boss had left after it.
    std::int64_t damage = 0;
    std::int64_t bloodLeft = 0;
    /// Why a march came home without striking; empty for a fight.
    std::string note;
    SANDBOX_FIELDS(reportId, battleId, attacked, result, time, attack, resist, defences, defencesLeft, wallLevel,
                   wallHp, wallHpLeft, fieldRange, rounds, kind, loot, seen, damage, bloodLeft, note);
};

/// What one player keeps.
struct OfPlayer {
    std::vector<Fought> battles;
    /// The other lords' soldiers that fell in the player's battles.
    int kills = 0;
    SANDBOX_FIELDS(battles, kills);
};

/// A battle that is fought round by round while both sides command it and others watch. Counts, positions and
/// orders are by soldier id, as the setup of the combat rules holds them.
struct Live {
    int battleId = 0;
    /// Whether it is fought under the cross-server battle's messages, whose user ids carry the server.
    bool cross = false;
    /// The march that attacks; the defender is the city's lord.
    int marchId = 0;
    Side attack, resist;
    std::map<int, int> attackPos, attackActions, attackTargets, resistPos, resistActions, resistTargets;
    std::map<int, int> defences, defencesLeft;
    int wallLevel = 0, wallHp = 0, wallHpLeft = 0, fieldRange = 0;
    /// The rounds that have been played; the one that is commanded is the next.
    int round = 0;
    /// When the commanded round is played unless both sides end it before.
    std::int64_t deadline = 0;
    bool attackEnded = false, resistEnded = false, shared = false, ended = false;
    std::vector<int> observers;
    std::vector<std::string> rounds;
    SANDBOX_FIELDS(battleId, cross, marchId, attack, resist, attackPos, attackActions, attackTargets, resistPos,
                   resistActions, resistTargets, defences, defencesLeft, wallLevel, wallHp, wallHpLeft, fieldRange,
                   round, deadline, attackEnded, resistEnded, shared, ended, observers, rounds);
};

/// What the realm keeps for everyone.
struct OfRealm {
    std::vector<Live> live;
    int lastLiveId = 0;
    SANDBOX_FIELDS(live, lastLiveId);
};

}  // namespace sandbox::parts::battle
