#pragma once

/// What the marches on the world map look like: their colours, their figures by task and direction, how far along
/// their line they are, and how many dashes their path shows.

#include <set>
#include <string>

#include "data/records/Troop.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace march_rules {

/// What the player's side is: his id, his alliance and its friends.
struct Side {
    int uid = 0;
    int unionId = 0;
    std::set<int> friendlyUnions;
    /// Whether a tile id is one of the player's cities.
    bool (*ownsCity)(int cid) = nullptr;
};

bool isFriend(const MemTroopInWorld& troop, const Side& side);
engine::Color3 pathColor(const MemTroopInWorld& troop, const Side& side);
/// Whether every dash of the path shows, or only four at each end.
bool showsAllFeet(const MemTroopInWorld& troop, const Side& side, bool friendly);

/// The share of its line that a march has come, by the server's clock. A march whose start is its end has arrived.
float travelled(float tiles, double remainingSeconds, double speed);

struct Figure {
    /// "scout", "attack", "dispatch" or "nationalwar".
    std::string kind;
    /// "west", "northwest", "north", "southwest" or "south".
    std::string frameSet;
    bool mirrored = false;
    engine::Vec2 anchor;
    float scale = 1.5f;

    /// The frames' name with "{}" for their number.
    std::string framePattern() const;
    int firstFrame() const;
    float frameDelay() const;
};
/// By task and by the direction of its line, in degrees from the right, anticlockwise.
Figure figureOf(StartTroopOrder task, float degrees);

}  // namespace march_rules
