/// Battles and their reports.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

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

/// A battle that has been fought, with its rounds, and the player's report of it.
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
    SANDBOX_FIELDS(reportId, battleId, attacked, result, time, attack, resist, defences, defencesLeft, wallLevel,
                   wallHp, wallHpLeft, fieldRange, rounds);
};

/// What one player keeps.
struct OfPlayer {
    std::vector<Fought> battles;
    SANDBOX_FIELDS(battles);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::battle
