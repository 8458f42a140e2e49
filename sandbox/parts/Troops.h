/// Armies outside their cities, and what they carry. Empty until the feature keeps something.
#pragma once

#include "sandbox/base/Json.h"

namespace sandbox::parts::troops {

/// What one player keeps.
struct OfPlayer {
    SANDBOX_NO_FIELDS();
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::troops
