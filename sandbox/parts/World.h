/// The world map: 500 by 500 tiles, whose ground follows from the realm's seed. Only what has changed is kept.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::world {

/// A decree that a governing city issued today.
struct Decree {
    int cid = 0;
    int target = 0;
    int method = 0;
    int count = 0;
    int soldier = 0;
    std::int64_t time = 0;
    std::string targetName;
    SANDBOX_FIELDS(cid, target, method, count, soldier, time, targetName);
};

/// A gathering on a field, by the field's grid id, as files of before kept it; a gathering is now the troop's own.
struct Gathering {
    int wid = 0;
    int troopId = 0;
    int level = 0;
    std::int64_t start = 0;
    SANDBOX_FIELDS(wid, troopId, level, start);
};

/// A place that the player keeps among his favourites, under a name and a label from 1 to 3.
struct Favourite {
    int id = 0;
    int cid = 0;
    std::string name;
    int label = 1;
    SANDBOX_FIELDS(id, cid, name, label);
};

/// What one player keeps.
struct OfPlayer {
    /// Stamina for hunting, which comes back a point at a time from `nextPoint` on.
    int stamina = 100;
    int boughtStamina = 0;
    std::int64_t nextPoint = 0;
    /// The highest level of monsters beaten.
    int monstersBeaten = 0;
    /// The day, in days since the epoch, whose decrees `decrees` holds.
    std::int64_t decreeDay = 0;
    std::vector<Decree> decrees;
    std::vector<Gathering> gatherings;
    std::vector<Favourite> favourites;
    int lastFavourite = 0;
    /// The blows that the player's marches struck at the boss and that the boss has not felt yet.
    std::int64_t bossBlows = 0;
    /// The reports of those strikes, told once the blows have landed.
    std::vector<int> bossStrikes;
    SANDBOX_FIELDS(stamina, boughtStamina, nextPoint, monstersBeaten, decreeDay, decrees, gatherings, favourites,
                   lastFavourite, bossBlows, bossStrikes);
};

/// A tile that is no longer what the seed made it.
struct Tile {
    /// What stands there now, in the terms of the world map; 0 is open ground.
    int kind = 0;
    int uid = 0;
    /// The city that holds the field; 0 when none does.
    int cid = 0;
    SANDBOX_FIELDS(kind, uid, cid);
};

/// The world boss of the current wave, which stands once the small bosses before it have fallen.
struct Boss {
    /// Waves since the realm began: the first boss comes wounded.
    int wave = 0;
    std::int64_t damage = 0;
    /// When it fell, on the realm's clock; 0 while it stands. The next wave comes a while after.
    std::int64_t fellAt = 0;
    std::string finalBlow;
    /// When the wave came, on the realm's clock: its small bosses fall one by one after it.
    std::int64_t cameAt = 0;
    /// How many of the wave's small bosses the realm has heard fall.
    int smallFallsTold = 0;
    SANDBOX_FIELDS(wave, damage, fellAt, finalBlow, cameAt, smallFallsTold);
};

/// A monster that has been beaten: it loses a life each time, and leaves the map with its last. Until then it
/// heals, a life at a time, from when it last lost one.
struct Hunted {
    int livesLost = 0;
    std::int64_t goneAt = 0;
    std::int64_t lastLostAt = 0;
    SANDBOX_FIELDS(livesLost, goneAt, lastLostAt);
};

/// What the realm keeps for everyone.
struct OfRealm {
    std::uint32_t seed = 0;
    /// By tile: y * 1000 + x.
    std::map<int, Tile> changed;
    Boss boss;
    /// The monsters that have been beaten, by their tile.
    std::map<int, Hunted> hunted;
    SANDBOX_FIELDS(seed, changed, boss, hunted);
};

}  // namespace sandbox::parts::world
