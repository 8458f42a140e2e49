/// Armies outside their cities, and what they carry, and the soldiers who came back wounded or fled.
#pragma once

#include <map>

#include "sandbox/base/Json.h"

namespace sandbox::parts::troops {

/// What one player keeps.
struct OfPlayer {
    /// By soldier kind, in the player's city.
    std::map<int, int> wounded;
    std::map<int, int> escaped;
    SANDBOX_FIELDS(wounded, escaped);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::troops
