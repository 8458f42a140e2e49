/// The war of the nations. Empty until the feature keeps something.
#pragma once

#include "sandbox/base/Json.h"

namespace sandbox::parts::nationalWar {

/// What one player keeps.
struct OfPlayer {
    SANDBOX_NO_FIELDS();
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::nationalWar
