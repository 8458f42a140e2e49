/// Armies outside their cities, and what they carry, the soldiers who came back wounded or fled, the tactics, and
/// the buffs that strengthen marches.
#pragma once

#include <cstdint>
#include <map>

#include "sandbox/base/Json.h"

namespace sandbox::parts::troops {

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
    SANDBOX_FIELDS(wounded, escaped, resistTactics, attackTactics, battleOperation, cityTricks, buffs, autoDiscardField,
                   autoGather);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::troops
