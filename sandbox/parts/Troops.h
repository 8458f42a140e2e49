/// Armies outside their cities, and what they carry, and the buffs that strengthen marches.
#pragma once

#include <cstdint>
#include <map>

#include "sandbox/base/Json.h"

namespace sandbox::parts::troops {

/// What one player keeps.
struct OfPlayer {
    /// When each march buff ends, by buff kind; a past time has run out.
    std::map<int, std::int64_t> buffs;
    SANDBOX_FIELDS(buffs);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::troops
