/// The heroes that the shop sells: whether a player hired the hero for money, and which old legends.
#pragma once

#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::gems {

/// What one player keeps.
struct OfPlayer {
    std::vector<int> legendsHired;
    bool saleHeroHired = false;
    SANDBOX_FIELDS(legendsHired, saleHeroHired);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::gems
