/// The player's equipment and the blacksmith's materials.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::heroes {

/// A piece of equipment: its design and colour in `cfgId` (group × 100 + colour × 10 + part), and its wearer.
struct Piece {
    int aid = 0;
    int cfgId = 0;
    /// The hero who wears it; 0 while it is free.
    std::int64_t hid = 0;
    SANDBOX_FIELDS(aid, cfgId, hid);
};

struct Armory {
    std::vector<Piece> pieces;
    /// Units of each material, by its id.
    std::map<int, int> materials;
    /// How many pieces have been forged, which decides the colour of the next by the weights.
    int forges = 0;
    SANDBOX_FIELDS(pieces, materials, forges);
};

}  // namespace sandbox::parts::heroes
