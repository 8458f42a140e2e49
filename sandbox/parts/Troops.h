/// Armies outside their cities, and what they carry, the soldiers who came back wounded or fled, the tactics, and
/// the buffs that strengthen marches.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::troops {

/// Another lord's march on one of the player's cities or fields, with all that the watchtower could learn of it;
/// what the player is told depends on `viewLevel`.
struct Hostile {
    int id = 0;
    /// A march order: 2 scout, 3 plunder, 4 occupy.
    int task = 3;
    std::string user;
    std::string heroName;
    int heroLevel = 0;
    std::string unionName;
    std::string unionTag;
    int fromCid = 0;
    std::string fromCityName;
    int targetCid = 0;
    std::string targetCityName;
    /// 0 a city, 1 a field.
    int targetType = 0;
    int viewLevel = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    /// By soldier kind, and the technologies' levels by technology.
    std::map<int, int> soldiers;
    std::map<int, int> technics;
    SANDBOX_FIELDS(id, task, user, heroName, heroLevel, unionName, unionTag, fromCid, fromCityName, targetCid,
                   targetCityName, targetType, viewLevel, start, end, soldiers, technics);
};

/// A war that another lord declared on the player, or the player on him.
struct War {
    std::string otherName;
    std::string otherUnion;
    std::string otherUnionTag;
    bool playerAttacks = false;
    /// 0 declared, 1 under way.
    int state = 0;
    std::int64_t end = 0;
    int otherUid = 0;
    SANDBOX_FIELDS(otherName, otherUnion, otherUnionTag, playerAttacks, state, end, otherUid);
};

/// Soldiers who fled a city after a battle: where, which ("sid,count,..."), and when.
struct Escape {
    int cid = 0;
    std::string soldiers;
    std::int64_t time = 0;
    SANDBOX_FIELDS(cid, soldiers, time);
};

/// What one player keeps.
struct OfPlayer {
    /// By soldier kind, in the player's city.
    std::map<int, int> wounded;
    std::map<int, int> escaped;
    /// The city's tactics as the client last stored them; null until then.
    Json::Value resistTactics;
    Json::Value attackTactics;
    /// The seven battle-operation switches by name, each 0 or 1; a missing one is 0.
    Json::Value battleOperation;
    /// The stratagems acting on the player's cities: by city, then by stratagem, when each ends.
    std::map<int, std::map<int, std::int64_t>> cityTricks;
    /// When each march buff ends, by buff kind; a past time has run out.
    std::map<int, std::int64_t> buffs;
    /// The march settings: whether a field is given up when its troop leaves, and whether a troop gathers on arrival.
    int autoDiscardField = 0;
    int autoGather = 0;
    /// The marches against the player, and the wars.
    std::vector<Hostile> hostiles;
    std::vector<War> wars;
    /// The fewest soldiers of an occupying, a plundering and a scouting march that raise the beacon.
    int invadeAlert = 0;
    int plunderAlert = 0;
    int patrolAlert = 0;
    /// When the next bot marches on the player's city; 0 until the raids begin.
    std::int64_t nextRaid = 0;
    /// Each flight of soldiers, oldest first.
    std::vector<Escape> escapeLog;
    SANDBOX_FIELDS(wounded, escaped, resistTactics, attackTactics, battleOperation, cityTricks, buffs, autoDiscardField,
                   autoGather, hostiles, wars, invadeAlert, plunderAlert, patrolAlert, nextRaid, escapeLog);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::troops
