/// The battles between servers: who holds the slots of the cross-server map's strong points, who is on the map, and
/// the players' troops there.
#pragma once

#include <cstdint>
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

/// One of a player's troops on the cross-server map, on one leg of its timeline: marching (0), returning (1),
/// waiting for battle (2), in battle (3) or stationed (4).
struct Troop {
    /// What the troop does when its march ends.
    enum class Goal { Station = 0, Plunder = 1, Invade = 2 };

    int id = 0;
    std::int64_t hid = 0;
    /// The player's city the soldiers came from, on the world map.
    int homeCid = 0;
    /// Where the leg began and where it ends, on the cross-server map.
    int cid = 0;
    int targetcid = 0;
    std::string targetName;
    /// A march order: 1 dispatch, 3 plunder, 4 occupy.
    int task = 1;
    int state = 0;
    Goal goal = Goal::Station;
    /// The strong point's slot that an invasion takes.
    int slot = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t plannedEnd = 0;
    std::map<int, int> soldiers;
    int score = 0;
    /// The battle of its last fight, and whether the player commands it while it lasts.
    int battleId = 0;
    bool live = false;
    SANDBOX_FIELDS(id, hid, homeCid, cid, targetcid, targetName, task, state, goal, slot, start, end, plannedEnd,
                   soldiers, score, battleId, live);
};

/// What one player keeps.
struct OfPlayer {
    /// He has entered the map and not left it: the bots' marches reach him.
    bool onMap = false;
    std::vector<Troop> troops;
    SANDBOX_FIELDS(onMap, troops);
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
