/// The world map: 500 by 500 tiles, whose ground follows from the realm's seed. Only what has changed is kept.
#pragma once

#include <cstdint>
#include <map>

#include "sandbox/base/Json.h"

namespace sandbox::parts::world {

/// What one player keeps.
struct OfPlayer {
    SANDBOX_NO_FIELDS();
};

/// A tile that is no longer what the seed made it.
struct Tile {
    /// What stands there now, in the terms of the world map; 0 is open ground.
    int kind = 0;
    int uid = 0;
    SANDBOX_FIELDS(kind, uid);
};

/// What the realm keeps for everyone.
struct OfRealm {
    std::uint32_t seed = 0;
    /// By tile: y * 1000 + x.
    std::map<int, Tile> changed;
    SANDBOX_FIELDS(seed, changed);
};

}  // namespace sandbox::parts::world
