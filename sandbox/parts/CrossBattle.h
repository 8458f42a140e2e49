/// The battles between servers: who holds the slots of the cross-server map's strong points, and who is on the map.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::crossBattle {

/// One place of a strong point's garrison. An empty one has uid 0.
struct Slot {
    int uid = 0;
    int serverId = 0;
    std::string name;
    std::string heroName;
    int heroLevel = 0;
    int score = 0;
    SANDBOX_FIELDS(uid, serverId, name, heroName, heroLevel, score);
};

/// What one player keeps.
struct OfPlayer {
    /// He has entered the map and not left it: the bots' marches reach him.
    bool onMap = false;
    SANDBOX_FIELDS(onMap);
};

/// What the realm keeps for everyone. The map itself grows from a seed; only its slots change.
struct OfRealm {
    /// By the strong point's main tile, once something there has changed.
    std::map<int, std::vector<Slot>> slots;
    /// The bots' marches up to here have been told to the players on the map.
    std::int64_t marchesToldUntil = 0;
    SANDBOX_FIELDS(slots, marchesToldUntil);
};

}  // namespace sandbox::parts::crossBattle
